// One frame of a busy scene: about 300 objects with sprites, 30 running tweens,
// 10 timed sequences and 5 animators, stepped on the headless clock.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"

namespace {

// Builds the scene once, outside the timed loop, and then times single steps of it. The clip below
// drives the animated objects and calls back into their ticker by method name, while other objects
// run a tween or a waiting coroutine. The scene is never reset, so successive iterations measure
// different moments of the same running animations.
const char* kBlink = R"(
parameters: {go: trigger}
default: blink
states:
  blink:
    loop: true
    clip:
      length: 1.0
      curves:
        - {property: alpha, keys: [[0, 1], [0.5, 0.2], [1, 1]]}
        - {property: scale.x, keys: [[0, 1], [1, 1.5]]}
      events:
        - {time: 0.5, method: OnBlink}
)";

struct Ticker : engine::Component {
    int ticks = 0;
    void OnBlink() { ++ticks; }
    // Never finishes: each turn waits a quarter second, counts, then gives up one more frame, so a
    // sequence stays alive however long the benchmark runs.
    engine::Routine Loop() {
        for (;;) {
            co_await engine::Seconds{0.25f};
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
    // The bound name must match the method named by the clip's event.
    static void Reflect(engine::Binder& b) { b.method("OnBlink", &Ticker::OnBlink); }
};

struct BusyScene {
    engine::Runtime rt;
    BusyScene() {
        engine::Log::SetEcho(false);
        engine::ComponentRegistry::Instance().Register<Ticker>("BenchTicker");
        auto controller = std::make_shared<engine::AnimatorController>();
        std::vector<std::string> errors;
        if (!engine::AnimatorController::Parse(kBlink, "bench/blink", *controller, errors))
            for (const auto& e : errors) engine::Log::Error(e);
        engine::SceneObject* stage = engine::SceneObject::Create("stage");
        for (int i = 0; i < 300; ++i) {
            engine::SceneObject* o = engine::SceneObject::Create("o" + std::to_string(i), stage);
            // Kept inactive until its components are added and the animator has its controller;
            // the coroutine starts only after activation.
            o->SetActive(false);
            auto* sr = o->AddComponent<engine::SpriteRenderer>();
            sr->sortingOrder = i % 7;
            auto* ticker = o->AddComponent<Ticker>();
            if (i < 5) {
                auto* anim = o->AddComponent<engine::Animator>();
                anim->controller = controller;
            }
            o->SetActive(true);
            // The groups overlap: objects 0 to 4 have both animator and tween, 5 to 29 a tween, 30
            // to 39 a sequence. Object 7, for example, moves to (2, 1, 0).
            if (i < 30) {
                engine::Tweens::LocalMove(o, {float(i % 5), float(i % 3), 0}, 2.0f)
                    .SetLoops(-1, engine::LoopType::Yoyo);
            }
            if (i >= 30 && i < 40) ticker->StartCoroutine(ticker->Loop());
        }
        // Two frames run here so that the first ones after creation stay out of the measurement.
        rt.RunFrames(2);
    }
};

void BM_EngineFrame(benchmark::State& state) {
    BusyScene scene;
    for (auto _ : state) scene.rt.Step();
    state.SetLabel("300 objects, 30 tweens, 10 sequences, 5 animators");
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
