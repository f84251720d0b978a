#pragma once
// Making tweens. Each shortcut tweens one property of one object from its
// current value (read when the tween starts) to the given end value:
//
//   Tweens::MoveY(goGate, 16, 1.8f).SetDelay(0.4f).OnStart([] { ... });
//   Tweens::Fade(srFade, 0, 1.5f).SetEase(Ease::InSine);
//   Tweens::LocalMoveX(goStrip, -160, 0.1f).SetRelative();
//   Tweens::DelayedCall(1.2f, [this] { ... }).SetLink(this);
//
// What a tween is bound to (its target, for KillTarget, IsTweening and its
// lifetime): a transform tween, shake or punch is bound to the scene object;
// a sprite, image, canvas-group or audio tween to that component. A missing
// target (null) is logged and gives an inactive handle.
//
// Positions and rotations without "Local" are world values. Shakes and
// punches move the local position, so they stay put under a moving parent.
// Shakes and punches run linearly through their swings unless given an easing;
// every other tween uses kDefaultEase (Tween.h) unless given one.
#include <functional>
#include <type_traits>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TweenSequence.h"

namespace engine {

class SpriteRenderer;
class Image;
class CanvasGroup;
class RectTransform;
class AudioSource;

// The object a shortcut works on, given as a pointer, a reference or a Ref
// (a template field such as `goBase`). A Transform stands for its scene object.
template <class T>
class TweenTarget {
public:
    TweenTarget(T* p) : p_(p) {}
    TweenTarget(T& r) : p_(&r) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> TweenTarget(const Ref<U>& r) : p_(r.get()) {}
    TweenTarget(Transform& t) requires std::is_base_of_v<T, SceneObject> : p_(&t.gameObject()) {}
    T* get() const { return p_; }

private:
    T* p_;
};

enum class RotateMode {
    Shortest,  // the end angle is reached the shorter way round (350° → 10° turns +20°)
    Full,      // turns through exactly the given angle (0° → 720° spins twice)
};

class Tweens {
public:
    // ---- transform (bound to the scene object) ----
    static Tween Move(TweenTarget<SceneObject> object, Vec3 to, float duration);
    static Tween MoveX(TweenTarget<SceneObject> object, float to, float duration);
    static Tween MoveY(TweenTarget<SceneObject> object, float to, float duration);
    static Tween MoveZ(TweenTarget<SceneObject> object, float to, float duration);
    static Tween LocalMove(TweenTarget<SceneObject> object, Vec3 to, float duration);
    static Tween LocalMoveX(TweenTarget<SceneObject> object, float to, float duration);
    static Tween LocalMoveY(TweenTarget<SceneObject> object, float to, float duration);
    static Tween LocalMoveZ(TweenTarget<SceneObject> object, float to, float duration);
    // Rotation about z in degrees. With SetRelative the angle is a turn by that much.
    static Tween Rotate(TweenTarget<SceneObject> object, float z, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(TweenTarget<SceneObject> object, float z, float duration,
                             RotateMode mode = RotateMode::Shortest);
    static Tween Scale(TweenTarget<SceneObject> object, Vec3 to, float duration);
    static Tween Scale(TweenTarget<SceneObject> object, float to, float duration);  // all three axes
    static Tween ScaleX(TweenTarget<SceneObject> object, float to, float duration);
    static Tween ScaleY(TweenTarget<SceneObject> object, float to, float duration);
    static Tween ScaleZ(TweenTarget<SceneObject> object, float to, float duration);

    // Jolts the position about where it is and ends exactly there. `vibrato`
    // is swings per second; each swing turns from the last by 180° ± up to
    // `randomness` degrees; with `fade_out` the swings shrink to nothing;
    // `snapping` rounds the shaken position to whole units. A float strength
    // shakes in x and y.
    static Tween ShakePosition(TweenTarget<SceneObject> object, float duration, float strength = 1,
                               int vibrato = 10, float randomness = 90, bool snapping = false,
                               bool fade_out = true);
    static Tween ShakePosition(TweenTarget<SceneObject> object, float duration, Vec3 strength,
                               int vibrato = 10, float randomness = 90, bool snapping = false,
                               bool fade_out = true);
    // Pushes the position out by `punch` and lets it swing back like a
    // spring, `vibrato` swings per second, each smaller than the last, ending
    // exactly where it started. `elasticity` (0..1) is how far each swing goes
    // back past the start: 0 only returns, 1 swings as far to the other side.
    static Tween PunchPosition(TweenTarget<SceneObject> object, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);

    // ---- sprites (bound to the SpriteRenderer) ----
    static Tween Tint(TweenTarget<SpriteRenderer> renderer, Color to, float duration);
    static Tween Fade(TweenTarget<SpriteRenderer> renderer, float alpha, float duration);
    // The drawn size of a sliced or tiled sprite.
    static Tween Resize(TweenTarget<SpriteRenderer> renderer, Vec2 to, float duration);

    // ---- UI and audio (bound to the component) ----
    static Tween Tint(TweenTarget<Image> image, Color to, float duration);
    static Tween Fade(TweenTarget<Image> image, float alpha, float duration);
    static Tween Fade(TweenTarget<CanvasGroup> group, float alpha, float duration);
    static Tween FadeVolume(TweenTarget<AudioSource> source, float volume, float duration);
    // A UI rect's anchored position, in canvas reference pixels.
    static Tween AnchorMove(TweenTarget<RectTransform> rect, Vec2 to, float duration);
    static Tween AnchorMoveX(TweenTarget<RectTransform> rect, float to, float duration);
    static Tween AnchorMoveY(TweenTarget<RectTransform> rect, float to, float duration);

    // ---- any value, through a getter and a setter ----
    // `target` (may be null) is what the tween is bound to; the getter and
    // setter are only called while it lives.
    static Tween To(TweenTarget<Object> target, std::function<float()> get, std::function<void(float)> set,
                    float to, float duration);
    static Tween To(TweenTarget<Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                    Vec2 to, float duration);
    static Tween To(TweenTarget<Object> target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                    Vec3 to, float duration);
    static Tween To(TweenTarget<Object> target, std::function<Color()> get, std::function<void(Color)> set,
                    Color to, float duration);

    // ---- timelines and calls ----
    static TweenSequence Sequence();
    // Runs `action` after `seconds`. A delayed call runs on real time unless
    // told otherwise: the game's delayed calls are timed by the clock on the
    // wall, so they still run while the time scale is 0. It is bound to
    // nothing; SetLink(this) makes it end with its script's object. The
    // action is the call's OnComplete: completing the call runs it at once.
    static Tween DelayedCall(float seconds, std::function<void()> action, bool ignore_time_scale = true);

    // ---- control (see TweenManager) ----
    static int KillTarget(TweenTarget<Object> target, bool complete = false);
    static int KillTargetAndComponents(TweenTarget<SceneObject> object, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(TweenTarget<Object> target);
    static int ActiveCount();
};

}  // namespace engine
