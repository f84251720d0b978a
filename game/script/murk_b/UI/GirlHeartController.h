#pragma once
// One life heart of the HUD: the girl's face inside a heart tinted by her
// fate (captive, dead, rescued, or void: gone from the story after a rescue).
// The tint is the colour of the Image on the heart's own object. The look is
// derived from the progress record; the HUD decides which Set… to call.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Resources.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace Quenmark::Murkhold {

class GirlHeartController : public engine::Component {
public:
    // Tints, 0..255 per channel.
    static constexpr engine::Color COLOR_DETAIN{49 / 255.0f, 52 / 255.0f, 49 / 255.0f, 1.0f};
    static constexpr engine::Color COLOR_DEAD{1.0f, 0.0f, 0.0f, 64 / 255.0f};
    static constexpr engine::Color COLOR_RESCUE_START{0.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color COLOR_RESCUED{0.0f, 128 / 255.0f, 128 / 255.0f, 1.0f};
    static constexpr float FADE_TIME = 1.0f;

    engine::Ref<engine::Image> imgFace;       // the face inside the heart
    engine::SpriteRef spRescued;              // face of the rescued girl
    engine::SpriteRef spDetain;               // face of the captive (and dead) girl
    engine::Ref<engine::SceneObject> goDead;  // the dead mark, hidden by default

    virtual ~GirlHeartController() = default;

    // The dead mark, the captive face, the dead tint at once.
    virtual void SetDead();
    // The rescued face; the tint fades from cyan to teal over 1 s.
    virtual void SetRescue();
    // The face goes (only the heart remains) and the tint fades to captive
    // grey over 1 s. A dead mark stays as it is.
    void SetVoid();
    // Back to the captive look at once.
    void SetInit();
    // Fades img's colour from colFrom to colTo over fade_time, frame by
    // frame; the last frame sets colTo exactly. Replaces a running fade.
    void FadeColor(engine::Image* img, engine::Color colFrom, engine::Color colTo, float fade_time);

    // The heart image whose colour is the tint.
    engine::Image* HeartImage() const;

    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

protected:
    void StopFade();

private:
    engine::Routine FadeSequence(engine::Ref<engine::Image> img, engine::Color from, engine::Color to,
                                 float duration);
    engine::CoroutineId fade_ = 0;
};

}  // namespace Quenmark::Murkhold
