/*
 * Answers three events with one effect each: a sound, the spark shown, the laser shown. The
 * handlers share no state and check no order, so the order comes from their caller; nothing here
 * hides the spark or the laser again.
 */
#include "murk_b/epilogue/EventSatelliteNozzle.h"

#include "engine/Reflect.h"
#include "murk_b/SoundId.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

void EventSatelliteNozzle::OnEventAudio() {
    PlaySound(SoundId::NOZZLE_FIRE);
}

void EventSatelliteNozzle::OnEventNozzleOpen() {
    Show(goEnergySpark, true);
}

void EventSatelliteNozzle::OnEventLaser() {
    Show(goLaser, true);
}

void EventSatelliteNozzle::Validate(engine::BindContext& ctx) {
    RequireObject(ctx, *this, "goEnergySpark", goEnergySpark);
    RequireObject(ctx, *this, "goLaser", goLaser);
}

void EventSatelliteNozzle::Reflect(engine::Binder& b) {
    b.field("goEnergySpark", &EventSatelliteNozzle::goEnergySpark);
    b.field("goLaser", &EventSatelliteNozzle::goLaser);
    // The handlers are bound under these strings, so a changed string changes what a caller must
    // ask for.
    b.method("OnEventAudio", &EventSatelliteNozzle::OnEventAudio);
    b.method("OnEventNozzleOpen", &EventSatelliteNozzle::OnEventNozzleOpen);
    b.method("OnEventLaser", &EventSatelliteNozzle::OnEventLaser);
}

}  // namespace Quenmark::Murkhold
