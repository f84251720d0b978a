/*
 * Shows the place as the sensor post's lever left it and takes a cocklebur back onto its bush.
 * While sink_treepot is false, Start leaves the tree and the left arrow as the scene has them.
 */
#include "murk_b/1F/_1f_outside_4_ex.h"

#include "murk_b/ArrowController.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void _1f_outside_4_ex::Start() {
    if (!Progress().sink_treepot) return;
    if (engine::SceneObject* tree = goSinkTree.get()) {
        engine::Vec3 p = tree->transform().position();
        // The sunk height here is -111, against -106.5 at the sensor post, so each scene keeps its
        // own constant.
        p.y = TREE_Y_SUNK;
        tree->transform().SetPosition(p);
    }
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Left(true);
}

void _1f_outside_4_ex::OnClickItemStore() {
    if (SelectedItem() != Item::COCKLEBUR) return;
    StoreSelected();
    Show(goItemCocklebur, true);
    PlaySound(SoundId::COCKLEBUR_SET);
}

void _1f_outside_4_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goSinkTree", &_1f_outside_4_ex::goSinkTree);
    b.field("goItemCocklebur", &_1f_outside_4_ex::goItemCocklebur);
    b.method("OnClickItemStore", &_1f_outside_4_ex::OnClickItemStore);
}

}  // namespace Quenmark::Murkhold
