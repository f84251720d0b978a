#include "murk_b/mugen/MugenDoor.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "murk_b/GameController.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void MugenDoor::OnClickDoor(int is_right) {
    engine::SpriteRenderer* fade = srFade.get();
    // While the corridor is dark or fading (coming in, or a door already
    // chosen) no door is taken: a second tap would judge a second choice.
    if (fade && fade->color.a > 0) return;
    if (fade) engine::Tweens::Fade(fade, 1, FADE_OUT_TIME);
    SetTrigger(&gameObject(), "on");
    PlaySound(SoundId::MUGEN_DOOR);
    SelectDoor(is_right);
}

void MugenDoor::SelectDoor(int is_right) {
    UserStatus& status = Progress();
    // A count below 0 can only come from a damaged save: it counts as the
    // start of the sequence, so the table is never read outside its doors.
    const int i = std::max(status.mugen_door_index, 0);
    if (i >= Config::MAX_MUGEN_DOOR) return;
    if (MUGEN_DOOR_CORRECT[static_cast<size_t>(i)] == (is_right != 0)) {
        status.mugen_door_index = i + 1;
    } else {
        root_correct = false;
    }
}

void MugenDoor::EventOpened() {
    GameController* gc = GameController::Instance.get();
    UserStatus& status = Progress();
    if (!root_correct) status.mugen_door_index = 0;
    const bool through = root_correct && status.mugen_door_index >= Config::MAX_MUGEN_DOOR;
    if (!gc) return;
    gc->ProceedStep();
    gc->ChangeStageImmediately(through ? STAGE_ID_LANDFILL : STAGE_ID_CORRIDOR);
}

void MugenDoor::Reflect(engine::Binder& b) {
    b.field("srFade", &MugenDoor::srFade);
    b.field("root_correct", &MugenDoor::root_correct);
    b.method("OnClickDoor", &MugenDoor::OnClickDoor);
    b.method("SelectDoor", &MugenDoor::SelectDoor);
    b.method("EventOpened", &MugenDoor::EventOpened);
}

}  // namespace Quenmark::Murkhold
