#pragma once
// The game-over screen's appearance animation: the screen takes the tap that
// leads to the title only once the animation has ended (its last event).
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Image;
}

namespace Quenmark::Murkhold {

class GameEndEvent : public engine::Component {
public:
    engine::Ref<engine::Image> imgScreen;  // the screen's full-screen image

    // Animation event at the end of the appearance.
    void OnAnimationEnd();

    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
