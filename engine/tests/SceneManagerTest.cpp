// Scenes by index: a load swaps the scene at the end of the frame, keeps the
// objects marked to survive, and a background load reports its progress.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

using namespace engine;

namespace {
// Filled by SceneProbe::Awake and emptied by ProbedScenes, so a test can compare the whole map: a
// scene laid out twice shows 2, and one that was not laid out has no entry.
std::map<std::string, int> g_awakes;  // by object name

// Counts the scene objects that wake, and may ask for a scene as it goes.
struct SceneProbe : Component {
    // Any index from 0 up is requested in OnDestroy; -1 asks for nothing, so such a probe goes
    // quietly.
    int load_on_destroy = -1;
    void Awake() override { ++g_awakes[gameObject().name]; }
    void OnDestroy() override {
        if (load_on_destroy >= 0) SceneManager::LoadScene(load_on_destroy);
    }
    // The string is the key that ProbedScenes writes into its YAML, so the two spellings must stay
    // the same.
    static void Reflect(Binder& b) { b.field("load_on_destroy", &SceneProbe::load_on_destroy); }
};

class SceneManagerTest : public ::testing::Test {
protected:
    // The old root is saved before it is replaced, and the cache is cleared so that no template
    // read under another root is used here.
    void SetUp() override {
        saved_ = Resources::Root();
        Resources::SetRoot(std::string(MURKHOLD_TEST_DATA) + "/templates");
        Template::ClearCache();
        SceneManager::SetSceneTemplate(0, "murkhold/scenes/one");
        SceneManager::SetSceneTemplate(1, "murkhold/scenes/two");
    }
    // Runs while rt and its scene objects still live, since fixture members go after TearDown.
    // temp_ stays empty unless ProbedScenes ran, and then there is nothing to remove.
    void TearDown() override {
        Resources::SetRoot(saved_);
        Template::ClearCache();
        if (!temp_.empty()) std::filesystem::remove_all(temp_);
    }
    // Scenes 0, 1 and 2 from templates with a SceneProbe each; scene 0's asks
    // for `load_on_destroy` when it goes.
    void ProbedScenes(int load_on_destroy) {
        // The type name must be known before a scene is laid out, because the templates written
        // below refer to it by this string.
        ComponentRegistry::Instance().Register<SceneProbe>("SceneProbe");
        g_awakes.clear();
        // Process id plus clock ticks keep test processes that run side by side out of each
        // other's directories.
        temp_ = std::filesystem::temp_directory_path() /
                ("murkhold-scenes-" + std::to_string(getpid()) + "-" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(temp_ / "murkhold/scenes");
        for (int i = 0; i < 3; ++i) {
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before a load can read it. With load_on_destroy 2, s0.yaml gets 2 while
            // s1.yaml and s2.yaml get -1.
            std::ofstream(temp_ / ("murkhold/scenes/s" + std::to_string(i) + ".yaml"))
                << "name: S" << i << "\ncomponents:\n  - type: SceneProbe\n    load_on_destroy: "
                << (i == 0 ? load_on_destroy : -1) << "\n";
            SceneManager::SetSceneTemplate(i, "murkhold/scenes/s" + std::to_string(i));
        }
        Resources::SetRoot(temp_);
    }
    std::filesystem::path saved_;
    std::filesystem::path temp_;
    // Built before SetUp, so a runtime is current by the time a test creates objects.
    Runtime rt;
};
}  // namespace

TEST_F(SceneManagerTest, LoadSwapsAtTheEndOfTheFrameAndKeepsSurvivors) {
    SceneObject* keeper = SceneObject::Create("keeper");
    keeper->DontDestroyOnLoad();
    SceneManager::LoadScene(0);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), -1) << "nothing happens before the frame ends";
    rt.Step();
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    // A Ref rather than a raw pointer, because it must read null after the second load has
    // destroyed the object.
    Ref<SceneObject> one(FindWithTag("scene_one"));
    ASSERT_TRUE(one);
    SceneManager::LoadScene(1);
    rt.Step();
    EXPECT_FALSE(one);
    EXPECT_NE(FindWithTag("scene_two"), nullptr);
    // Compares the pointer, so the survivor has to be the same object and not a new one with the
    // same name.
    EXPECT_EQ(FindObject("keeper"), keeper);
}

