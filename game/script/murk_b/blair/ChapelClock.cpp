#include "murk_b/blair/ChapelClock.h"

#include "engine/Ease.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "murk_b/Config.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

float ChapelClock::Angle(int step_count, int offset) {
    // In 64 bits and wrapped into one turn: a saved record may hold any
    // count (a step count held at the largest int), and the sum of two
    // large ones does not fit an int.
    const long long turns = Config::CLOCK_HAND_MAX;
    const long long position = ((static_cast<long long>(step_count) + offset) % turns + turns) % turns;
    return static_cast<float>(position) * DEGREES_PER_POSITION;
}

void ChapelClock::SetHand(const engine::Ref<engine::SceneObject>& hand, int offset) {
    if (engine::SceneObject* h = hand.get())
        h->transform().SetLocalEulerZ(Angle(Progress().step_count, offset));
}

void ChapelClock::Advance(int& counter, const engine::Ref<engine::SceneObject>& hand,
                          const engine::Ref<engine::SceneObject>& button, float button_low_y) {
    counter = UserStatus::AddSaturated(counter, 1);
    // The shorter way round is the one eighth of a turn clockwise.
    if (hand) engine::Tweens::LocalRotate(hand, Angle(Progress().step_count, counter), HAND_TURN_TIME);
    if (button) {
        // A press still swinging is finished first, so the button always
        // comes back to where it rests.
        engine::Tweens::KillTarget(button, true);
        engine::Tweens::LocalMoveY(button, button_low_y, BUTTON_PRESS_TIME)
            .SetEase(engine::Ease::Flash, BUTTON_FLASH_COUNT);
    }
    PlaySound(SoundId::CLOCK_ADJUST);
}

void ChapelClock::AdvanceDipping(int& counter, const engine::Ref<engine::SceneObject>& hand,
                                 const engine::Ref<engine::SceneObject>& button) {
    // Read before a press still swinging is finished: a quick second press
    // dips from where the first one has the button, and still ends at rest.
    const float y_now = button ? button->transform().localPosition().y : 0.0f;
    Advance(counter, hand, button, y_now - BUTTON_DIP);
}

}  // namespace Quenmark::Murkhold
