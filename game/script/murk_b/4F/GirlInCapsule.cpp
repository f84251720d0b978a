/*
 * Picks the figure's animation from the stored shutter state and answers each pounding blow with a
 * bulge of the glass and a thud.
 */
#include "murk_b/4F/GirlInCapsule.h"

#include "engine/Tweens.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

namespace {

constexpr float GLASS_BULGE = 1.05f;
constexpr float GLASS_SPRING_TIME = 0.2f;

}  // namespace

void GirlInCapsule::UpdateFace() {
    SetTrigger(&gameObject(), Progress().capsule_shutter_open_4f ? "smile" : "don");
}

void GirlInCapsule::Event_Don() {
    if (engine::SceneObject* glass = goGlass.get()) {
        // A blow landing within 0.2 s of the last one drops the unfinished spring, so the glass
        // starts again from 1.05 and the two tweens do not fight.
        engine::Tweens::KillTarget(glass);
        glass->transform().SetLocalScale({GLASS_BULGE, GLASS_BULGE, 1});
        engine::Tweens::Scale(glass, engine::Vec3{1, 1, 1}, GLASS_SPRING_TIME);
    }
    PlaySound(SoundId::CAPSULE_GLASS_POUND);
}

void GirlInCapsule::Reflect(engine::Binder& b) {
    b.field("goGlass", &GirlInCapsule::goGlass);
    b.method("UpdateFace", &GirlInCapsule::UpdateFace);
    b.method("Event_Don", &GirlInCapsule::Event_Don);
}

}  // namespace Quenmark::Murkhold
