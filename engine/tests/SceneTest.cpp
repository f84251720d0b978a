// The scene tree and component lifecycle: the order of callbacks the game's
// scripts rely on, end-of-frame destruction and handles that read null.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Probe : public Component {
public:
    std::string id;
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

Probe* AddProbe(SceneObject* o, const std::string& id) {
    auto* p = o->AddComponent<Probe>();
    p->id = id;
    return p;
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    Runtime rt;
};

}  // namespace

TEST_F(SceneTest, InactiveObjectsAwakeWhenFirstActivatedAndStartBeforeUpdate) {
    SceneObject* a = SceneObject::Create("a");
    a->SetActive(false);
    AddProbe(a, "a");
    EXPECT_TRUE(g_calls.empty());
    a->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    rt.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
    g_calls.clear();
    a->SetActive(false);
    a->SetActive(true);
    rt.Step();
    // Awake and Start happen once; enabling repeats.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update"}));
}

TEST_F(SceneTest, DestroyTakesEffectAtEndOfFrameAndHandlesReadNull) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    AddProbe(parent, "p");
    Probe* c = AddProbe(child, "c");
    Ref<SceneObject> parent_ref(parent);
    Ref<Probe> probe_ref(c);
    rt.Step();
    g_calls.clear();

    Destroy(parent);
    EXPECT_TRUE(parent_ref) << "still there until the frame ends";
    EXPECT_EQ(FindObject("parent"), nullptr) << "but no longer found";
    rt.Step();
    EXPECT_FALSE(parent_ref);
    EXPECT_FALSE(probe_ref);
    // Updates still run in the frame of the call; then disable before destroy,
    // parents before children.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Update", "c.Update", "p.OnDisable", "c.OnDisable",
                                                 "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(SceneTest, DestroyingInsideUpdateDoesNotDisturbTheWalk) {
    struct Killer : Component {
        Ref<SceneObject> victim;
        int updates = 0;
        void Update() override {
            ++updates;
            if (victim) Destroy(victim.get());
            SceneObject::Create("spawned");  // the tree grows while it is walked
        }
    };
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    auto* k = a->AddComponent<Killer>();
    k->victim = b;
    auto* probe = AddProbe(b, "b");
    (void)probe;
    rt.RunFrames(3);
    EXPECT_EQ(k->updates, 3);
    EXPECT_EQ(FindObject("b"), nullptr);
    EXPECT_EQ(rt.SceneRoot().childCount(), 1 + 3) << "a and the three spawned objects";
}

TEST_F(SceneTest, TransformComposesThroughParents) {
    SceneObject* p = SceneObject::Create("p");
    SceneObject* c = SceneObject::Create("c", p);
    p->transform().SetLocalPosition({10, 0});
    p->transform().SetLocalEulerZ(90);
    p->transform().SetLocalScale({2, 2, 1});
    c->transform().SetLocalPosition({1, 0});
    Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    c->transform().SetPosition({0, 0});
    EXPECT_NEAR(c->transform().position().x, 0, 1e-4);
    EXPECT_NEAR(c->transform().position().y, 0, 1e-4);
    c->SetParent(nullptr, true);
    EXPECT_NEAR(c->transform().localPosition().x, 0, 1e-4);
    EXPECT_NEAR(c->transform().localScale().x, 2, 1e-4);
}

TEST_F(SceneTest, TagsAndPathsFindOnlyActiveObjectsByTag) {
    SceneObject* ui = SceneObject::Create("HUD");
    ui->tag = "ui";
    SceneObject* slot = SceneObject::Create("Background", ui);
    SceneObject::Create("Thumb", slot);
    EXPECT_EQ(FindWithTag("ui"), ui);
    EXPECT_NE(ui->Find("Background/Thumb"), nullptr);
    EXPECT_EQ(ui->Find("Background/Nothing"), nullptr);
    ui->SetActive(false);
    EXPECT_EQ(FindWithTag("ui"), nullptr);
    EXPECT_NE(ui->Find("Background/Thumb"), nullptr) << "paths reach inactive objects";
}
