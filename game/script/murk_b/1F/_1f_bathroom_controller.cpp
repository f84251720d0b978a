/*
 * Sets out the lid, the flies and the hair from the player's progress when the room starts.
 * LayoutBath raises the lid and picks the dense or the thin swarm with a matching loop volume;
 * after it, Start may replace the lid's position with a drop. The wall socket is handed to
 * LightSocket, with bathroom_lightbox as the record that layout and clicks share.
 */
#include "murk_b/1F/_1f_bathroom_controller.h"

#include "engine/Ease.h"
#include "engine/Tweens.h"
#include "murk_b/Item.h"
#include "murk_b/UserStatus.h"
#include "murk_b/common/LoopSound.h"

namespace Quenmark::Murkhold {

void _1f_bathroom_controller::Start() {
    LightSocket::Layout(Progress().bathroom_lightbox, goLightBoxs);
    LayoutBath();
    // With the alternator run down the lid drops back onto the bath, on
    // every visit, whatever the winch did.
    if (Progress().alternator_table_pos == 0 && goBathLid) {
        // Comes after LayoutBath so that it wins over the lifted height: the lid is put at y 62
        // and falls to 42 in 0.4 seconds.
        goBathLid->transform().SetPosition({LID_X, LID_DROP_FROM_Y, 0});
        engine::Tweens::MoveY(goBathLid, LID_Y_CLOSED, LID_DROP_TIME).SetEase(engine::Ease::OutBounce);
    }
}

void _1f_bathroom_controller::LayoutBath() {
    const UserStatus& status = Progress();
    if (!status.bathcover_lift) return;
    if (engine::SceneObject* lid = goBathLid.get()) {
        // Only y is replaced; x and z stay as the scene placed them.
        engine::Vec3 p = lid->transform().position();
        p.y = LID_Y_LIFTED;
        lid->transform().SetPosition(p);
    }
    if (!status.flybugs_to_sensei) {
        Show(goFlybugs, true);
        LoopSound::PlayFade(&AudioManager::scLoop_flybugs, FLIES_FADE_TIME, 0, FLIES_VOLUME_DENSE);
        // Leaving here keeps the hair's collider untouched while the swarm is dense.
        return;
    }
    // Most of the flies have gone to the teacher: the hair can be reached.
    Show(goFlybugs_thin, true);
    LoopSound::PlayFade(&AudioManager::scLoop_flybugs, FLIES_FADE_TIME, 0, FLIES_VOLUME_THIN);
    // Hair already acquired gets no collider, so a later visit does not offer it again.
    if (!status.IsAcquisitionItem(Item::WOMENS_HAIR)) EnableCollider(goItemHair, true);
}

void _1f_bathroom_controller::OnClickLightSocket() {
    LightSocket::Insert(Progress().bathroom_lightbox, goLightBoxs);
}

void _1f_bathroom_controller::OnDisable() {
    LoopSound::FadeOut(&AudioManager::scLoop_flybugs, FLIES_FADE_TIME);
}

void _1f_bathroom_controller::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goBathLid", &_1f_bathroom_controller::goBathLid);
    b.field("goFlybugs", &_1f_bathroom_controller::goFlybugs);
    b.field("goFlybugs_thin", &_1f_bathroom_controller::goFlybugs_thin);
    b.field("goLightBoxs", &_1f_bathroom_controller::goLightBoxs);
    b.field("goItemHair", &_1f_bathroom_controller::goItemHair);
    b.method("OnClickLightSocket", &_1f_bathroom_controller::OnClickLightSocket);
}

}  // namespace Quenmark::Murkhold
