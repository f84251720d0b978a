/*
 * Ties clock 1 and the two pictures to the player's progress. Start poses the hand from
 * clock_hand_1, and AdjustClock passes that same counter to ChapelClock with the hand and the
 * button, so a later visit shows the position last set.
 */
#include "murk_b/blair/chapel_1f_2.h"

#include "murk_b/UserStatus.h"
#include "murk_b/blair/ChapelClock.h"

namespace Quenmark::Murkhold {

namespace {

// The books behind the two pictures.
constexpr int BOOK_PICTURE_LEFT = 17;
constexpr int BOOK_PICTURE_RIGHT = 13;

}  // namespace

float chapel_1f_2::calc_clock_angle(int step_count, int offset) {
    return ChapelClock::Angle(step_count, offset);
}

void chapel_1f_2::Start() {
    ChapelClock::SetHand(goClockHand, Progress().clock_hand_1);
}

void chapel_1f_2::AdjustClock() {
    ChapelClock::AdvanceDipping(Progress().clock_hand_1, goClockHand, goAdjustButton);
}

void chapel_1f_2::OnClickPicture(int nPicture) {
    // Any nonzero number counts as the right picture: 0 unlocks book 17, 1 unlocks book 13.
    UnlockBook(nPicture != 0 ? BOOK_PICTURE_RIGHT : BOOK_PICTURE_LEFT, true);
}

void chapel_1f_2::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goClockHand", &chapel_1f_2::goClockHand);
    b.field("goAdjustButton", &chapel_1f_2::goAdjustButton);
    b.method("AdjustClock", &chapel_1f_2::AdjustClock);
    b.method("OnClickPicture", &chapel_1f_2::OnClickPicture);
}

}  // namespace Quenmark::Murkhold
