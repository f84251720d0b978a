/*
 * Runs a box with two prizes behind one cover. Key-hole presses spring a screw and feed
 * PushKeyIndex, which advances screw_key_index_1 in the saved status; the fourth correct press
 * calls OpenCover. The switch opens or closes the cover at any time. OpenCover chooses the pickup
 * from that index and from what the player has already acquired, so the index must be updated
 * before it is called.
 */
#include "murk_b/4F/ScrewKeyBox.h"

#include "engine/Ease.h"
#include "engine/Tweens.h"
#include "murk_b/Item.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

namespace {

// Out and back in one tween: the flash easing with two swings ends where it began.
constexpr float SCREW_FLASH_SWINGS = 2;
// Opening, the upper half moves from 0.1 to 0.3 s and the lower from 0.2 to 0.4 s. Closing, the
// lower half goes first, without a delay.
constexpr float UPPER_COVER_DELAY = 0.1f;
constexpr float LOWER_COVER_OPEN_DELAY = 0.2f;

void MoveCoverY(const engine::Ref<engine::SceneObject>& half, float y) {
    if (engine::SceneObject* o = half.get()) {
        engine::Vec3 p = o->transform().position();
        p.y = y;
        o->transform().SetPosition(p);
    }
}

}  // namespace

// The rests must be read before any press moves a screw, since PressKeyHole computes its targets
// from them.
void ScrewKeyBox::Start() {
    for (int i = 0; i < KEY_COUNT; ++i)
        if (goKey[i]) key_rest_[i] = goKey[i]->transform().position();
    if (Progress().screw_cover_open) OpenCover(true);
}

void ScrewKeyBox::OnClickKeyHole_1() {
    PressKeyHole(0, {-1, 1});
}
void ScrewKeyBox::OnClickKeyHole_2() {
    PressKeyHole(1, {1, 1});
}
void ScrewKeyBox::OnClickKeyHole_3() {
    PressKeyHole(2, {-1, -1});
}
void ScrewKeyBox::OnClickKeyHole_4() {
    PressKeyHole(3, {1, -1});
}

// Each sign in outward points to the screw's own corner: for hole 0, {-1, 1} turns a rest at (10,
// 20) into a target of (6, 24).
void ScrewKeyBox::PressKeyHole(int index, engine::Vec2 outward) {
    const engine::Vec3 rest = key_rest_[index];
    ScrewPull(goKey[index], {rest.x + outward.x * SCREW_PULL, rest.y + outward.y * SCREW_PULL, rest.z});
    PushKeyIndex(index);
}

void ScrewKeyBox::ScrewPull(const engine::Ref<engine::SceneObject>& key, engine::Vec3 target) {
    PlaySound(SoundId::SCREW_PULL);
    if (!key) return;
    engine::Tweens::KillTarget(key, true);
    engine::Tweens::Move(key, target, SCREW_PULL_TIME).SetEase(engine::Ease::Flash, SCREW_FLASH_SWINGS);
}

void ScrewKeyBox::PushKeyIndex(int nIndex) {
    UserStatus& status = Progress();
    // The sequence counts only with the cover shut and the suture still inside.
    if (status.screw_cover_open || status.IsAcquisitionItem(Item::SURGICAL_SUTURE)) return;
    // A finished sequence leaves the index at 4, and closing the cover does not reset it. This
    // check keeps that value from reading past the end of key_1.
    if (status.screw_key_index_1 < 0 || status.screw_key_index_1 >= KEY_COUNT) return;
    if (nIndex != key_1[status.screw_key_index_1]) {
        // A wrong press starts the sequence again; it is no first press.
        status.screw_key_index_1 = 0;
        return;
    }
    // Holes 0, 3, 2, 1 take the index from 0 to 4. The increment comes first because OpenCover
    // looks for 4 to offer the suture.
    if (++status.screw_key_index_1 == KEY_COUNT) OpenCover(false);
}

