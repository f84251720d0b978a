/*
 * Swaps the closed and open pictures of the freezer door through FreezerDoor, which also writes
 * the state to the player's progress. Start takes the lock from the user config and lays the door
 * out from the record; both click handlers then obey that lock. Coming back from the extra library
 * adds a fading veil.
 */
#include "murk_b/1F/Room_1f_3_ex.h"

#include "engine/Ease.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "murk_b/GameController.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void Room_1f_3_ex::Start() {
    UserProfile& profile = UserProfile::Instance();
    is_freezer_openable = profile.GetUserConfig().release_ex_library == 1;
    // Laid out without sound, as nobody has moved the door; the record gets back the value it
    // already had.
    FreezerDoor(Progress().freezer_door_open, false);
    if (profile.previous_stage_id != StageId::EXTRA_LIBRARY) return;
    Show(goFade, true);
    engine::SceneObject* veil = goFade.get();
    // A missing veil or renderer just skips the fade.
    if (auto* renderer = veil ? veil->GetComponent<engine::SpriteRenderer>() : nullptr)
        engine::Tweens::Fade(renderer, 0, FADE_IN_TIME).SetEase(engine::Ease::InSine);
}

void Room_1f_3_ex::FreezerDoor(bool isOpen, bool use_sound) {
    Show(goFreezerDoor[0], !isOpen);
    Show(goFreezerDoor[1], isOpen);
    if (use_sound) PlaySound(SoundId::FREEZER_DOOR);
    Progress().freezer_door_open = isOpen;
}

void Room_1f_3_ex::OnClickFreezer(bool isOpen) {
    // While the lock holds, a tap brings only the notice, and neither the pictures nor the record
    // change.
    if (is_freezer_openable)
        FreezerDoor(isOpen, true);
    else
        ShowNotice("freezer_invalid");
}

void Room_1f_3_ex::OnClickAbyss() {
    if (!is_freezer_openable) return;
    if (GameController* gc = GameController::Instance.get())
        gc->ChangeStageImmediately(StageId::EXTRA_LIBRARY);
}

void Room_1f_3_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goFreezerDoor", &Room_1f_3_ex::goFreezerDoor);
    b.field("goFade", &Room_1f_3_ex::goFade);
    b.method("OnClickFreezer", &Room_1f_3_ex::OnClickFreezer);
    b.method("OnClickAbyss", &Room_1f_3_ex::OnClickAbyss);
}

}  // namespace Quenmark::Murkhold
