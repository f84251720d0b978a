/*
 * Keeps the body's animation apart from the walk: triggers and mirroring go to goBody, while a
 * walk is a tween on the creature's own object.
 */
#include "murk_b/mugen/CyanCreature.h"

#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "murk_b/ScriptHelpers.h"

namespace Quenmark::Murkhold {

void CyanCreature::StartAnimation() {
    SetTrigger(goBody, "on");
}

void CyanCreature::StopAnimation() {
    engine::Tweens::KillTarget(&gameObject());
    SetTrigger(goBody, "stop");
}

// Any tween on this object counts as a walk, so a derived MoveX must target gameObject() to be
// noticed.
bool CyanCreature::Walking() const {
    return engine::Tweens::IsTweening(&gameObject());
}

void CyanCreature::SetFlipped(bool flipped) {
    engine::SceneObject* body = goBody.get();
    if (auto* renderer = body ? body->GetComponent<engine::SpriteRenderer>() : nullptr)
        renderer->flipX = flipped;
}

void CyanCreature::Reflect(engine::Binder& b) {
    b.field("goBody", &CyanCreature::goBody);
    b.method("StartAnimation", &CyanCreature::StartAnimation);
    b.method("StopAnimation", &CyanCreature::StopAnimation);
}

}  // namespace Quenmark::Murkhold