void ScrewKeyBox::OpenCover(bool is_init) {
    UserStatus& status = Progress();
    Show(goItem_RedKey, false);
    Show(goItem_Suture, false);
    // The index stays at 4, so the switch also opens on the suture until it is taken; after that
    // the red key is offered, if it is still there.
    const bool suture =
        status.screw_key_index_1 == KEY_COUNT && !status.IsAcquisitionItem(Item::SURGICAL_SUTURE);
    const bool red_key = !suture && !status.IsAcquisitionItem(Item::RED_KEY);
    Show(goItem_Suture, suture);
    Show(goItem_RedKey, red_key);
    // The cover does not open over an empty box.
    if (!suture && !red_key) return;

    KillCoverTweens();
    if (is_init) {
        MoveCoverY(goCover[0], COVER_UPPER_OPEN);
        MoveCoverY(goCover[1], COVER_LOWER_OPEN);
        return;
    }
    if (goCover[0])
        engine::Tweens::MoveY(goCover[0], COVER_UPPER_OPEN, COVER_MOVE_TIME)
            .SetDelay(UPPER_COVER_DELAY)
            .OnStart([] { PlaySound(SoundId::SCREW_COVER); });
    if (goCover[1])
        engine::Tweens::MoveY(goCover[1], COVER_LOWER_OPEN, COVER_MOVE_TIME).SetDelay(LOWER_COVER_OPEN_DELAY);
    // Set as the slide starts, so a switch press during it closes the cover again. The is_init
    // path skips this because Start takes it only when the flag is already set.
    status.screw_cover_open = true;
}

void ScrewKeyBox::CloseCover() {
    PlaySound(SoundId::SCREW_COVER);
    KillCoverTweens();
    if (goCover[0])
        engine::Tweens::MoveY(goCover[0], COVER_UPPER_CLOSE, COVER_MOVE_TIME).SetDelay(UPPER_COVER_DELAY);
    if (goCover[1]) {
        // The slide may outlast this component, so the callback holds a Ref and checks it before
        // touching the pickups.
        engine::Ref<ScrewKeyBox> self(this);
        engine::Tweens::MoveY(goCover[1], COVER_LOWER_CLOSE, COVER_MOVE_TIME).OnComplete([self] {
            if (!self) return;
            Show(self->goItem_RedKey, false);
            Show(self->goItem_Suture, false);
        });
    }
    Progress().screw_cover_open = false;
}

// Neither branch touches a half-entered sequence: with two correct presses made, opening and
// shutting the cover leaves the index at 2.
void ScrewKeyBox::OnClickSwitch() {
    SetTrigger(goSwitch, "on");
    if (Progress().screw_cover_open) {
        CloseCover();
    } else {
        OpenCover(false);
    }
    PlaySound(SoundId::SCREW_BOX_SWITCH);
}

void ScrewKeyBox::KillCoverTweens() {
    for (const auto& half : goCover)
        if (half) engine::Tweens::KillTarget(half);
}

// Cover and screw tweens both end here, so none goes on moving parts of a box that is switched
// off.
void ScrewKeyBox::OnDisable() {
    KillCoverTweens();
    for (const auto& key : goKey)
        if (key) engine::Tweens::KillTarget(key);
}

void ScrewKeyBox::Reflect(engine::Binder& b) {
    b.field("goKey", &ScrewKeyBox::goKey);
    b.field("goCover", &ScrewKeyBox::goCover);
    b.field("goSwitch", &ScrewKeyBox::goSwitch);
    b.field("goItem_RedKey", &ScrewKeyBox::goItem_RedKey);
    b.field("goItem_Suture", &ScrewKeyBox::goItem_Suture);
    b.field("key_1", &ScrewKeyBox::key_1);
    b.method("OnClickKeyHole_1", &ScrewKeyBox::OnClickKeyHole_1);
    b.method("OnClickKeyHole_2", &ScrewKeyBox::OnClickKeyHole_2);
    b.method("OnClickKeyHole_3", &ScrewKeyBox::OnClickKeyHole_3);
    b.method("OnClickKeyHole_4", &ScrewKeyBox::OnClickKeyHole_4);
    b.method("OnClickSwitch", &ScrewKeyBox::OnClickSwitch);
}

}  // namespace Quenmark::Murkhold
