#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween
// (made by Tweens::Sequence()). Build it in the statement that makes it:
//
//   TweenSequence s = Tweens::Sequence();
//   s.Append(Tweens::LocalMoveY(goSea, low, 4).SetEase(Ease::InOutQuad));
//   s.Append(Tweens::LocalMoveY(goSea, high, 6).SetEase(Ease::InOutQuad));
//   s.SetLoops(-1).SetLink(this);
//
// A tween put into a sequence is run by the sequence alone: its delay becomes
// part of its place on the timeline, an endless loop count becomes 1, and
// Kill on its own handle is refused (kill the sequence). Items whose target is
// destroyed stop changing anything; the rest of the timeline plays on.
// A sequence has no easing of its own; time runs through it linearly.
#include "engine/Tween.h"

namespace engine {

class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(std::weak_ptr<TweenNode> node) : Tween(std::move(node)) {}

    // At the end of the timeline so far.
    TweenSequence& Append(Tween tween);
    // At the same place as the tween added just before (by Append, Join or Insert).
    TweenSequence& Join(Tween tween);
    // At `at` seconds from the start of the sequence.
    TweenSequence& Insert(float at, Tween tween);
    // Lengthens the timeline by an empty stretch.
    TweenSequence& AppendInterval(float seconds);
    // Runs the action when the timeline reaches its end so far (once per loop).
    TweenSequence& AppendCallback(std::function<void()> action);
    TweenSequence& InsertCallback(float at, std::function<void()> action);

    // The settings of Tween, returning the sequence so a chain can go on.
    TweenSequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
    TweenSequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Self(Tween::SetLoops(loops, type));
    }
    TweenSequence& SetIgnoreTimeScale(bool ignore = true) { return Self(Tween::SetIgnoreTimeScale(ignore)); }
    TweenSequence& SetLink(Object* owner) { return Self(Tween::SetLink(owner)); }
    TweenSequence& OnStart(std::function<void()> a) { return Self(Tween::OnStart(std::move(a))); }
    TweenSequence& OnComplete(std::function<void()> a) { return Self(Tween::OnComplete(std::move(a))); }
    TweenSequence& OnUpdate(std::function<void()> a) { return Self(Tween::OnUpdate(std::move(a))); }

private:
    TweenSequence& Self(Tween&) { return *this; }
    TweenSequence& Place(const char* what, double at, Tween& tween, double join_point);
};

}  // namespace engine
