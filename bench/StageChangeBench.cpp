// The cost of the game loop's heaviest routine moment and of its idle frame,
// on the real main scene (HUD, audio manager, stage table):
//   BM_FadedStageChange  one faded change from a stage of about 60 objects to
//                        another: every frame of the fade, the old stage
//                        destroyed, the step with its countdowns and quick
//                        save, the HUD's step update, the new stage laid out.
//   BM_FrameAtRest       one frame of the main scene with a stage standing.
// Targets: a whole faded change under 1 ms of processing, a frame at rest
// under 50 µs (Release build).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "FreshGame.h"
#include "GameBoot.h"
#include "StageTemplateManager.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Value.h"
#include "murk_b/Config.h"
#include "murk_b/GameController.h"
#include "murk_b/StageId.h"
#include "murk_b/UserProfile.h"

namespace {

using namespace Quenmark::Murkhold;

// Two stage ids no stage of the game uses, for the benchmark's stages.
constexpr int kStageA = 89;
constexpr int kStageB = 90;
constexpr int kExtraProps = 36;

// The capsule rooftop (the largest rooftop stage) with extra props, about 60
// objects: sprites, and every fourth prop a tap target.
engine::TemplateRef LargeStage(const std::string& name) {
    engine::TemplateRef base = engine::Template::Load("murkhold/stages/033_Rooftop_1_ex");
    auto t = std::make_shared<engine::Template>(*base);
    t->path = "bench/" + name;
    engine::Value* children = nullptr;
    for (auto& [key, value] : t->root.map)
        if (key == "children") children = &value;
    for (int i = 0; i < kExtraProps; ++i) {
        std::string yaml =
            "name: Prop" + std::to_string(i) + "\nposition: [" + std::to_string(-150 + (i % 6) * 60) + ", " +
            std::to_string(-250 + (i / 6) * 80) +
            "]\ncomponents:\n  - type: SpriteRenderer\n    sprite: murkhold/sprite/stage/rf/stone\n"
            "    sortingOrder: 2\n";
        if (i % 4 == 0)
            yaml += "  - type: BoxCollider2D\n  - type: TapTarget\n    onTap: OnClickBrokenLever\n";
        engine::Value prop;
        std::string error;
        engine::Value::ParseYaml(yaml, t->path, prop, error);
        children->list.push_back(std::move(prop));
    }
    return t;
}

int CountObjects(const engine::SceneObject& o) {
    int n = 1;
    for (const auto& c : o.children()) n += CountObjects(*c);
    return n;
}

// The main scene running a game under way on one of the two large stages.
struct MainScene {
    engine::Runtime rt;

    MainScene() {
        BootFreshGame();
        engine::SceneManager::LoadScene(Config::MAIN_SCENE_ID);
        UserProfile::Instance().user_status.step_count = 1;
        UserProfile::Instance().user_status.current_stage_id = StageId::ROOFTOP_START;
        rt.RunFrames(3);
        StageTemplateManager::Instance->pfObject[kStageA] = LargeStage("large_a");
        StageTemplateManager::Instance->pfObject[kStageB] = LargeStage("large_b");
        GameController::Instance->ChangeStageImmediately(kStageA);
        rt.RunFrames(3);
    }

    // One faded change, run to the frame in which its veil goes.
    int Change(int stage_id) {
        GameController* gc = GameController::Instance.get();
        gc->ChangeStage(stage_id);
        int frames = 0;
        while (gc->is_scene_transition) {
            rt.Step();
            ++frames;
        }
        return frames;
    }
};

void BM_FadedStageChange(benchmark::State& state) {
    MainScene scene;
    int next = kStageB;
    int frames = 0;
    for (auto _ : state) {
        frames = scene.Change(next);
        next = next == kStageA ? kStageB : kStageA;
        // Quick-save snapshots stay at their cap of eleven; the step count
        // grows, as in play.
    }
    engine::SceneObject* stage = engine::FindWithTag("stage");
    state.counters["frames"] = frames;
    state.counters["objects"] = stage ? CountObjects(*stage) : 0;
}
BENCHMARK(BM_FadedStageChange)->Unit(benchmark::kMicrosecond);

void BM_FrameAtRest(benchmark::State& state) {
    MainScene scene;
    for (auto _ : state) scene.rt.Step();
}
BENCHMARK(BM_FrameAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
