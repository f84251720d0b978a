#pragma once
// Kako with Tanaka (ending F): the scene fades in, Kako walks over to Tanaka
// and the two greet each other; the game-over screen comes up, and behind it
// the game moves on to the scene the dinner battle decided: the seal breaking
// when Omiyo won, Omiyo's end when she did not.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class KakoWithTanaka : public engine::Component {
public:
    engine::Ref<engine::SceneObject> goFade;    // black over the scene at its start
    engine::Ref<engine::SceneObject> goTanaka;  // animated: "on" when Kako has reached her
    engine::Ref<engine::SceneObject> goKako;    // animated: "on" when she arrives

    void Start() override;
    // The walk and the calls still pending die with the scene.
    void OnDisable() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
