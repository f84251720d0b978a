/*
 * Dresses the hall from the shared progress on Start and takes a vase onto the pedestal. Where the
 * vase stands and whether it holds blood are two separate flags, so blood that ran while the
 * player was next door shows at the next Start.
 */
#include "murk_b/3F/Ev_3f_ex.h"

#include "murk_b/Config.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"
#include "murk_b/common/EvShutterController.h"

namespace Quenmark::Murkhold {

void Ev_3f_ex::Start() {
    const UserStatus& status = Progress();
    if (status.item_jammed_ev) {
        if (EvShutterController* shutter = scShutter.get()) shutter->JammedShutter();
        Show(goBoltCutter, true);
    }
    if (status.buzzsaw_cut_body) Show(goBloodOnTable, true);
    if (status.cracked_vase_pos == Config::VASE_3F_EV)
        Show(status.vase_filled_blood ? goItemBloodVase : goItemCrackedVase, true);
}

void Ev_3f_ex::OnClickPedestal() {
    const int item = SelectedItem();
    // With neither vase selected the tap does nothing.
    if (item != Item::BLOOD_VASE && item != Item::CRACKED_VASE) return;
    StoreSelected();
    const bool blood = item == Item::BLOOD_VASE;
    Show(blood ? goItemBloodVase : goItemCrackedVase, true);
    // Room_3f_2_ex reads this place when the saw cuts: only a vase standing here at that moment
    // fills with blood.
    Progress().cracked_vase_pos = Config::VASE_3F_EV;
    PlaySound(blood ? SoundId::BLOOD_VASE_SET : SoundId::CRACKED_VASE_SET);
}

void Ev_3f_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("scShutter", &Ev_3f_ex::scShutter);
    b.field("goBloodOnTable", &Ev_3f_ex::goBloodOnTable);
    b.field("goBoltCutter", &Ev_3f_ex::goBoltCutter);
    b.field("goItemCrackedVase", &Ev_3f_ex::goItemCrackedVase);
    b.field("goItemBloodVase", &Ev_3f_ex::goItemBloodVase);
    b.method("OnClickPedestal", &Ev_3f_ex::OnClickPedestal);
}

}  // namespace Quenmark::Murkhold
