#pragma once
// A handle to a running tween, delayed call or sequence (made by Tweens, see
// Tweens.h). The handle is a weak reference: once the tween has finished or
// been killed every call on it does nothing and IsActive() is false, so a
// script may keep one in a field (`twDelay`) for as long as it likes.
//
// How a tween runs:
//   - It is first advanced in the frame it was made, after the components'
//     Update, without any time passing; from the next frame on it advances by
//     the frame time. A 1 s tween made in a tap handler so ends 60 frames later.
//   - After its delay it starts: it reads the start value from its target
//     (so a value set in the same frame, after the tween was made, is the start),
//     fires OnStart, then moves towards the end value along its easing.
//   - Settings (delay, loops, easing, relative) count when given before the
//     tween starts, that is in the statement that makes it.
//   - A tween dies silently (no OnComplete) when the object it is bound to is
//     destroyed, or from the moment Destroy() is called on it or on a parent.
//
// The default easing is out-quad: a move or fade that starts quickly and
// settles gently into its end value. Scripts name an easing only where it
// differs, so the curve they get without naming one is the gentle settle
// that reads well for doors, lids, fades and camera moves alike.
#include <functional>
#include <memory>

#include "engine/Ease.h"

namespace engine {

class Object;
struct TweenNode;

inline constexpr Ease kDefaultEase = Ease::OutQuad;

enum class LoopType {
    Restart,  // each loop starts again from the start value
    Yoyo,     // every second loop runs backwards, from the end to the start
};

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenNode> node) : node_(std::move(node)) {}

    // Seconds before the tween starts (game or real time, as the tween runs).
    Tween& SetDelay(float seconds);
    // Number of runs; -1 runs until killed. OnComplete fires after the last.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The overshoot is the flash count for Ease::Flash.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot);
    // The end value is taken as an offset from the start value ("by" rather than "to").
    Tween& SetRelative(bool relative = true);
    // Runs on real time, unaffected by the time scale (pause screens, fades
    // while the game is stopped).
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Binds the tween to a further object: it dies with it too, and
    // Tweens::KillTarget on that object reaches it. Delayed calls and
    // sequences have no target of their own and use this to end with their stage.
    Tween& SetLink(Object* owner);
    Tween& OnStart(std::function<void()> action);
    Tween& OnComplete(std::function<void()> action);
    // After every advance that changed the value.
    Tween& OnUpdate(std::function<void()> action);

    // Stops the tween. With `complete` it first jumps to its end value (the
    // end of the current loop for an endless one), firing OnStart if it had
    // not started yet and then OnComplete; a sequence fires the callbacks it
    // had not reached yet on the way.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    // Neither finished nor killed (a tween still in its delay is active).
    bool IsActive() const;
    // Started (its delay has passed) and still active.
    bool IsPlaying() const;

protected:
    friend class TweenSequence;
    std::shared_ptr<TweenNode> Lock() const { return node_.lock(); }
    std::weak_ptr<TweenNode> node_;
};

}  // namespace engine
