// Scenes by index: a load swaps the scene at the end of the frame, keeps the
// objects marked to survive, and a background load reports its progress.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

using namespace engine;

namespace {
class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = Resources::Root();
        Resources::SetRoot(std::string(MURKHOLD_TEST_DATA) + "/templates");
        Template::ClearCache();
        SceneManager::SetSceneTemplate(0, "murkhold/scenes/one");
        SceneManager::SetSceneTemplate(1, "murkhold/scenes/two");
    }
    void TearDown() override {
        Resources::SetRoot(saved_);
        Template::ClearCache();
    }
    std::filesystem::path saved_;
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
    Ref<SceneObject> one(FindWithTag("scene_one"));
    ASSERT_TRUE(one);
    SceneManager::LoadScene(1);
    rt.Step();
    EXPECT_FALSE(one);
    EXPECT_NE(FindWithTag("scene_two"), nullptr);
    EXPECT_EQ(FindObject("keeper"), keeper);
}

TEST_F(SceneManagerTest, BackgroundLoadWaitsForActivation) {
    SceneManager::SetAsyncLoadFrames(4);
    auto op = SceneManager::LoadSceneAsync(1);
    op->allowSceneActivation = false;
    float last = 0;
    for (int i = 0; i < 10; ++i) {
        rt.Step();
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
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
    SceneManager::LoadScene(7);
    rt.Step();
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    EXPECT_NE(FindWithTag("scene_one"), nullptr);
}
