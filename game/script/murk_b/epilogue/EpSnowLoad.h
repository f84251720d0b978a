#pragma once
// The snow road (ending C, first scene): the bear walks through the snow with
// Jack on its back. The scene fades in from black; the walk, the footprints
// and Jack's sneeze that ends the scene are the animations' (EventKumaWalk,
// EventJackSnowload).
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class EpSnowLoad : public engine::Component {
public:
    engine::Ref<engine::SceneObject> goFade;
    engine::Ref<engine::SceneObject> goKuma;  // the bear, walking by its own animation

    void Awake() override;
    void Start() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
