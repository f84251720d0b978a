// Timed sequences: waits on game and real time, nesting, and stopping with
// their object.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

using namespace engine;

namespace {
// Outer goes through each kind of wait in turn: a frame, game seconds, another routine and real
// seconds. Each stage is logged, so the last log entry tells which wait the sequence is held at.
struct Host : Component {
    std::vector<std::string> log;
    Routine Inner() {
        log.push_back("inner-start");
        co_await Seconds{0.5f};
        log.push_back("inner-end");
    }
    Routine Outer() {
        log.push_back("start");
        co_await NextFrame{};
        log.push_back("frame");
        co_await Seconds{1.0f};
        log.push_back("1s");
        co_await Inner();
        log.push_back("after-inner");
        co_await RealSeconds{0.25f};
        log.push_back("real");
    }
};
}  // namespace

TEST(Coroutine, RunsInOrderAndWaitsOnTheSimulatedClock) {
    Runtime rt;
    auto* h = SceneObject::Create("h")->AddComponent<Host>();
    h->StartCoroutine(h->Outer());
    EXPECT_EQ(h->log, (std::vector<std::string>{"start"})) << "runs at once up to its first wait";
    rt.Step();
    EXPECT_EQ(h->log.back(), "frame");
    // Just short of the 1 s wait; the next 0.2 s passes it, and Inner then begins in the same
    // resume that logged "1s".
    rt.RunFor(0.9f);
    EXPECT_EQ(h->log.back(), "frame");
    rt.RunFor(0.2f);
    EXPECT_EQ(h->log.back(), "inner-start");
    // Ends Inner's half second. Outer goes straight on in that resume, so "inner-end" is already
    // followed by "after-inner".
    rt.RunFor(0.5f);
    EXPECT_EQ(h->log.back(), "after-inner");
    Time::SetTimeScale(0);  // real-time waits go on when the game is paused
    // Sixteen frames of 1/60 s are about 0.27 s, enough for the 0.25 s real-time wait.
    rt.RunFrames(16);
    EXPECT_EQ(h->log.back(), "real");
    EXPECT_EQ(rt.RunningRoutines(), 0u);
}

TEST(Coroutine, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
    Runtime rt;
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    auto* ha = a->AddComponent<Host>();
    auto* hb = b->AddComponent<Host>();
    ha->StartCoroutine(ha->Outer());
    hb->StartCoroutine(hb->Outer());
    EXPECT_EQ(rt.RunningRoutines(), 2u);
    a->SetActive(false);
    Destroy(b);
    // Longer than all the game-time waits in Outer together, so a sequence that was still alive
    // would have logged more.
    rt.RunFor(3.0f);
    EXPECT_EQ(ha->log, (std::vector<std::string>{"start"}));
    EXPECT_EQ(rt.RunningRoutines(), 0u);
    a->SetActive(true);
    rt.RunFor(3.0f);
    EXPECT_EQ(ha->log.size(), 1u) << "a stopped sequence does not come back";
}

TEST(Coroutine, ASequenceMayDeactivateItsOwnObject) {
    struct SelfStopper : Component {
        int after = 0;
        Routine Run() {
            co_await NextFrame{};
            gameObject().SetActive(false);
            ++after;  // the frame is freed only once it suspends
            co_await NextFrame{};
            ++after;
        }
    };
    Runtime rt;
    auto* s = SceneObject::Create("s")->AddComponent<SelfStopper>();
    s->StartCoroutine(s->Run());
    rt.RunFrames(5);
    // The step that deactivates the object runs on to its next wait, which gives the 1. A 2 would
    // mean that it was resumed after being stopped.
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(rt.RunningRoutines(), 0u);
}

