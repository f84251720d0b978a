#include "murk_b/1F/_1f_out_west_flowerpot.h"

#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void _1f_out_west_flowerpot::Start() {
    const UserStatus& status = Progress();
    // The weight lies in the stone until taken, or while it sits on the
    // alternator table.
    if (!status.IsAcquisitionItem(Item::WEIGHT) && !status.alternator_set_stone) Show(goItemWeight, true);
    if (status.mining_heavy_stone) OpenStone();
}

// The stone is gone: the weight inside can be picked up.
void _1f_out_west_flowerpot::OpenStone() {
    Show(goMiningTarget, false);
    EnableCollider(goItemWeight, true);
}

void _1f_out_west_flowerpot::OnClickMining() {
    if (SelectedItem() != Item::PICKAXE) return;
    ConsumeSelected();
    Progress().mining_heavy_stone = true;
    OpenStone();
    Show(goCrushEfx, true);
    PlaySound(SoundId::ROCK_CRUSH);
}

void _1f_out_west_flowerpot::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goMiningTarget", &_1f_out_west_flowerpot::goMiningTarget);
    b.field("goItemWeight", &_1f_out_west_flowerpot::goItemWeight);
    b.field("goCrushEfx", &_1f_out_west_flowerpot::goCrushEfx);
    b.method("OnClickMining", &_1f_out_west_flowerpot::OnClickMining);
}

}  // namespace Quenmark::Murkhold
