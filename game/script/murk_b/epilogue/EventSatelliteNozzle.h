#pragma once
// Events of the satellite's nozzle animation: the hum as it charges, the
// spark as it opens, the laser it fires.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class EventSatelliteNozzle : public engine::Component {
public:
    engine::Ref<engine::SceneObject> goEnergySpark;
    engine::Ref<engine::SceneObject> goLaser;

    void OnEventAudio();
    void OnEventNozzleOpen();
    void OnEventLaser();

    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