namespace {
// Counts the sequence frames alive: each frame holds one, so a frame that is
// never freed, or freed twice, shows in the count.
struct Alive {
    // Borrowed, so the counter has to outlive every frame that points to it.
    int* n;
    explicit Alive(int* count) : n(count) { ++*n; }
    ~Alive() { --*n; }
};

// Top awaits Mid and Mid awaits Leaf, each holding an Alive, so a chain waiting in Leaf counts 3.
struct Nest : Component {
    std::vector<std::string> log;
    int own_count = 0;
    int* alive = &own_count;  // may live outside, to outlast the component
    Routine Leaf() {
        Alive a(alive);
        log.push_back("leaf");
        co_await Seconds{1.0f};
        log.push_back("leaf-end");
    }
    Routine Mid() {
        Alive a(alive);
        log.push_back("mid");
        co_await Leaf();
        log.push_back("mid-end");
    }
    Routine Top() {
        Alive a(alive);
        log.push_back("top");
        co_await Mid();
        log.push_back("top-end");
    }
};
}  // namespace

TEST(Coroutine, NestedSequencesTwoDeepRunInPlaceAndFreeEveryFrame) {
    Runtime rt;
    auto* n = SceneObject::Create("n")->AddComponent<Nest>();
    n->StartCoroutine(n->Top());
    // One StartCoroutine call runs through both nested starts and returns only when Leaf reaches
    // its wait.
    EXPECT_EQ(n->log, (std::vector<std::string>{"top", "mid", "leaf"}));
    EXPECT_EQ(*n->alive, 3);
    rt.RunFor(1.1f);
    // Leaf's end resumes Mid and then Top, so the three endings are logged from the inside out.
    EXPECT_EQ(n->log, (std::vector<std::string>{"top", "mid", "leaf", "leaf-end", "mid-end", "top-end"}));
    EXPECT_EQ(*n->alive, 0);
    EXPECT_EQ(rt.RunningRoutines(), 0u);
}

TEST(Coroutine, StoppingTheOwnerWhileANestedChildRunsFreesTheWholeChain) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& parent, SceneObject& owner, Nest& n)> stop;
    } cases[] = {
        {"destroy the object", [](SceneObject&, SceneObject& o, Nest&) { Destroy(&o); }},
        {"destroy the parent", [](SceneObject& p, SceneObject&, Nest&) { Destroy(&p); }},
        {"destroy the component", [](SceneObject&, SceneObject&, Nest& n) { Destroy(&n); }},
        {"deactivate the object", [](SceneObject&, SceneObject& o, Nest&) { o.SetActive(false); }},
        {"deactivate the parent", [](SceneObject& p, SceneObject&, Nest&) { p.SetActive(false); }},
        {"deactivate and reactivate at once",
         [](SceneObject&, SceneObject& o, Nest&) {
             o.SetActive(false);
             o.SetActive(true);
         }},
        {"stop all from a handler", [](SceneObject&, SceneObject&, Nest& n) { n.StopAllCoroutines(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime rt;
        SceneObject* parent = SceneObject::Create("parent");
        SceneObject* owner = SceneObject::Create("owner", parent);
        auto* n = owner->AddComponent<Nest>();
        int alive = 0;
        // Some cases destroy the component along with its own_count, so the count is kept in a
        // local that can still be read afterwards.
        n->alive = &alive;
        // Tests false once the component is destroyed, so the log is read only in the cases where
        // n survives.
        Ref<Nest> ref(n);
        n->StartCoroutine(n->Top());
        rt.Step();
        c.stop(*parent, *owner, *n);
        // Leaf waits 1 s, so a chain that was not stopped would have logged "leaf-end" by now.
        rt.RunFor(2.0f);
        EXPECT_EQ(alive, 0) << "every frame of the chain is freed";
        if (ref) {
            EXPECT_EQ(ref->log, (std::vector<std::string>{"top", "mid", "leaf"})) << "it does not come back";
        }
        EXPECT_EQ(rt.RunningRoutines(), 0u);
    }
}

TEST(Coroutine, TheRuntimeGoingFreesRunningChains) {
    // Declared outside the block because the frames are freed as rt goes, and their guards still
    // write to it then.
    int alive = 0;
    {
        Runtime rt;
        for (const char* name : {"a", "b"}) {
            auto* n = SceneObject::Create(name)->AddComponent<Nest>();
            n->alive = &alive;
            n->StartCoroutine(n->Top());
        }
        rt.Step();
        // Two chains of three frames each.
        EXPECT_EQ(alive, 6);
    }
    EXPECT_EQ(alive, 0);
}

TEST(Coroutine, ASequenceStartedInsideAnotherRunsAtOnceOnItsOwn) {
    struct Starter : Component {
        std::vector<std::string> log;
        Routine B() {
            log.push_back("b1");
            co_await NextFrame{};
            log.push_back("b2");
        }
        Routine Child() {
            co_await NextFrame{};
            // B runs up to its first wait inside this call, which is why "b1" comes before "child"
            // in the log.
            StartCoroutine(B());  // from inside a nested sequence's resume
            log.push_back("child");
        }
        Routine A() {
            log.push_back("a1");
            co_await Child();
            log.push_back("a2");
            co_await NextFrame{};
            log.push_back("a3");
        }
    };
    Runtime rt;
    auto* s = SceneObject::Create("s")->AddComponent<Starter>();
    s->StartCoroutine(s->A());
    rt.Step();
    EXPECT_EQ(s->log, (std::vector<std::string>{"a1", "b1", "child", "a2"}));
    // A resumes before B, which was started later. B also had to wait for this step: it was not
    // resumed again in the one that started it.
    rt.Step();
    EXPECT_EQ(s->log, (std::vector<std::string>{"a1", "b1", "child", "a2", "a3", "b2"}));
    EXPECT_EQ(rt.RunningRoutines(), 0u);
}

TEST(Coroutine, StoppingTheRunningSequenceFromInsideEndsItAtItsNextWait) {
    struct SelfStop : Component {
        std::vector<std::string> log;
        CoroutineId id = 0;
        bool all = false;
        Routine Inner() {
            // This wait has to come before id is used: StartCoroutine returns only after the first
            // part has run, so id is still 0 until then.
            co_await NextFrame{};
            if (all)
                StopAllCoroutines();
            else
                StopCoroutine(id);
            // Stopping does not cut the running step short. This line is still logged, and the
            // sequence ends at the wait below, taking Run with it.
            log.push_back("rest of the step");
            co_await NextFrame{};
            log.push_back("never");
        }
        Routine Run() {
            co_await Inner();
            log.push_back("never either");
        }
    };
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "StopAllCoroutines" : "StopCoroutine");
        Runtime rt;
        auto* s = SceneObject::Create("s")->AddComponent<SelfStop>();
        s->all = all;
        s->id = s->StartCoroutine(s->Run());
        rt.RunFrames(4);
        EXPECT_EQ(s->log, (std::vector<std::string>{"rest of the step"}));
        EXPECT_EQ(rt.RunningRoutines(), 0u);
    }
}

