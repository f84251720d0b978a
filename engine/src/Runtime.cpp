#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
std::once_flag g_engine_types;

// Every runtime alive, oldest first: when the current one goes, the newest
// that still lives takes over, whatever order they go in.
std::vector<Runtime*>& Live() {
    static std::vector<Runtime*> live;
    return live;
}
}  // namespace

struct RoutineSlot {
    CoroutineId id = 0;
    Component* owner = nullptr;
    Ref<Component> owner_ref;
    Routine::Handle root;
    bool running = false;
    bool cancelled = false;
};

struct Runtime::RoutineTable {
    std::vector<std::unique_ptr<RoutineSlot>> slots;
    CoroutineId next_id = 1;
    // True while the runtime walks the slots testing their waits: a wait's
    // condition may stop sequences, whose frames must outlive the walk.
    bool walking = false;
};

Runtime::Runtime() : Runtime(Options{}) {}

Runtime::Runtime(Options options) : options_(options), routines_(std::make_unique<RoutineTable>()) {
    std::call_once(g_engine_types, [] { RegisterEngineComponents(ComponentRegistry::Instance()); });
    Live().push_back(this);
    g_current = this;
    root_.reset(new SceneObject("<scene>"));
    root_->active_in_hierarchy_ = true;
    root_->awoken_ = true;
}

Runtime::~Runtime() {
    Runtime* saved = g_current;
    g_current = this;
    // The scene goes first, with its callbacks, while every subsystem still
    // exists. Nothing wakes any more: what an OnDestroy creates goes along
    // without callbacks of its own.
    root_->torn_down_ = true;
    for (auto& child : root_->children_) child->destroying_ = true;
    ++walks_;
    for (size_t i = 0; i < root_->children_.size(); ++i) Teardown(*root_->children_[i]);
    --walks_;
    for (auto& s : routines_->slots) s->cancelled = true;
    routines_->walking = false;
    RunRoutinesCleanup();
    routines_->slots.clear();
    root_->children_.clear();
    components_.clear();
    ordered_.clear();
    subsystems_.clear();
    root_.reset();
    auto& live = Live();
    std::erase(live, this);
    if (saved != this && std::find(live.begin(), live.end(), saved) != live.end())
        g_current = saved;
    else
        g_current = live.empty() ? nullptr : live.back();
}

Runtime& Runtime::Current() {
    if (!g_current) {
        // Engine code reached outside a running game: give it a runtime rather
        // than crash (tools and early start-up code).
        static Runtime fallback;
        return fallback;
    }
    return *g_current;
}

bool Runtime::Exists() {
    return g_current != nullptr;
}

Subsystem& Runtime::AddSubsystem(std::type_index type, std::unique_ptr<Subsystem> s) {
    Subsystem& ref = *s;
    subsystems_.emplace(type, std::move(s));
    ordered_.push_back(&ref);
    std::stable_sort(ordered_.begin(), ordered_.end(),
                     [](Subsystem* a, Subsystem* b) { return a->Order() < b->Order(); });
    return ref;
}

void Runtime::AtEndOfFrame(std::function<void()> action) {
    end_of_frame_.push_back(std::move(action));
}

void Runtime::RegisterComponent(Component* c) {
    components_.push_back(c);
}

void Runtime::QueueStart(Component* c) {
    if (c->started_ || c->start_queued_) return;
    c->start_queued_ = true;
    start_queue_.push_back(c);
}

void Runtime::MarkDestroy(Object* o) {
    if (o->destroying_) return;
    o->destroying_ = true;
    destroy_queue_.push_back(o->Token());
}

void Runtime::ScheduleDestroy(Ref<SceneObject> o, float delay) {
    timed_destroys_.emplace_back(std::move(o), clock_.time + delay);
}

// Subsystems may be created while a phase runs (a tween made in a tap handler),
// and the list is kept sorted, so a phase walks a copy: a new one joins from
// its next phase, and none runs twice because a new one sorted before it.
// Subsystems only go with the runtime, so the copy never dangles.
#define MURKHOLD_EACH_SUBSYSTEM(call) \
    for (auto* s_ : std::vector<Subsystem*>(ordered_)) s_->call;

