#pragma once
// A stage background with a snow layer that falls when the progress record
// asks for it (UserStatus::bg_snow_fall). Nothing in the game sets that flag
// yet; the layer stays hidden until something does.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class SceneObject;
}

class BgController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> goSnow;  // hidden in the template

    void Awake() override;
    static void Reflect(engine::Binder& b);
};
