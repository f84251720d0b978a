#pragma once
// One tween, delayed call or sequence as the tween manager runs it. Private to
// the engine: scripts hold Tween handles, which are weak references to these.
//
// Times: `time` counts from creation and includes the delay; "elapsed" is the
// time since the start (after the delay), from 0 to Total().
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {

struct TweenNode : std::enable_shared_from_this<TweenNode> {
    enum class Kind : uint8_t {
        Call,      // no value: delayed calls and empty stretches
        Value,     // 1 to 4 floats read and written through get / set
        Shake,     // random offsets around the start position
        Punch,     // a damped swing along a vector and back
        Sequence,  // a timeline of items
    };
    // Whether a bound object is a scene object, a component or something else,
    // so the liveness check can walk the scene tree without a dynamic_cast.
    enum class Bound : uint8_t { None, Object, SceneObject, Component };

    using Getter = std::function<void(float* out)>;
    using Setter = std::function<void(const float* value)>;

    struct Item {
        std::shared_ptr<TweenNode> node;  // null for a callback
        std::function<void()> callback;
        double at = 0, end = 0;
        enum class State : uint8_t { Before, Running, Done } state = State::Before;
    };

    static constexpr double kEpsilon = 1e-6;
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    Kind kind = Kind::Call;

    // ---- binding ----
    Ref<Object> target, link;
    const Object* target_id = nullptr;  // identity for KillTarget; compare only
    const Object* link_id = nullptr;
    Bound target_bound = Bound::None, link_bound = Bound::None;

    // ---- settings ----
    float duration = 0, delay = 0;
    int loops = 1;
    LoopType loop_type = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshoot = DefaultOvershoot(kDefaultEase);
    bool ignore_time_scale = false;
    bool relative = false;
    bool snapping = false;
    bool shortest_angle = false;  // component 0 is an angle in degrees

    // ---- run state ----
    long created_frame = 0;
    double time = 0;
    bool started = false;
    bool dead = false;
    bool busy = false;  // inside its own advance or completion (callbacks may re-enter)
    bool complete_requested = false;
    bool in_sequence = false;
    std::weak_ptr<TweenNode> parent;

    // ---- value ----
    int components = 0;
    float from[4] = {}, to[4] = {};
    Getter get;
    Setter set;

    // ---- shake and punch ----
    Vec3 amount{};
    int vibrato = 10;
    float spread = 90;  // shake: randomness in degrees; punch: elasticity
    bool fade_out = true;
    std::vector<Vec3> points;

    // ---- sequence ----
    std::vector<Item> items;
    double last_place = 0;  // where the last tween was put, for Join
    double position = 0;    // timeline position within the current loop
    int loop = 0;

    std::function<void()> on_start, on_complete, on_update;

    void Bind(Object* object, bool as_link);
    // The bound objects exist and none of them, nor a parent, is being destroyed.
    bool Alive() const;
    bool Stopped() const { return dead || complete_requested; }
    double Total() const;

    // Top-level tweens: one frame's advance, and a jump to the end.
    void Advance(double step);
    void Complete();

    // Reads the start values and fires OnStart.
    void Begin();
    // Puts the tween in its state at `elapsed`. `root` is the top-level tween
    // whose callbacks may stop everything.
    void Goto(double elapsed, TweenNode& root);

private:
    // Which loop `elapsed` falls in, and the time into that loop.
    void Locate(double elapsed, int& k, double& local) const;
    float Progress(double elapsed) const;
    void ApplyValue(float p);
    void ApplyOffset(float p);
    void BuildShake();
    void BuildPunch();
    void SequenceGoto(double elapsed, TweenNode& root);
    void Pass(double t, TweenNode& root);
    void Forward(double t, TweenNode& root);
    void Backward(double t, TweenNode& root);
    void Finish();
};

}  // namespace engine