void Runtime::Step(float real_dt) {
    Runtime* saved = g_current;
    g_current = this;
    if (dead_components_) {
        std::erase(components_, nullptr);
        dead_components_ = false;
    }
    // A negative frame time means the headless one; so does a reading that is
    // not a finite number, which would poison every clock for good.
    float dt = real_dt >= 0 && std::isfinite(real_dt) ? real_dt : options_.frame_time;
    clock_.unscaled_delta = dt;
    clock_.delta = dt * clock_.scale;
    clock_.time += clock_.delta;
    clock_.unscaled_time += dt;
    ++clock_.frame;

    MURKHOLD_EACH_SUBSYSTEM(InputPhase());
    RunFixed();
    RunStarts();
    RunUpdates(&Component::Update);
    RunRoutines();
    MURKHOLD_EACH_SUBSYSTEM(AfterUpdate());
    RunUpdates(&Component::LateUpdate);

    for (size_t i = 0; i < timed_destroys_.size();) {
        auto& [ref, at] = timed_destroys_[i];
        if (!ref) {
            timed_destroys_.erase(timed_destroys_.begin() + i);
        } else if (clock_.time + 1e-9 >= at) {
            Destroy(ref.get());
            timed_destroys_.erase(timed_destroys_.begin() + i);
        } else {
            ++i;
        }
    }
    ProcessDestroys();
    if (!end_of_frame_.empty()) {
        auto actions = std::move(end_of_frame_);
        end_of_frame_.clear();
        for (auto& a : actions) a();
    }
    MURKHOLD_EACH_SUBSYSTEM(EndOfFrame());
    SceneManager::ProcessPending();
    ProcessDestroys();
    g_current = saved;
}

void Runtime::RunFrames(int n) {
    for (int i = 0; i < n; ++i) Step();
}

void Runtime::RunFor(float seconds) {
    if (!(options_.frame_time > 0)) {
        Log::Error("RunFor: the frame time is not positive; no frame runs");
        return;
    }
    double until = clock_.time + seconds - 1e-6;
    double paused = 0;  // real time of the frames in which game time stood still
    while (clock_.time < until && paused < seconds - 1e-6) {
        Step();
        if (clock_.delta <= 0) paused += clock_.unscaled_delta;
    }
}

void Runtime::RunFixed() {
    const double fixed = Time::kFixedDeltaTime;
    clock_.fixed_accumulator += clock_.delta;
    int steps = 0;
    while (clock_.fixed_accumulator >= fixed - 1e-7) {
        if (steps == kMaxFixedStepsPerFrame) {
            // The whole steps beyond the cap are dropped; the fixed clock moves
            // past them with game time, so it does not fall behind for good.
            double dropped = std::floor((clock_.fixed_accumulator + 1e-7) / fixed) * fixed;
            clock_.fixed_accumulator = std::max(0.0, clock_.fixed_accumulator - dropped);
            clock_.fixed_time += dropped;
            break;
        }
        ++steps;
        clock_.fixed_accumulator -= fixed;
        clock_.fixed_time += fixed;
        clock_.in_fixed = true;
        RunUpdates(&Component::FixedUpdate);
        MURKHOLD_EACH_SUBSYSTEM(FixedStep(static_cast<float>(fixed)));
        clock_.in_fixed = false;
    }
}

void Runtime::RunStarts() {
    // Start may create objects whose components start in the same pass.
    for (size_t i = 0; i < start_queue_.size(); ++i) {
        Component* c = start_queue_[i];
        if (!c) continue;  // destroyed meanwhile
        c->start_queued_ = false;
        if (c->started_ || c->destroying_ || !c->live_) continue;
        c->started_ = true;
        c->Start();
    }
    start_queue_.clear();
}

void Runtime::RunUpdates(void (Component::*fn)()) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->live_ || c->destroying_) continue;
        (c->*fn)();
    }
}

namespace {
Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

bool Ready(Routine::promise_type& p, const Runtime::Clock& clock) {
    switch (p.wait) {
        case WaitKind::None:
            return true;
        case WaitKind::Frame:
            return static_cast<double>(clock.frame) > p.wake_at;
        case WaitKind::Game:
            return clock.time + 1e-9 >= p.wake_at;
        case WaitKind::Real:
            return clock.unscaled_time + 1e-9 >= p.wake_at;
        case WaitKind::Until:
            return !p.until || p.until();
        case WaitKind::Child:
            return false;
    }
    return false;
}
}  // namespace

// Resumes the innermost sequence of a slot and keeps going while nested
// sequences start or finish. Returns false once the slot's sequence is over.
bool Runtime::Resume(RoutineSlot& slot) {
    slot.running = true;
    for (;;) {
        Routine::Handle leaf = Leaf(slot.root);
        leaf.promise().wait = WaitKind::None;
        leaf.resume();
        if (slot.cancelled) break;
        if (leaf.promise().finished) {
            // A failed sequence ends the ones awaiting it: their next steps
            // count on what it did not finish.
            if (leaf == slot.root || leaf.promise().failed) {
                slot.running = false;
                return false;
            }
            Routine::Handle parent = leaf.promise().parent;
            parent.promise().child = {};
            leaf.destroy();
            continue;  // the awaiting sequence goes on at once
        }
        if (leaf.promise().wait == WaitKind::Child) continue;  // a nested sequence starts now
        break;
    }
    slot.running = false;
    return !slot.cancelled;
}

