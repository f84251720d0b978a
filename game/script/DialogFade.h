#pragma once
// The fade-in every HUD dialog plays when it is created: the canvas group
// among its children starts transparent and reaches full alpha in 0.1 s.
namespace engine {
class SceneObject;
}

class DialogFade {
public:
    static constexpr float FADE_IN_TIME = 0.1f;
    // Does nothing when the dialog has no canvas group.
    static void FadeIn(engine::SceneObject& dialog);
};
