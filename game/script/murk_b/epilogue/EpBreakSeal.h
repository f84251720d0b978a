#pragma once
// The seal breaks, behind the game-over screen of ending F when Omiyo won the
// dinner battle: the screen is retitled, the extra library opens for good,
// and the chain on the seal snaps.
#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace Quenmark::Murkhold {

class EpBreakSeal : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> srMessage;  // the seal's writing; drawn by the template alone
    // [0] the intact chain, [1] the broken one.
    std::array<engine::Ref<engine::SceneObject>, 2> goChain;

    void Start() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
