/*
 * Builds the nodes for tweens, sequences and delayed calls and passes them to the manager, which
 * owns them and gives back a weak handle. Calls on scene objects and components check that the
 * object exists, then choose a getter and a setter for the value. The getter runs once, when the
 * tween starts after its delay, so the start value is the one held then and not at creation. The
 * setter receives a new value on each advance after that.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "TweenNode.h"
#include "engine/AudioSource.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TweenManager.h"

namespace engine {

namespace {

using Kind = TweenNode::Kind;

TweenManager& Manager() {
    return Runtime::Current().Get<TweenManager>();
}

// Returns true when the caller should give up; the empty Tween handed back then has no node for
// its setters to change.
bool Missing(const void* target, const char* what) {
    if (target) return false;
    Log::Error(std::string("Tweens::") + what + ": no object to tween (missing or destroyed)");
    return true;
}

std::shared_ptr<TweenNode> NewNode(Kind kind, Object* target, float duration) {
    auto n = std::make_shared<TweenNode>();
    n->kind = kind;
    // A negative duration becomes 0, which makes the tween jump to its end as soon as it starts.
    n->duration = std::max(0.0f, duration);
    if (target) n->Bind(target, false);
    return n;
}

// The length of `to` sets how many floats are read, blended and written; the node has room for
// four.
Tween MakeValue(Object* target, float duration, std::initializer_list<float> to, TweenNode::Getter get,
                TweenNode::Setter set, bool shortest_angle = false) {
    auto n = NewNode(Kind::Value, target, duration);
    n->components = static_cast<int>(to.size());
    std::copy(to.begin(), to.end(), n->to);
    n->get = std::move(get);
    n->set = std::move(set);
    n->shortest_angle = shortest_angle;
    return Manager().Add(std::move(n));
}

// Any index other than 0 or 1 means z. The result refers into v, so assigning to it changes the
// caller's vector.
float& Axis(Vec3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// The getters and setters below hold raw pointers: the manager calls them only
// while the target they belong to lives.
Tween MoveTo(SceneObject* o, Vec3 to, float duration, bool local) {
    // In world space the position is converted through the parents on every write, so the object
    // still ends at `to` when a parent moves. In local space it is carried along with the parent.
    Transform* t = &o->transform();
    return MakeValue(
        o, duration, {to.x, to.y, to.z},
        [t, local](float* v) {
            Vec3 p = local ? t->localPosition() : t->position();
            v[0] = p.x, v[1] = p.y, v[2] = p.z;
        },
        [t, local](const float* v) {
            Vec3 p{v[0], v[1], v[2]};
            local ? t->SetLocalPosition(p) : t->SetPosition(p);
        });
}

// One axis only, so tweens of x and of y on one object run side by side.
Tween MoveAxis(SceneObject* o, int axis, float to, float duration, bool local) {
    Transform* t = &o->transform();
    return MakeValue(
        o, duration, {to},
        [t, axis, local](float* v) {
            Vec3 p = local ? t->localPosition() : t->position();
            v[0] = Axis(p, axis);
        },
        [t, axis, local](const float* v) {
            // The whole position is read again before each write, so the other two axes keep
            // whatever other tweens have just set.
            Vec3 p = local ? t->localPosition() : t->position();
            Axis(p, axis) = v[0];
            local ? t->SetLocalPosition(p) : t->SetPosition(p);
        });
}

// With Shortest, going from 350 to 10 makes the node change its target to 370 and turn 20 degrees
// forward. Otherwise it turns by the plain difference, here 340 degrees back.
Tween RotateTo(SceneObject* o, float z, float duration, RotateMode mode, bool local) {
    Transform* t = &o->transform();
    return MakeValue(
        o, duration, {z}, [t, local](float* v) { v[0] = local ? t->localEulerZ() : t->eulerZ(); },
        [t, local](const float* v) { local ? t->SetLocalEulerZ(v[0]) : t->SetEulerZ(v[0]); },
        mode == RotateMode::Shortest);
}

Tween ScaleAxis(SceneObject* o, int axis, float to, float duration) {
    Transform* t = &o->transform();
    return MakeValue(
        o, duration, {to},
        [t, axis](float* v) {
            Vec3 s = t->localScale();
            v[0] = Axis(s, axis);
        },
        [t, axis](const float* v) {
            Vec3 s = t->localScale();
            Axis(s, axis) = v[0];
            t->SetLocalScale(s);
        });
}

// Shake and punch share this path because both add waypoint offsets to the start position.
// `spread` is an angle in degrees for a shake and the elasticity for a punch. `vibrato` counts
// swings per second: 10 over 0.5 seconds gives 5 segments, and there are at least 2.
Tween LocalOffsetTween(Kind kind, SceneObject* o, float duration, Vec3 amount, int vibrato, float spread,
                       bool snapping, bool fade_out) {
    Transform* t = &o->transform();
    auto n = NewNode(kind, o, duration);
    n->components = 3;
    n->amount = amount;
    n->vibrato = vibrato;
    n->spread = spread;
    n->snapping = snapping;
    n->fade_out = fade_out;
    // The waypoints already shape the motion, so they are passed at an even pace; another ease
    // would crowd some swings together.
    n->ease = Ease::Linear;
    n->overshoot = DefaultOvershoot(Ease::Linear);
    n->get = [t](float* v) {
        Vec3 p = t->localPosition();
        v[0] = p.x, v[1] = p.y, v[2] = p.z;
    };
    // All three axes are written as start plus offset, so a move tween running on the same object
    // competes with this one.
    n->set = [t](const float* v) { t->SetLocalPosition({v[0], v[1], v[2]}); };
    return Manager().Add(std::move(n));
}

// `field` must be part of `target`: the binding to `target` is what ends the tween before the
// pointer dangles.
Tween ColorTo(Object* target, Color* field, Color to, float duration) {
    return MakeValue(
        target, duration, {to.r, to.g, to.b, to.a},
        [field](float* v) { v[0] = field->r, v[1] = field->g, v[2] = field->b, v[3] = field->a; },
        [field](const float* v) {
            *field = Color{v[0], v[1], v[2], v[3]};
        });
}

Tween FloatTo(Object* target, float* field, float to, float duration) {
    return MakeValue(
        target, duration, {to}, [field](float* v) { v[0] = *field; },
        [field](const float* v) { *field = v[0]; });
}

Tween Vec2To(Object* target, Vec2* field, Vec2 to, float duration) {
    return MakeValue(
        target, duration, {to.x, to.y}, [field](float* v) { v[0] = field->x, v[1] = field->y; },
        [field](const float* v) {
            *field = Vec2{v[0], v[1]};
        });
}

}  // namespace

// ---- transform ----

Tween Tweens::Move(TweenTarget<SceneObject> object, Vec3 to, float duration) {
    // The move wrappers differ only in the axis index, 0 to 2 for x to z, and in the last flag,
    // which is false for world space and true for local.
    return Missing(object.get(), "Move") ? Tween{} : MoveTo(object.get(), to, duration, false);
}
Tween Tweens::MoveX(TweenTarget<SceneObject> object, float to, float duration) {
    return Missing(object.get(), "MoveX") ? Tween{} : MoveAxis(object.get(), 0, to, duration, false);
}
Tween Tweens::MoveY(TweenTarget<SceneObject> object, float to, float duration) {
    return Missing(object.get(), "MoveY") ? Tween{} : MoveAxis(object.get(), 1, to, duration, false);
}
Tween Tweens::MoveZ(TweenTarget<SceneObject> object, float to, float duration) {
    return Missing(object.get(), "MoveZ") ? Tween{} : MoveAxis(object.get(), 2, to, duration, false);
}
Tween Tweens::LocalMove(TweenTarget<SceneObject> object, Vec3 to, float duration) {
    return Missing(object.get(), "LocalMove") ? Tween{} : MoveTo(object.get(), to, duration, true);
}
Tween Tweens::LocalMoveX(TweenTarget<SceneObject> object, float to, float duration) {
    return Missing(object.get(), "LocalMoveX") ? Tween{} : MoveAxis(object.get(), 0, to, duration, true);
}
Tween Tweens::LocalMoveY(TweenTarget<SceneObject> object, float to, float duration) {
    return Missing(object.get(), "LocalMoveY") ? Tween{} : MoveAxis(object.get(), 1, to, duration, true);
}
Tween Tweens::LocalMoveZ(TweenTarget<SceneObject> object, float to, float duration) {
    return Missing(object.get(), "LocalMoveZ") ? Tween{} : MoveAxis(object.get(), 2, to, duration, true);
}

// z is a world angle in degrees; the parents' angles are subtracted at each write, so a turning
// parent does not change the final heading.
Tween Tweens::Rotate(TweenTarget<SceneObject> object, float z, float duration, RotateMode mode) {
    return Missing(object.get(), "Rotate") ? Tween{} : RotateTo(object.get(), z, duration, mode, false);
}
Tween Tweens::LocalRotate(TweenTarget<SceneObject> object, float z, float duration, RotateMode mode) {
    return Missing(object.get(), "LocalRotate") ? Tween{} : RotateTo(object.get(), z, duration, mode, true);
}

// The value is the object's own local scale; the parents' scales still multiply it on screen.
Tween Tweens::Scale(TweenTarget<SceneObject> object, Vec3 to, float duration) {
    SceneObject* o = object.get();
    if (Missing(o, "Scale")) return {};
    Transform* t = &o->transform();
    return MakeValue(
        o, duration, {to.x, to.y, to.z},
        [t](float* v) {
            Vec3 s = t->localScale();
            v[0] = s.x, v[1] = s.y, v[2] = s.z;
        },
        [t](const float* v) {
            t->SetLocalScale({v[0], v[1], v[2]});
        });
}
Tween Tweens::Scale(TweenTarget<SceneObject> object, float to, float duration) {
    return Scale(object, Vec3{to, to, to}, duration);
}
Tween Tweens::ScaleX(TweenTarget<SceneObject> object, float to, float duration) {
    return Missing(object.get(), "ScaleX") ? Tween{} : ScaleAxis(object.get(), 0, to, duration);
}
Tween Tweens::ScaleY(TweenTarget<SceneObject> object, float to, float duration) {
    return Missing(object.get(), "ScaleY") ? Tween{} : ScaleAxis(object.get(), 1, to, duration);
}
Tween Tweens::ScaleZ(TweenTarget<SceneObject> object, float to, float duration) {
    return Missing(object.get(), "ScaleZ") ? Tween{} : ScaleAxis(object.get(), 2, to, duration);
}

Tween Tweens::ShakePosition(TweenTarget<SceneObject> object, float duration, float strength, int vibrato,
                            float randomness, bool snapping, bool fade_out) {
    // A single strength shakes x and y only; z gets 0 so a sprite keeps its depth.
    return ShakePosition(object, duration, Vec3{strength, strength, 0}, vibrato, randomness, snapping,
                         fade_out);
}
// With fade_out each waypoint is weaker than the one before: over 5 segments the strengths are
// 0.8, 0.6, 0.4 and 0.2, and the last returns to the start.
Tween Tweens::ShakePosition(TweenTarget<SceneObject> object, float duration, Vec3 strength, int vibrato,
                            float randomness, bool snapping, bool fade_out) {
    if (Missing(object.get(), "ShakePosition")) return {};
    return LocalOffsetTween(Kind::Shake, object.get(), duration, strength, vibrato, randomness, snapping,
                            fade_out);
}
// Swings out along `punch` and back past the start by the `elasticity` share, limited to 0 to 1.
// With 4 segments and 0.5 the offsets are 1, -0.33, 0.33 and 0 times the punch.
Tween Tweens::PunchPosition(TweenTarget<SceneObject> object, Vec3 punch, float duration, int vibrato,
                            float elasticity) {
    if (Missing(object.get(), "PunchPosition")) return {};
    return LocalOffsetTween(Kind::Punch, object.get(), duration, punch, vibrato, elasticity, false, true);
}

// ---- sprites, UI, audio ----

Tween Tweens::Tint(TweenTarget<SpriteRenderer> renderer, Color to, float duration) {
    // The tween is bound to the component, not to its scene object. Killing by the object alone
    // misses it; KillTargetAndComponents finds it.
    SpriteRenderer* r = renderer.get();
    return Missing(r, "Tint") ? Tween{} : ColorTo(r, &r->color, to, duration);
}
Tween Tweens::Fade(TweenTarget<SpriteRenderer> renderer, float alpha, float duration) {
    SpriteRenderer* r = renderer.get();
    // Only the alpha is animated, so other code may change the colour meanwhile. A Tint on the
    // same renderer writes alpha too and would compete.
    return Missing(r, "Fade") ? Tween{} : FloatTo(r, &r->color.a, alpha, duration);
}
Tween Tweens::Resize(TweenTarget<SpriteRenderer> renderer, Vec2 to, float duration) {
    SpriteRenderer* r = renderer.get();
    return Missing(r, "Resize") ? Tween{} : Vec2To(r, &r->size, to, duration);
}
Tween Tweens::Tint(TweenTarget<Image> image, Color to, float duration) {
    Image* i = image.get();
    return Missing(i, "Tint") ? Tween{} : ColorTo(i, &i->color, to, duration);
}
Tween Tweens::Fade(TweenTarget<Image> image, float alpha, float duration) {
    Image* i = image.get();
    return Missing(i, "Fade") ? Tween{} : FloatTo(i, &i->color.a, alpha, duration);
}
Tween Tweens::Fade(TweenTarget<CanvasGroup> group, float alpha, float duration) {
    CanvasGroup* g = group.get();
    return Missing(g, "Fade") ? Tween{} : FloatTo(g, &g->alpha, alpha, duration);
}
Tween Tweens::FadeVolume(TweenTarget<AudioSource> source, float volume, float duration) {
    AudioSource* s = source.get();
    // Only the volume changes; a source faded to 0 is not stopped here, so stopping it is a job
    // for OnComplete.
    return Missing(s, "FadeVolume") ? Tween{} : FloatTo(s, &s->volume, volume, duration);
}

Tween Tweens::AnchorMove(TweenTarget<RectTransform> rect, Vec2 to, float duration) {
    RectTransform* r = rect.get();
    return Missing(r, "AnchorMove") ? Tween{} : Vec2To(r, &r->anchoredPosition, to, duration);
}
Tween Tweens::AnchorMoveX(TweenTarget<RectTransform> rect, float to, float duration) {
    RectTransform* r = rect.get();
    return Missing(r, "AnchorMoveX") ? Tween{} : FloatTo(r, &r->anchoredPosition.x, to, duration);
}
Tween Tweens::AnchorMoveY(TweenTarget<RectTransform> rect, float to, float duration) {
    RectTransform* r = rect.get();
    return Missing(r, "AnchorMoveY") ? Tween{} : FloatTo(r, &r->anchoredPosition.y, to, duration);
}

// ---- any value ----

namespace {
// Checked before a node is built, since calling an empty std::function throws, and that would
// happen only later, inside the manager's pass.
bool Unusable(bool has_get, bool has_set) {
    if (has_get && has_set) return false;
    Log::Error("Tweens::To: a getter and a setter are both needed");
    return true;
}
}  // namespace

// The target only decides how long the tween lives and may be null. Then nothing ties it to an
// object, so whatever the getter and setter capture must outlive the tween, unless SetLink binds
// it to an owner.
Tween Tweens::To(TweenTarget<Object> target, std::function<float()> get, std::function<void(float)> set,
                 float to, float duration) {
    if (Unusable(bool(get), bool(set))) return {};
    return MakeValue(
        target.get(), duration, {to}, [g = std::move(get)](float* v) { v[0] = g(); },
        [s = std::move(set)](const float* v) { s(v[0]); });
}
Tween Tweens::To(TweenTarget<Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                 Vec2 to, float duration) {
    if (Unusable(bool(get), bool(set))) return {};
    return MakeValue(
        target.get(), duration, {to.x, to.y},
        [g = std::move(get)](float* v) {
            Vec2 x = g();
            v[0] = x.x, v[1] = x.y;
        },
        [s = std::move(set)](const float* v) {
            s(Vec2{v[0], v[1]});
        });
}
Tween Tweens::To(TweenTarget<Object> target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                 Vec3 to, float duration) {
    if (Unusable(bool(get), bool(set))) return {};
    return MakeValue(
        target.get(), duration, {to.x, to.y, to.z},
        [g = std::move(get)](float* v) {
            Vec3 x = g();
            v[0] = x.x, v[1] = x.y, v[2] = x.z;
        },
        [s = std::move(set)](const float* v) {
            s(Vec3{v[0], v[1], v[2]});
        });
}
// Four floats is the most a node can hold. The channels, alpha included, are blended by one shared
// progress.
Tween Tweens::To(TweenTarget<Object> target, std::function<Color()> get, std::function<void(Color)> set,
                 Color to, float duration) {
    if (Unusable(bool(get), bool(set))) return {};
    return MakeValue(
        target.get(), duration, {to.r, to.g, to.b, to.a},
        [g = std::move(get)](float* v) {
            Color c = g();
            v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
        },
        [s = std::move(set)](const float* v) {
            s(Color{v[0], v[1], v[2], v[3]});
        });
}

// ---- timelines and calls ----

TweenSequence Tweens::Sequence() {
    // The duration starts at 0 and grows as items are added. Without a delay the sequence starts
    // in the manager's next pass and then takes no more items, so build it right after creating
    // it.
    auto n = NewNode(Kind::Sequence, nullptr, 0);
    std::weak_ptr<TweenNode> handle = n;
    Manager().Add(std::move(n));
    return TweenSequence(std::move(handle));
}

// The wait is the node's duration and the action its OnComplete. Killing with complete set
// therefore runs the action at once, killing without it drops the action, and setting OnComplete
// on the returned handle replaces it.
Tween Tweens::DelayedCall(float seconds, std::function<void()> action, bool ignore_time_scale) {
    auto n = NewNode(Kind::Call, nullptr, seconds);
    n->on_complete = std::move(action);
    n->ignore_time_scale = ignore_time_scale;
    return Manager().Add(std::move(n));
}

// ---- control ----

int Tweens::KillTarget(TweenTarget<Object> target, bool complete) {
    // A missing object has nothing to kill, so this returns 0 and logs no error, unlike the calls
    // that create tweens.
    return target.get() ? Manager().KillTarget(*target.get(), complete) : 0;
}
int Tweens::KillTargetAndComponents(TweenTarget<SceneObject> object, bool complete) {
    // Also reaches tweens bound to the object's components, such as a Tint on its renderer, but
    // not those of child objects.
    return object.get() ? Manager().KillTargetAndComponents(*object.get(), complete) : 0;
}
int Tweens::KillAll(bool complete) {
    // A sequence counts as one, whatever it contains. With complete set, tweens jump to their ends
    // and fire callbacks; new tweens added by those callbacks are left running.
    return Manager().KillAll(complete);
}
bool Tweens::IsTweening(TweenTarget<Object> target) {
    return target.get() && Manager().IsTweening(*target.get());
}
int Tweens::ActiveCount() {
    // Dead tweens not yet removed and those whose objects are being destroyed are left out of the
    // count.
    return Manager().ActiveCount();
}

}  // namespace engine
