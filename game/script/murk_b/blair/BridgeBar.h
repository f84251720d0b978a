#pragma once
// The nine bars along the bridge's railing: each one slides out for a 1 in
// its bit of the bridge's number, the highest bit first, so the railing
// repeats what the flag panel shows.
#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/blair/BridgeDigits.h"

namespace Quenmark::Murkhold {

class BridgeBar : public engine::Component {
public:
    static constexpr int MAX_DIGITS = BridgeDigits::MAX_DIGITS;
    static constexpr float MOVE_DISTANCE = 7.0f;

    std::array<engine::Ref<engine::SceneObject>, MAX_DIGITS> goBar;

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