TEST(Coroutine, AFailingSequenceIsLoggedAndEndsWithTheSequencesAwaitingIt) {
    struct Thrower : Component {
        std::vector<std::string> log;
        // With at_once the exception is thrown while StartCoroutine is still running, otherwise in
        // a later frame's resume. Both must end in the log and not reach the caller.
        Routine Bad(bool at_once) {
            if (!at_once) co_await NextFrame{};
            throw std::runtime_error("boom");
        }
        Routine Outer(bool at_once) {
            log.push_back("outer");
            co_await Bad(at_once);
            log.push_back("after the failure");
        }
        Routine BadWait() {
            co_await WaitUntil{[]() -> bool { throw std::runtime_error("bad condition"); }};
            log.push_back("after the bad condition");
        }
        // Started first and failing nowhere, it shows that the other sequences' exceptions do not
        // disturb it.
        Routine Steady() {
            co_await Seconds{0.1f};
            log.push_back("steady");
        }
    };
    Runtime rt;
    Log::Capture capture;
    auto* t = SceneObject::Create("t")->AddComponent<Thrower>();
    t->StartCoroutine(t->Steady());
    t->StartCoroutine(t->Outer(true));
    t->StartCoroutine(t->Outer(false));
    t->StartCoroutine(t->BadWait());
    EXPECT_NO_THROW(rt.RunFor(0.2f));
    EXPECT_EQ(t->log, (std::vector<std::string>{"outer", "outer", "steady"}));
    // One for each way Bad fails. Outer, which awaited it, ends without adding a message of its
    // own.
    EXPECT_EQ(capture.Count("timed sequence failed: boom"), 2);
    EXPECT_EQ(capture.Count("timed sequence failed: bad condition"), 1);
    EXPECT_EQ(rt.RunningRoutines(), 0u);
}

