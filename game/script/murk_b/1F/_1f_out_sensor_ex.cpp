/*
 * Sinks the tree pot when the lever is pulled with the power on, and shows the same result
 * whenever the scene starts again. OnClickLever records the sinking in the shared progress before
 * its tweens have run; Start reads that flag and puts the tree and the right arrow in their final
 * state at once.
 */
#include "murk_b/1F/_1f_out_sensor_ex.h"

#include "engine/Ease.h"
#include "engine/Tweens.h"
#include "murk_b/ArrowController.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

namespace {

// Both are needed: with the stone set but the table at 0 there is no power.
bool AlternatorPowered(const UserStatus& status) {
    return status.alternator_set_stone && status.alternator_table_pos > 0;
}

}  // namespace

void _1f_out_sensor_ex::Start() {
    const UserStatus& status = Progress();
    if (status.sink_treepot) {
        if (engine::SceneObject* tree = goSinkTree.get()) {
            engine::Vec3 p = tree->transform().position();
            p.y = TREE_Y_SUNK;
            tree->transform().SetPosition(p);
        }
        if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Right(true);
    }
    if (AlternatorPowered(status)) Show(goLed, true);
}

void _1f_out_sensor_ex::OnClickLever() {
    UserStatus& status = Progress();
    // Completes a lever tween still running, so a quick second tap doesn't start from halfway.
    if (goLever) engine::Tweens::KillTarget(goLever, true);
    if (!status.sink_treepot && AlternatorPowered(status)) {
        if (goSinkTree)
            engine::Tweens::MoveY(goSinkTree, TREE_Y_SUNK, TREE_SINK_TIME).SetDelay(TREE_SINK_DELAY);
        PlaySoundDelay(SoundId::TREE_POT_SINK, TREE_SINK_DELAY);
        if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Right(true);
        // Set at once, so another tap takes the spring-back branch even while the tree waits out
        // its 0.5 s delay.
        status.sink_treepot = true;
        if (goLever) engine::Tweens::MoveY(goLever, LEVER_Y_DOWN, LEVER_STAY_TIME);
    } else if (goLever) {
        engine::Tweens::MoveY(goLever, LEVER_Y_DOWN, LEVER_SPRING_TIME)
            .SetEase(engine::Ease::Flash, LEVER_SPRING_FLASHES);
    }
    PlaySound(SoundId::LEVER_PULL);
}

void _1f_out_sensor_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goSinkTree", &_1f_out_sensor_ex::goSinkTree);
    b.field("goLever", &_1f_out_sensor_ex::goLever);
    b.field("goLed", &_1f_out_sensor_ex::goLed);
    b.method("OnClickLever", &_1f_out_sensor_ex::OnClickLever);
}

}  // namespace Quenmark::Murkhold