namespace {
void DestroyChain(Routine::Handle root) {
    // Destroying a coroutine frame destroys its locals; nested sequences are
    // owned by handle, so each frame in the chain goes explicitly.
    std::vector<Routine::Handle> chain;
    for (Routine::Handle h = root; h; h = h.promise().child) chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}
}  // namespace

CoroutineId Runtime::StartRoutine(Component& owner, Routine routine) {
    auto slot = std::make_unique<RoutineSlot>();
    slot->id = routines_->next_id++;
    slot->owner = &owner;
    slot->owner_ref = Ref<Component>(&owner);
    slot->root = routine.Release();
    if (!slot->root) return 0;
    RoutineSlot* raw = slot.get();
    routines_->slots.push_back(std::move(slot));
    CoroutineId id = raw->id;
    // Runs at once up to its first wait, like a call. A sequence over at once
    // is freed with the other stopped ones.
    if (!Resume(*raw)) {
        raw->cancelled = true;
        RunRoutinesCleanup();
    }
    return id;
}

void Runtime::RunRoutines() {
    auto& slots = routines_->slots;
    // Slots only grow during the walk (cleanup waits for its end); sequences
    // started meanwhile have run up to their first wait already.
    routines_->walking = true;
    size_t n = slots.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineSlot& s = *slots[i];
        if (s.cancelled || !s.root) continue;
        if (!s.owner_ref) {
            s.cancelled = true;
            continue;
        }
        Routine::Handle leaf = Leaf(s.root);
        bool ready = false;
        try {
            ready = Ready(leaf.promise(), clock_);
        } catch (const std::exception& e) {
            Log::Error(std::string("timed sequence failed: ") + e.what());
            s.cancelled = true;
        } catch (...) {
            Log::Error("timed sequence failed");
            s.cancelled = true;
        }
        // A wait's condition may have stopped this very sequence.
        if (!ready || s.cancelled) continue;
        if (!Resume(s)) s.cancelled = true;
    }
    routines_->walking = false;
    RunRoutinesCleanup();
}

void Runtime::StopRoutine(CoroutineId id) {
    for (auto& s : routines_->slots)
        if (s->id == id) s->cancelled = true;
    RunRoutinesCleanup();
}

void Runtime::StopRoutinesOf(const Component& owner) {
    for (auto& s : routines_->slots)
        if (s->owner == &owner) s->cancelled = true;
    RunRoutinesCleanup();
}

void Runtime::StopRoutinesOf(const SceneObject& object) {
    for (auto& s : routines_->slots) {
        if (s->cancelled) continue;
        Component* c = s->owner_ref.get();
        if (!c) {
            s->cancelled = true;
            continue;
        }
        for (const SceneObject* o = &c->gameObject(); o; o = o->parent())
            if (o == &object) {
                s->cancelled = true;
                break;
            }
    }
    RunRoutinesCleanup();
}

// Frees the frames of stopped sequences. Never while one is running (its
// frame is on the stack; it is freed after it suspends) nor while the waits
// are being tested. The slots leave the table before their frames go: a
// frame's locals may start or stop sequences as they are destroyed.
void Runtime::RunRoutinesCleanup() {
    auto& t = *routines_;
    if (t.walking) return;
    for (const auto& s : t.slots)
        if (s->running) return;
    std::vector<std::unique_ptr<RoutineSlot>> doomed;
    for (auto& s : t.slots)
        if (s->cancelled) doomed.push_back(std::move(s));
    if (doomed.empty()) return;
    std::erase(t.slots, nullptr);
    for (auto& s : doomed)
        if (s->root) DestroyChain(s->root);
}

size_t Runtime::RunningRoutines() const {
    size_t n = 0;
    for (auto& s : routines_->slots)
        if (!s->cancelled && s->root) ++n;
    return n;
}

void Runtime::NotifyDeactivated(SceneObject& o) {
    StopRoutinesOf(o);
    MURKHOLD_EACH_SUBSYSTEM(OnObjectDeactivated(o));
}

std::vector<Component*> Runtime::LiveComponents() const {
    std::vector<Component*> out;
    for (Component* c : components_)
        if (c && c->live_ && !c->destroying_) out.push_back(c);
    return out;
}