TEST(Coroutine, WaitUntilResumesInTheFrameItHoldsAndItsTestMayStopTheSequence) {
    struct Waiter : Component {
        std::vector<std::string> log;
        bool open = false;
        Component* other = nullptr;
        Routine Door() {
            co_await WaitUntil{[this] { return open; }};
            log.push_back("open");
        }
        // Waits far longer than the test runs, so once started it stays in the count of running
        // routines.
        Routine Other() { co_await Seconds{10.0f}; }
        // The condition itself deactivates the object, stops every sequence
        // or starts a new one, while the runtime is testing the conditions.
        Routine Condition(int what) {
            co_await WaitUntil{[this, what] {
                if (what == 0) gameObject().SetActive(false);
                if (what == 1) StopAllCoroutines();
                if (what == 2) other->StartCoroutine(Other());
                return true;
            }};
            log.push_back("after " + std::to_string(what));
        }
    };
    Runtime rt;
    auto* w = SceneObject::Create("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->Door());
    rt.RunFrames(2);
    EXPECT_TRUE(w->log.empty());
    w->open = true;
    rt.Step();
    EXPECT_EQ(w->log, (std::vector<std::string>{"open"}));

    for (int what : {0, 1, 2}) {
        SCOPED_TRACE(what);
        Runtime local;
        auto* a = SceneObject::Create("a")->AddComponent<Waiter>();
        // On a separate object, so the new sequence has a different owner from the one whose
        // condition is being tested.
        a->other = SceneObject::Create("b")->AddComponent<Waiter>();
        a->StartCoroutine(a->Condition(what));
        a->StartCoroutine(a->Door());
        local.RunFrames(2);
        // The condition returns true in all three cases, but for 0 and 1 the stop wins and the
        // line after the wait never runs.
        EXPECT_EQ(a->log, what == 2 ? std::vector<std::string>{"after 2"} : std::vector<std::string>{});
        // For 2, Condition itself has finished and two are left: Door, whose open stays false, and
        // Other, owned by b. For 0 and 1 Door was stopped as well.
        EXPECT_EQ(local.RunningRoutines(), what == 2 ? 2u : 0u);
    }
}

TEST(Coroutine, FreeingAStoppedSequenceMayStartAndStopOthers) {
    // A sequence keeps a guard whose destructor restores state: here it
    // starts a sequence elsewhere and stops a third, while the stopped
    // sequences are being freed.
    struct Ticker : Component {
        int ticks = 0;
        // Never returns, so it ends only when it is stopped or its owner goes.
        Routine Tick() {
            for (;;) {
                co_await NextFrame{};
                ++ticks;
            }
        }
    };
    struct Guard {
        Ticker* start;
        Ticker* stop;
        ~Guard() {
            start->StartCoroutine(start->Tick());
            stop->StopAllCoroutines();
        }
    };
    struct Guarded : Component {
        Ticker* start = nullptr;
        Ticker* stop = nullptr;
        Routine Run() {
            // Lives in the sequence's frame, so its destructor runs when the stopped frame is
            // freed, long before the 10 s wait would end.
            Guard g{start, stop};
            co_await Seconds{10.0f};
        }
    };
    Runtime rt;
    auto* g = SceneObject::Create("g")->AddComponent<Guarded>();
    g->start = SceneObject::Create("start")->AddComponent<Ticker>();
    g->stop = SceneObject::Create("stop")->AddComponent<Ticker>();
    g->StartCoroutine(g->Run());
    g->stop->StartCoroutine(g->stop->Tick());
    // Stops Run, and freeing it sets off the guard, which starts one ticker and stops the other
    // from within that cleanup.
    g->gameObject().SetActive(false);
    rt.RunFrames(3);
    // Three ticks in three frames: the sequence started by the guard was already waiting when the
    // first frame resumed its sequences. The other ticker was stopped before it could tick once,
    // which leaves one routine running.
    EXPECT_EQ(g->start->ticks, 3);
    EXPECT_EQ(g->stop->ticks, 0);
    EXPECT_EQ(rt.RunningRoutines(), 1u);
}
