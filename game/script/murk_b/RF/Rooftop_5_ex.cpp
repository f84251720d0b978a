#include "murk_b/RF/Rooftop_5_ex.h"

#include "murk_b/ArrowController.h"
#include "murk_b/AudioManager.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"

namespace Quenmark::Murkhold {

void Rooftop_5_ex::Start() {
    if (!UserProfile::Instance().user_status.set_rope_ladder_rf) return;
    if (engine::SceneObject* target = goLadderTarget.get()) target->SetActive(false);
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Down(true);
}

void Rooftop_5_ex::SetLadderHook() {
    UserStatus& status = UserProfile::Instance().user_status;
    InventoryController* inventory = InventoryController::Instance.get();
    if (status.set_rope_ladder_rf || !inventory) return;
    int selected = inventory->GetSelectItemID();
    if (selected != Item::ROPE_LADDER && selected != Item::ROPE_LADDER_B) return;
    inventory->Discard(ITEM_STATUS_USED);
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Down(true);
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlaySound(SoundId::ROPE_LADDER_HOOK, nullptr);
    status.set_rope_ladder_rf = true;
}

void Rooftop_5_ex::OnClickCollapsed() {
    if (UIController* ui = FindUI()) ui->ShowNotice("body_collapsed");
}

void Rooftop_5_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goLadderTarget", &Rooftop_5_ex::goLadderTarget);
    b.method("SetLadderHook", &Rooftop_5_ex::SetLadderHook);
    b.method("OnClickCollapsed", &Rooftop_5_ex::OnClickCollapsed);
}

}  // namespace Quenmark::Murkhold
