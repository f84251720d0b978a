/*
 * Switches a heart between its looks by changing the face, the dead mark and the tint. Instant
 * looks stop the running fade and then write the colour; fading looks go through FadeColor, which
 * replaces the running coroutine with a new one. fade_ holds the id of that coroutine, and 0 means
 * none is running.
 */
#include "murk_b/UI/GirlHeartController.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

namespace Quenmark::Murkhold {

engine::Image* GirlHeartController::HeartImage() const {
    return gameObject().GetComponent<engine::Image>();
}

void GirlHeartController::SetInit() {
    // Must come before the colour is written, or a fade still running would paint over it on its
    // next frame.
    StopFade();
    if (goDead) goDead->SetActive(false);
    if (imgFace) {
        // Undoes SetVoid, which disables the face; neither SetDead nor SetRescue enables it again.
        imgFace->SetEnabled(true);
        imgFace->sprite = spDetain;
    }
    if (engine::Image* heart = HeartImage()) heart->color = COLOR_DETAIN;
}

void GirlHeartController::SetDead() {
    StopFade();
    if (goDead) goDead->SetActive(true);
    if (imgFace) imgFace->sprite = spDetain;
    if (engine::Image* heart = HeartImage()) heart->color = COLOR_DEAD;
}

// Leaves goDead alone, so a dead mark that is showing stays until SetInit hides it.
void GirlHeartController::SetRescue() {
    if (imgFace) imgFace->sprite = spRescued;
    FadeColor(HeartImage(), COLOR_RESCUE_START, COLOR_RESCUED, FADE_TIME);
}

void GirlHeartController::SetVoid() {
    if (imgFace) imgFace->SetEnabled(false);
    engine::Image* heart = HeartImage();
    if (!heart) return;
    // Read before the running fade stops, so the grey fade starts where the
    // heart is drawn now.
    engine::Color from = heart->color;
    FadeColor(heart, from, COLOR_DETAIN, FADE_TIME);
}

void GirlHeartController::FadeColor(engine::Image* img, engine::Color colFrom, engine::Color colTo,
                                    float fade_time) {
    // Comes before the null test, so a call without an image still ends the running fade.
    StopFade();
    if (!img) return;
    fade_ = StartCoroutine(FadeSequence(engine::Ref<engine::Image>(img), colFrom, colTo, fade_time));
}

void GirlHeartController::StopFade() {
    if (fade_) StopCoroutine(fade_);
    fade_ = 0;
    // The C.SON heart tints through a tween instead of the fade sequence.
    if (engine::Image* heart = HeartImage()) engine::Tweens::KillTarget(heart);
}

engine::Routine GirlHeartController::FadeSequence(engine::Ref<engine::Image> img, engine::Color from,
                                                  engine::Color to, float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        // Time is added before the colour is set, so the first step already moves off the start
        // colour. With a 1 s fade and frames of 0.4 s, t runs 0.4, 0.8 and then 1.2 clamped to 1,
        // which writes the target and ends the loop.
        elapsed += engine::Time::deltaTime();
        float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        // The image can be destroyed while the sequence waits for a frame, so the reference is
        // tested again before each write.
        if (!img) co_return;
        // The last frame lands exactly on the target, free of rounding.
        img->color = t >= 1.0f ? to : engine::Lerp(from, to, t);
        co_await engine::NextFrame{};
    }
    fade_ = 0;
}

void GirlHeartController::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().name;
    if (!ctx.Self().GetComponent<engine::Image>())
        ctx.Error(at,
                  "GirlHeartController needs an Image on its own object: the heart whose colour is the tint");
    if (!imgFace) ctx.Error(at, "GirlHeartController needs imgFace, the face inside the heart");
}

void GirlHeartController::Reflect(engine::Binder& b) {
    b.field("imgFace", &GirlHeartController::imgFace);
    b.field("spRescued", &GirlHeartController::spRescued);
    b.field("spDetain", &GirlHeartController::spDetain);
    b.field("goDead", &GirlHeartController::goDead);
    b.method("SetDead", &GirlHeartController::SetDead);
    b.method("SetRescue", &GirlHeartController::SetRescue);
    b.method("SetVoid", &GirlHeartController::SetVoid);
    b.method("SetInit", &GirlHeartController::SetInit);
}

}  // namespace Quenmark::Murkhold
