#pragma once
// The last moon (ending D): Kako alone under the moon after her run over the
// bridge. The scene fades in from black and the game-over screen follows.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class KakoLastMoon : public engine::Component {
public:
    engine::Ref<engine::SceneObject> goFade;  // black over the scene at its start

    void Start() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
