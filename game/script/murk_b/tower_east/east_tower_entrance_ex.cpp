/*
 * Lays out the mattress, the girl and the door from saved progress, and turns taps into changes of
 * it. Start only reads the flags; laying the mattress and opening the door write the ones it needs
 * to show the same scene on the next visit.
 */
#include "murk_b/tower_east/east_tower_entrance_ex.h"

#include "murk_b/ArrowController.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void east_tower_entrance_ex::Start() {
    const UserStatus& status = Progress();
    const bool dead = status.girl_dead[Girl::JBLAIR];
    if (status.layout_mattress) {
        // She lies on the mattress from her fall until she is rescued.
        const bool lying_here = status.fall_jack && !dead && !status.girl_rescued[Girl::JBLAIR];
        // One mattress figure shows, not both. After the fall, while she is neither dead nor
        // rescued, it is the one with her on it; before the fall or after her rescue it is the
        // empty one.
        Show(lying_here ? goMattress_OnJack : goMattress_Empty, true);
        Show(goJack, lying_here);
    }
    // Kept outside the mattress check, so her body shows whether or not a mattress was laid.
    if (dead) Show(goJackBody, true);
    if (status.open_door_easttower) {
        Show(goDoor, false);
        ShowWayUp();
    }
}

void east_tower_entrance_ex::OnClickGround() {
    if (Progress().girl_dead[Girl::JBLAIR] || SelectedItem() != Item::MATTRESS) return;
    Show(goMattress_Empty, true);
    ConsumeSelected(ITEM_STATUS_USED);
    PlaySound(SoundId::MATTRESS_DROP);
    Progress().layout_mattress = true;
}

void east_tower_entrance_ex::OnClickGirl() {
    if (Progress().girl_dead[Girl::JBLAIR]) return;
    PlaySound(SoundId::JBLAIR_CALL);
    OfferRescue(*this, Girl::JBLAIR, [this] { Show(goJack, false); });
}

void east_tower_entrance_ex::OnClickDoor() {
    // With the collider off, a second tap does not run the opening again.
    EnableCollider(goDoor, false);
    SetTrigger(goDoor, "open");
    Progress().open_door_easttower = true;
    PlaySound(SoundId::EAST_TOWER_DOOR);
    ShowWayUp();
}

// Called from the opening tap and from Start, so the arrow is there at once and again on later
// visits.
void east_tower_entrance_ex::ShowWayUp() {
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Up(true);
}

void east_tower_entrance_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goJack", &east_tower_entrance_ex::goJack);
    b.field("goJackBody", &east_tower_entrance_ex::goJackBody);
    b.field("goMattress_OnJack", &east_tower_entrance_ex::goMattress_OnJack);
    b.field("goMattress_Empty", &east_tower_entrance_ex::goMattress_Empty);
    b.field("goDoor", &east_tower_entrance_ex::goDoor);
    b.method("OnClickGround", &east_tower_entrance_ex::OnClickGround);
    b.method("OnClickGirl", &east_tower_entrance_ex::OnClickGirl);
    b.method("OnClickDoor", &east_tower_entrance_ex::OnClickDoor);
}

}  // namespace Quenmark::Murkhold
