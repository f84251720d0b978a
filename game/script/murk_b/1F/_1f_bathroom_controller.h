#pragma once
// The bathroom. The winch upstairs hoists the bath's heavy lid while the
// rooftop alternator runs; flies swarm under it until they go for the
// teacher, and only then can the women's hair lying in the bath be picked
// up. A light-box socket on the wall takes either light box.
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"
#include "murk_b/common/LightSocket.h"

namespace Quenmark::Murkhold {

class _1f_bathroom_controller : public StageObject {
public:
    static constexpr float LID_Y_LIFTED = 100.0f;
    // The lid drops back from (LID_X, LID_DROP_FROM_Y) onto the bath at LID_Y_CLOSED.
    static constexpr float LID_X = 5.0f;
    static constexpr float LID_DROP_FROM_Y = 62.0f;
    static constexpr float LID_Y_CLOSED = 42.0f;
    static constexpr float LID_DROP_TIME = 0.4f;
    static constexpr float FLIES_FADE_TIME = 0.5f;
    static constexpr float FLIES_VOLUME_DENSE = 1.0f;
    static constexpr float FLIES_VOLUME_THIN = 0.25f;

    engine::Ref<engine::SceneObject> goBathLid;
    engine::Ref<engine::SceneObject> goFlybugs;
    engine::Ref<engine::SceneObject> goFlybugs_thin;
    // The light boxes in the socket: [0] white, [1] red (pickups).
    LightSocket::Boxes goLightBoxs;
    // The women's hair in the bath (a pickup).
    engine::Ref<engine::SceneObject> goItemHair;

    void OnClickLightSocket();

    void Start() override;
    void OnDisable() override;
    static void Reflect(engine::Binder& b);

private:
    void LayoutBath();
};

}  // namespace Quenmark::Murkhold
