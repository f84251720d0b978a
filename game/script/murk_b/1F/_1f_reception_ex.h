#pragma once
// The reception, under the gallery's chandelier. Cut down from above, the
// chandelier lies here and the white light box has fallen out of it. The
// phone on the desk answers after the telepod dials' setting; a rope ladder
// from the gallery joins the reception to the second floor.
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace engine {
class Animator;
}

namespace Quenmark::Murkhold {

class _1f_reception_ex : public StageObject {
public:
    // The white light box on the floor (a pickup).
    engine::Ref<engine::SceneObject> goLightBox_White;
    engine::Ref<engine::SceneObject> goChandelier_fall;
    // The phone, with the triggers "conn", "mugen" and "call".
    engine::Ref<engine::Animator> animPhone;

    void OnClickPhone();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