// Delivers OnDisable to the live components of the subtree, then OnDestroy to
// every component ever awoken, parents before children, then tells the
// subsystems. The objects themselves are freed by the caller. The whole
// subtree is marked first: nothing created or added under it during these
// callbacks wakes, and nothing moves in or out of it. Components stay
// findable until every one has had its OnDestroy, so that a script can still
// reach its siblings and parents there.
void Runtime::Teardown(SceneObject& o) {
    std::vector<SceneObject*> order;
    std::vector<SceneObject*> stack{&o};
    while (!stack.empty()) {
        SceneObject* cur = stack.back();
        stack.pop_back();
        order.push_back(cur);
        cur->destroying_ = true;
        cur->torn_down_ = true;
        for (auto it = cur->children_.rbegin(); it != cur->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (SceneObject* cur : order)
        for (size_t i = 0; i < cur->components_.size(); ++i) {
            Component* c = cur->components_[i].get();
            if (c->live_) {
                c->live_ = false;
                c->OnDisable();
            }
        }
    for (SceneObject* cur : order)
        for (size_t i = 0; i < cur->components_.size(); ++i) {
            Component* c = cur->components_[i].get();
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            if (c->live_) {  // enabled again by an OnDisable
                c->live_ = false;
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
        }
    for (SceneObject* cur : order)
        for (auto& c : cur->components_) c->destroying_ = true;
    for (SceneObject* cur : order) {
        cur->active_in_hierarchy_ = false;
        StopRoutinesOf(*cur);
        MURKHOLD_EACH_SUBSYSTEM(OnObjectDestroyed(*cur));
    }
}

void Runtime::DestroyNow(SceneObject* o) {
    if (!o || o->IsSceneRoot() || o->torn_down_) return;  // torn down already: it goes with that teardown
    if (walks_ > 0) {
        // Asked from a callback of a walk over the tree, which holds the
        // objects: it goes after it, with the frame's other destructions.
        o->destroying_ = true;
        destroy_queue_.push_back(o->Token());
        return;
    }
    ++walks_;
    Teardown(*o);
    std::unordered_set<Component*> gone;
    std::vector<SceneObject*> stack{o};
    while (!stack.empty()) {
        SceneObject* cur = stack.back();
        stack.pop_back();
        if (!cur->torn_down_) {
            // Created under the dying tree by one of its callbacks: never woke.
            cur->destroying_ = cur->torn_down_ = true;
            MURKHOLD_EACH_SUBSYSTEM(OnObjectDestroyed(*cur));
        }
        for (auto& c : cur->components_) gone.insert(c.get());
        for (auto& ch : cur->children_) stack.push_back(ch.get());
    }
    for (Component*& c : components_)
        if (c && gone.count(c)) c = nullptr, dead_components_ = true;
    for (Component*& c : start_queue_)
        if (c && gone.count(c)) c = nullptr;
    SceneObject* parent = o->parent_;
    auto& s = parent->children_;
    auto it = std::find_if(s.begin(), s.end(), [o](auto& c) { return c.get() == o; });
    if (it != s.end()) {
        std::unique_ptr<SceneObject> doomed = std::move(*it);
        s.erase(it);
    }
    --walks_;
}

void Runtime::DestroyNow(Component* c) {
    if (!c || c->destroyed_) return;
    if (walks_ > 0 || c->owner_->torn_down_) {
        c->destroying_ = true;
        destroy_queue_.push_back(c->Token());
        return;
    }
    ++walks_;
    SceneObject* owner = c->owner_;
    c->destroying_ = true;
    c->destroyed_ = true;
    if (c->live_) {
        c->live_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    StopRoutinesOf(*c);
    for (Component*& e : components_)
        if (e == c) e = nullptr, dead_components_ = true;
    for (Component*& e : start_queue_)
        if (e == c) e = nullptr;
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
    }
    --walks_;
}

void Runtime::ProcessDestroys() {
    // Inside the callbacks of a walk the queue waits for the loop that runs
    // the walk, or for the end of the frame.
    if (walks_ > 0) return;
    // OnDestroy may destroy more; keep going until the queue is empty.
    while (!destroy_queue_.empty()) {
        auto queue = std::move(destroy_queue_);
        destroy_queue_.clear();
        for (auto& token : queue) {
            Object* o = *token;
            if (!o) continue;
            if (auto* so = dynamic_cast<SceneObject*>(o)) {
                // A child of an object destroyed in the same batch went with it.
                DestroyNow(so);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyNow(c);
            }
        }
    }
}

void Runtime::ClearScene() {
    std::vector<SceneObject*> doomed;
    for (auto& c : root_->children_)
        if (!c->keep_on_load_) doomed.push_back(c.get());
    for (SceneObject* o : doomed) MarkDestroy(o);
    ProcessDestroys();
    MURKHOLD_EACH_SUBSYSTEM(OnSceneCleared());
}

}  // namespace engine
