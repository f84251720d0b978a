// Timed sequences: waits on game and real time, nesting, and stopping with
// their object.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

using namespace engine;

namespace {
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
    rt.RunFor(0.9f);
    EXPECT_EQ(h->log.back(), "frame");
    rt.RunFor(0.2f);
    EXPECT_EQ(h->log.back(), "inner-start");
    rt.RunFor(0.5f);
    EXPECT_EQ(h->log.back(), "after-inner");
    Time::SetTimeScale(0);  // real-time waits go on when the game is paused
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
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(rt.RunningRoutines(), 0u);
}
