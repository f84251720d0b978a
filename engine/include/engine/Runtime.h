#pragma once
// The runtime: owns the scene tree and the clocks and runs frames. One frame:
//   1. clocks advance
//   2. input: queued taps and keys reach their targets
//   3. fixed steps (0.02 s each, as many as the frame covers, at most
//      kMaxFixedStepsPerFrame): FixedUpdate, then physics and its contact calls
//   4. Start for components that have not started, then Update
//   5. timed sequences resume; tweens, delayed calls and animators advance
//   6. LateUpdate
//   7. end of frame: destroyed objects go, a requested scene loads, audio advances
// Subsystems (tweens, animation, physics, input, audio) hook into these phases.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/SceneObject.h"

namespace engine {

class Subsystem {
public:
    virtual ~Subsystem() = default;
    // Lower runs first within a phase.
    virtual int Order() const { return 0; }
    virtual void InputPhase() {}
    virtual void FixedStep(float dt) {}
    virtual void AfterUpdate() {}
    virtual void EndOfFrame() {}
    // The object is about to go (its components have had OnDisable/OnDestroy).
    virtual void OnObjectDestroyed(SceneObject& object) {}
    // The object and its subtree stopped being active in the hierarchy.
    virtual void OnObjectDeactivated(SceneObject& object) {}
    // A scene load dropped the scene's objects (those kept across loads stay).
    virtual void OnSceneCleared() {}
};

class Runtime {
public:
    struct Options {
        float frame_time = 1.0f / 60.0f;  // headless frame length in seconds
    };
    // A frame runs at most this many fixed steps; the time beyond them is
    // dropped, so a stalled window (or a debugger pause) cannot spin.
    static constexpr int kMaxFixedStepsPerFrame = 8;
    Runtime();
    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this process (the most recently created one that lives).
    static Runtime& Current();
    static bool Exists();

    // Runs one frame. `real_dt` < 0 uses the fixed headless frame time.
    void Step(float real_dt = -1.0f);
    void RunFrames(int n);
    // Runs frames until `seconds` of game time have passed. Frames in which
    // game time stands still (time scale 0) count by real time instead, so a
    // paused game does not hang the call.
    void RunFor(float seconds);

    SceneObject& SceneRoot() { return *root_; }
    float frameTime() const { return options_.frame_time; }
    void SetFrameTime(float t) { options_.frame_time = t; }

    // The subsystem of type T, created on first use.
    template <class T>
    T& Get() {
        auto it = subsystems_.find(typeid(T));
        if (it != subsystems_.end()) return static_cast<T&>(*it->second);
        return static_cast<T&>(AddSubsystem(typeid(T), std::make_unique<T>()));
    }
    template <class T>
    T* Find() {
        auto it = subsystems_.find(typeid(T));
        return it == subsystems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Runs `action` at the end of this frame (after destruction).
    void AtEndOfFrame(std::function<void()> action);

    // ---- used by the engine itself ----
    struct Clock {
        float delta = 0, unscaled_delta = 0, scale = 1;
        double time = 0, unscaled_time = 0, fixed_accumulator = 0, fixed_time = 0;
        long frame = 0;
        bool in_fixed = false;
    };
    Clock& clock() { return clock_; }
    void RegisterComponent(Component* c);
    void QueueStart(Component* c);
    void MarkDestroy(Object* o);
    // Destroys the object once `delay` seconds of game time have passed.
    void ScheduleDestroy(Ref<SceneObject> o, float delay);
    void DestroyNow(SceneObject* o);
    void DestroyNow(Component* c);
    void NotifyDeactivated(SceneObject& o);
    CoroutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(CoroutineId id);
    void StopRoutinesOf(const Component& owner);
    void StopRoutinesOf(const SceneObject& object);
    size_t RunningRoutines() const;
    std::vector<Component*> LiveComponents() const;
    // Drops every object not kept across scene loads (a scene change).
    void ClearScene();

private:
    Subsystem& AddSubsystem(std::type_index type, std::unique_ptr<Subsystem> s);
    void RunFixed();
    void RunStarts();
    void RunUpdates(void (Component::*fn)());
    void RunRoutines();
    void ProcessDestroys();
    void Teardown(SceneObject& o);
    bool Resume(struct RoutineSlot& slot);
    void RunRoutinesCleanup();

    Options options_;
    Clock clock_;
    std::unique_ptr<SceneObject> root_;
    std::unordered_map<std::type_index, std::unique_ptr<Subsystem>> subsystems_;
    std::vector<Subsystem*> ordered_;
    // Entries of destroyed components are nulled, not erased, so that a walk
    // over these lists survives a destruction; the next frame compacts them.
    std::vector<Component*> components_;
    std::vector<Component*> start_queue_;
    std::vector<std::shared_ptr<Object*>> destroy_queue_;  // tokens: a queued child may go with its parent
    std::vector<std::function<void()>> end_of_frame_;
    std::vector<std::pair<Ref<SceneObject>, double>> timed_destroys_;
    struct RoutineTable;
    std::unique_ptr<RoutineTable> routines_;
    bool dead_components_ = false;
    // Walks of the tree under way: teardowns and changes of activity. A
    // DestroyNow asked meanwhile is queued, since the walk holds the objects.
    int walks_ = 0;
    friend class SceneObject;
};

}  // namespace engine