TEST_F(SceneManagerTest, BackgroundLoadWaitsForActivation) {
    // Four frames of loading against ten steps below: the load has long finished its work and is
    // held back only by the activation flag.
    SceneManager::SetAsyncLoadFrames(4);
    auto op = SceneManager::LoadSceneAsync(1);
    // Has to be cleared before the first Step, or the load could activate by itself during the
    // loop.
    op->allowSceneActivation = false;
    float last = 0;
    for (int i = 0; i < 10; ++i) {
        rt.Step();
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    // Progress stops at 0.9 while activation is withheld; 1.0 comes together with isDone in the
    // step after the flag is set.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(FindWithTag("scene_two"), nullptr);
    op->allowSceneActivation = true;
    rt.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_NE(FindWithTag("scene_two"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndLeavesTheSceneAlone) {
    SceneManager::LoadScene(0);
    rt.Step();
    // SetUp gives templates to 0 and 1 only. The failed request must be noticed before the old
    // scene is torn down, otherwise scene_one would be gone below.
    SceneManager::LoadScene(7);
    rt.Step();
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    EXPECT_NE(FindWithTag("scene_one"), nullptr);
}

TEST_F(SceneManagerTest, TwoLoadsInOneFrameLayOutOnlyTheLast) {
    ProbedScenes(-1);
    SceneManager::LoadScene(1);
    SceneManager::LoadScene(2);
    rt.Step();
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
    // S1 is missing from the map, which shows that the first request was replaced and not laid out
    // and then swapped away.
    EXPECT_EQ(g_awakes, (std::map<std::string, int>{{"S2", 1}}));
}

TEST_F(SceneManagerTest, ALoadAskedForWhileTheOldSceneGoesFollowsAtTheNextFrameEnd) {
    ProbedScenes(2);  // scene 0 asks for scene 2 when it goes
    SceneManager::LoadScene(0);
    rt.Step();
    // The swap at the end of the next step destroys S0, whose OnDestroy asks for scene 2 in the
    // middle of the load of scene 1.
    SceneManager::LoadScene(1);
    rt.Step();
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1) << "the load under way finishes first";
    EXPECT_NE(FindObject("S1"), nullptr);
    rt.Step();
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
    EXPECT_EQ(FindObject("S1"), nullptr);
    // Extra frames would reveal a request that repeats. S1 and S2 carry -1, so scene 2 must stay
    // and the counts below remain at one.
    rt.RunFrames(3);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
    EXPECT_EQ(g_awakes, (std::map<std::string, int>{{"S0", 1}, {"S1", 1}, {"S2", 1}}));
}

TEST_F(SceneManagerTest, ALoadWhileABackgroundLoadWaitsLeavesTheBackgroundLoadWaiting) {
    ProbedScenes(-1);
    SceneManager::SetAsyncLoadFrames(2);
    auto op = SceneManager::LoadSceneAsync(1);
    op->allowSceneActivation = false;
    // One frame more than the two the load takes, so it is already waiting for activation when the
    // direct load arrives.
    rt.RunFrames(3);
    SceneManager::LoadScene(2);
    rt.Step();
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    // The waiting load kept its target: scene 1 now replaces scene 2, though scene 2 was requested
    // later.
    op->allowSceneActivation = true;
    rt.Step();
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_TRUE(op->isDone);
    rt.RunFrames(3);
    EXPECT_EQ(g_awakes, (std::map<std::string, int>{{"S1", 1}, {"S2", 1}}));
}

TEST_F(SceneManagerTest, BackgroundLoadOfAnUnknownSceneIsLoggedOnceAndDropped) {
    SceneManager::LoadScene(0);
    rt.Step();
    Log::Capture log;
    auto op = SceneManager::LoadSceneAsync(7);
    // Twenty frames would turn a request that is retried at each frame end into many log lines
    // instead of one.
    rt.RunFrames(20);
    EXPECT_EQ(log.Count("no scene 7"), 1);
    // A dropped load does not report completion, so code that waits for isDone alone would go on
    // waiting.
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    EXPECT_NE(FindWithTag("scene_one"), nullptr);
}
