// The scene tree and component lifecycle: the order of callbacks the game's
// scripts rely on, end-of-frame destruction and handles that read null.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Shared by the probes of a test in the order their callbacks run, as "id.Callback". Tests clear
// it between phases so that a comparison covers just the calls since then.
std::vector<std::string> g_calls;
// Needed because AddComponent on an active object runs Awake and OnEnable before it returns, too
// early for the caller to set the id on the probe.
std::string g_next_id;  // the id of the next probe, known before its Awake runs

// Logs every callback; a test may hang an action on any of them.
class Probe : public Component {
public:
    // Copied while the probe is constructed, so a later change of g_next_id does not rename it.
    std::string id = g_next_id;
    // Empty by default, in which case the callback is just logged. Update has no such hook.
    std::function<void(Probe&)> on_awake, on_enable, on_start, on_disable, on_destroy;
    void Awake() override { Record("Awake", on_awake); }
    void OnEnable() override { Record("OnEnable", on_enable); }
    void Start() override { Record("Start", on_start); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void OnDisable() override { Record("OnDisable", on_disable); }
    void OnDestroy() override { Record("OnDestroy", on_destroy); }

private:
    // Logs before it acts, so calls triggered by the action appear after the callback that caused
    // them. The action is moved into a local first, which leaves the member free to be set again
    // while it runs.
    void Record(const char* what, std::function<void(Probe&)>& action) {
        g_calls.push_back(id + "." + what);
        // Runs once, so that an action which re-enters the same callback ends.
        if (auto run = std::exchange(action, nullptr)) run(*this);
    }
};

// On an active object Awake and OnEnable are over when this returns, so on_awake and on_enable can
// be hung on the result only if the object is still inactive. The start, disable and destroy hooks
// can be set afterwards either way.
Probe* AddProbe(SceneObject* o, const std::string& id) {
    g_next_id = id;
    return o->AddComponent<Probe>();
}

class SceneTest : public ::testing::Test {
protected:
    // Tearing down the previous test's runtime may also log callbacks, after that test's body has
    // ended; clearing here keeps them out of this one.
    void SetUp() override { g_calls.clear(); }
    Runtime rt;
};

int CountOf(const std::string& call) {
    return static_cast<int>(std::count(g_calls.begin(), g_calls.end(), call));
}

struct Marker : Component {};

// Reads the sibling and parent components a script usually reaches in OnDestroy.
struct Peer : Component {
    // Both pointers lead to the test's own variables. They must be set before the component is
    // destroyed, because OnDestroy writes through them without a check.
    bool* saw_sibling = nullptr;
    bool* saw_parent = nullptr;
    // Expects an object with a parent. The lookups work only if teardown calls OnDestroy
    // throughout the dying tree before it frees components or unlinks objects.
    void OnDestroy() override {
        *saw_sibling = gameObject().GetComponent<Marker>() != nullptr;
        *saw_parent = gameObject().parent()->GetComponent<Marker>() != nullptr;
    }
};

struct FixedCounter : Component {
    int steps = 0;
    // Stays false after a single mismatch, so a check at the end covers the steps of the whole
    // run.
    bool fixed_delta_ok = true;
    void FixedUpdate() override {
        ++steps;
        fixed_delta_ok = fixed_delta_ok && Time::deltaTime() == Time::fixedDeltaTime();
    }
};

}  // namespace

TEST_F(SceneTest, InactiveObjectsAwakeWhenFirstActivatedAndStartBeforeUpdate) {
    SceneObject* a = SceneObject::Create("a");
    a->SetActive(false);
    // The object is already inactive, so adding the probe wakes nothing; Awake is put off until
    // the first activation.
    AddProbe(a, "a");
    EXPECT_TRUE(g_calls.empty());
    a->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    rt.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
    g_calls.clear();
    // Both calls act at once, without waiting for a frame: the disable and enable are logged
    // before the step adds its Update.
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
    // Uses up the Start calls, so that after the clear the log holds only what the frame of the
    // destruction does.
    rt.Step();
    g_calls.clear();

    Destroy(parent);
    // Destroy marks the object at once, which hides it from FindObject, but frees it at the end of
    // the frame. Code that holds a handle can therefore still use it in between.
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

// The first update marks b for destruction while the walk has yet to reach it, and each update
// adds a root object. A walk that holds iterators into the child list would break when the list
// grows.
TEST_F(SceneTest, DestroyingInsideUpdateDoesNotDisturbTheWalk) {
    struct Killer : Component {
        Ref<SceneObject> victim;
        int updates = 0;
        void Update() override {
            ++updates;
            // After the first frame the handle reads null, so b is destroyed once and the later
            // updates skip this.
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
    // Three frames spawn three objects, b is gone and a remains: 1 + 3 = 4.
    EXPECT_EQ(rt.SceneRoot().childCount(), 1 + 3) << "a and the three spawned objects";
}

TEST_F(SceneTest, TransformComposesThroughParents) {
    SceneObject* p = SceneObject::Create("p");
    SceneObject* c = SceneObject::Create("c", p);
    p->transform().SetLocalPosition({10, 0});
    p->transform().SetLocalEulerZ(90);
    p->transform().SetLocalScale({2, 2, 1});
    c->transform().SetLocalPosition({1, 0});
    // Scale, then rotation, then translation: (1, 0) doubled is (2, 0), turned by 90 degrees is
    // (0, 2), and moved by the parent's position is (10, 2).
    Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    // Setting a world position goes back through the parent: (0, 0) less (10, 0) is (-10, 0),
    // turned back by 90 degrees is (0, 10), and halved gives a local position of (0, 5).
    c->transform().SetPosition({0, 0});
    EXPECT_NEAR(c->transform().position().x, 0, 1e-4);
    EXPECT_NEAR(c->transform().position().y, 0, 1e-4);
    // With true the world placement is kept. Under the scene root the local position becomes the
    // world one, (0, 0), and the scale takes over the parent's factor of 2.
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
    // The path starts below the object it is called on, so "HUD" is not part of it.
    EXPECT_NE(ui->Find("Background/Thumb"), nullptr);
    EXPECT_EQ(ui->Find("Background/Nothing"), nullptr);
    ui->SetActive(false);
    EXPECT_EQ(FindWithTag("ui"), nullptr);
    EXPECT_NE(ui->Find("Background/Thumb"), nullptr) << "paths reach inactive objects";
}

TEST_F(SceneTest, ACallbackThatDeactivatesItsObjectEndsTheActivation) {
    // "earlier": the object was awake before, with probe x, and a and b were
    // added while it was inactive. The callback deactivates the object itself
    // or its parent; nothing may wake, enable or update after that.
    struct Case {
        // "Awake" selects on_awake of probe a; any other text selects on_enable.
        const char* hook;
        bool earlier;
        bool parent;
        // The calls expected from the activation that gets cut short, then those from the next
        // one. In the fourth case x and a are enabled before the hook switches the object off, so
        // both are disabled again and b is not reached. The second activation enables x and a
        // without a new Awake for a, and gives b its first Awake.
        std::vector<std::string> first, second;
    } cases[] = {
        {"Awake", false, false, {"a.Awake"}, {"a.OnEnable", "b.Awake", "b.OnEnable"}},
        {"OnEnable",
         false,
         false,
         {"a.Awake", "a.OnEnable", "a.OnDisable"},
         {"a.OnEnable", "b.Awake", "b.OnEnable"}},
        {"Awake",
         true,
         false,
         {"x.OnEnable", "a.Awake", "x.OnDisable"},
         {"x.OnEnable", "a.OnEnable", "b.Awake", "b.OnEnable"}},
        {"OnEnable",
         true,
         false,
         {"x.OnEnable", "a.Awake", "a.OnEnable", "x.OnDisable", "a.OnDisable"},
         {"x.OnEnable", "a.OnEnable", "b.Awake", "b.OnEnable"}},
        {"Awake", false, true, {"a.Awake"}, {"a.OnEnable", "b.Awake", "b.OnEnable"}},
        {"Awake",
         true,
         true,
         {"x.OnEnable", "a.Awake", "x.OnDisable"},
         {"x.OnEnable", "a.OnEnable", "b.Awake", "b.OnEnable"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hook) +
                     (c.earlier ? " on a later activation" : " on the first activation") +
                     (c.parent ? ", parent" : ", own object"));
        // On a first activation the object has never been awake: it wakes
        // with its parent.
        SceneObject* parent = SceneObject::Create("parent");
        // Keeps o from waking as it is filled. In the "earlier" cases the parent stays active
        // instead, so x wakes and starts before o is switched off.
        if (!c.earlier) parent->SetActive(false);
        SceneObject* o = SceneObject::Create("o", parent);
        if (c.earlier) {
            AddProbe(o, "x");
            rt.Step();
            o->SetActive(false);
        }
        Probe* a = AddProbe(o, "a");
        AddProbe(o, "b");
        // The object the hook switches off, and also the one switched on again for the second
        // half. When it is the parent, o goes inactive along with it.
        SceneObject* target = c.parent ? parent : o;
        auto off = [target](Probe&) { target->SetActive(false); };
        (std::string(c.hook) == "Awake" ? a->on_awake : a->on_enable) = off;
        g_calls.clear();
        (c.earlier ? o : parent)->SetActive(true);
        EXPECT_EQ(g_calls, c.first);
        g_calls.clear();
        rt.Step();
        // The message is evaluated only when the check fails, and then the log has an entry, so
        // front() is not called on an empty vector.
        EXPECT_TRUE(g_calls.empty()) << "an inactive object neither starts nor updates: " << g_calls.front();
        // The hook has already been spent by Record, so this activation runs to its end.
        target->SetActive(true);
        EXPECT_EQ(g_calls, c.second);
        // Removes this case's objects before the next pass creates others with the same names; the
        // clear then drops the callbacks of their teardown.
        Destroy(parent);
        rt.Step();
        g_calls.clear();
    }
}

TEST_F(SceneTest, OnDisableThatReactivatesLeavesTheWholeSubtreeActive) {
    // The reactivation happens from the parent's own component, or from a
    // child's while the parent's walk is under way.
    for (bool from_child : {false, true}) {
        SCOPED_TRACE(from_child ? "from the child" : "from the parent");
        SceneObject* p = SceneObject::Create("p");
        Probe* p1 = AddProbe(p, "p1");
        AddProbe(p, "p2");
        SceneObject* c = SceneObject::Create("c", p);
        Probe* cp = AddProbe(c, "c");
        // Lets the probes start now, so the step after the reactivation logs nothing but updates.
        rt.Step();
        (from_child ? cp : p1)->on_disable = [p](Probe&) { p->SetActive(true); };
        g_calls.clear();
        // The hook calls SetActive(true) before this call returns, so the inner call must win: the
        // object ends up active although the outer one asked for the opposite.
        p->SetActive(false);
        EXPECT_TRUE(p->activeInHierarchy());
        EXPECT_TRUE(c->activeInHierarchy());
        // The order of the disable and enable calls in between is left open. What counts is the
        // state afterwards, read from which probes update in the next frame.
        g_calls.clear();
        rt.Step();
        EXPECT_EQ(g_calls, (std::vector<std::string>{"p1.Update", "p2.Update", "c.Update"}))
            << "every component is enabled again, none left half way";
        Destroy(p);
        rt.Step();
    }
}

TEST_F(SceneTest, SiblingsMovedWhileTheirParentIsWalkedAreNotSkipped) {
    SceneObject* p = SceneObject::Create("p");
    // Inactive while it is filled, so that the hook on a can be set before any Awake runs.
    p->SetActive(false);
    SceneObject* a = SceneObject::Create("a", p);
    SceneObject* b = SceneObject::Create("b", p);
    SceneObject* c = SceneObject::Create("c", p);
    Probe* pa = AddProbe(a, "a");
    Probe* pb = AddProbe(b, "b");
    AddProbe(c, "c");
    // a leaves its parent, and leaves a new sibling behind, while the parent wakes.
    pa->on_awake = [p, a](Probe&) {
        a->SetParent(nullptr);
        AddProbe(SceneObject::Create("n", p), "n");
    };
    p->SetActive(true);
    // When a leaves, b and c move up one place in the child list, and n joins at the end. A walk
    // by plain index would pass over b; the count of 1 also rules out waking something twice.
    for (const char* id : {"a", "b", "c", "n"}) EXPECT_EQ(CountOf(std::string(id) + ".Awake"), 1) << id;
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_TRUE(c->activeInHierarchy());

    // b leaves while the parent goes to sleep: c and n still go to sleep.
    pb->on_disable = [b](Probe&) { b->SetParent(nullptr); };
    g_calls.clear();
    p->SetActive(false);
    EXPECT_FALSE(c->activeInHierarchy());
    // A path lookup is needed because n was created inside the hook, and it works although p is
    // now inactive.
    EXPECT_FALSE(p->Find("n")->activeInHierarchy());
    EXPECT_TRUE(b->activeInHierarchy()) << "moved to the scene root, which is active";
    g_calls.clear();
    rt.Step();
    std::vector<std::string> updates = g_calls;
    // This is the first step of the test, so Start calls are in the log too; only updates are
    // kept. The missing c and n show that they really went to sleep, while a and b run under the
    // scene root.
    std::erase_if(updates, [](const std::string& s) { return s.find(".Update") == std::string::npos; });
    EXPECT_EQ(updates, (std::vector<std::string>{"a.Update", "b.Update"}));
}

TEST_F(SceneTest, AComponentAddedFromAwakeWakesAtOnceAndStartsBeforeAnyUpdate) {
    SceneObject* o = SceneObject::Create("o");
    o->SetActive(false);
    Probe* a = AddProbe(o, "a");
    // The probe added here sits on an object that is in the middle of waking. It gets its whole
    // Awake and OnEnable inside a's Awake, which is why b is enabled before a.
    a->on_awake = [](Probe& self) { AddProbe(&self.gameObject(), "b"); };
    o->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "b.Awake", "b.OnEnable", "a.OnEnable"}));
    g_calls.clear();
    rt.Step();
    ASSERT_EQ(g_calls.size(), 4u);
    // The order of the two Starts is left open. With four calls in total and the last two fixed
    // below as updates, both Starts must come first.
    EXPECT_EQ(CountOf("a.Start") + CountOf("b.Start"), 2);
    EXPECT_EQ(std::vector<std::string>(g_calls.begin() + 2, g_calls.end()),
              (std::vector<std::string>{"a.Update", "b.Update"}));
}

TEST_F(SceneTest, ParentAndChildDestroyedInOneFrameGoOnceAndTheirHandlesReadNull) {
    for (bool child_first : {true, false}) {
        SCOPED_TRACE(child_first ? "child first" : "parent first");
        SceneObject* p = SceneObject::Create("p");
        SceneObject* c = SceneObject::Create("c", p);
        SceneObject* g = SceneObject::Create("g", c);
        // Handles to three levels, taken before the destruction, because the raw pointers may not
        // be used after the step.
        Ref<SceneObject> refs[] = {p, c, g};
        Ref<Probe> probes[] = {AddProbe(p, "p"), AddProbe(c, "c"), AddProbe(g, "g")};
        rt.Step();
        g_calls.clear();
        // The child is asked for twice, by itself and as part of its parent's tree. In both orders
        // the callback counts below must stay at one.
        if (child_first) Destroy(c);
        Destroy(p);
        if (!child_first) Destroy(c);
        EXPECT_EQ(FindObject("c"), nullptr) << "the children of a destroyed object are no longer found";
        EXPECT_EQ(FindObject("g"), nullptr);
        EXPECT_EQ(rt.SceneRoot().FindDeep("g"), nullptr);
        rt.Step();
        for (const char* id : {"p", "c", "g"}) {
            EXPECT_EQ(CountOf(std::string(id) + ".OnDisable"), 1) << id;
            EXPECT_EQ(CountOf(std::string(id) + ".OnDestroy"), 1) << id;
        }
        for (auto& r : refs) EXPECT_FALSE(r);
        for (auto& r : probes) EXPECT_FALSE(r);
        // An empty root also means that the second pass starts without leftovers of the same
        // names.
        EXPECT_EQ(rt.SceneRoot().childCount(), 0);
    }
}

TEST_F(SceneTest, OnDestroyMayDestroyMoreAndStillReachesItsSiblingsAndParent) {
    SceneObject* p = SceneObject::Create("p");
    p->AddComponent<Marker>();
    SceneObject* c = SceneObject::Create("c", p);
    c->AddComponent<Marker>();
    Probe* cp = AddProbe(c, "c");
    // Both start out false, so finding them true also proves that Peer's OnDestroy ran.
    bool saw_sibling = false, saw_parent = false;
    auto* peer = c->AddComponent<Peer>();
    peer->saw_sibling = &saw_sibling;
    peer->saw_parent = &saw_parent;
    SceneObject* other = SceneObject::Create("other");
    AddProbe(other, "other");
    Ref<SceneObject> other_ref(other);
    // Captures by reference, which holds because the hook runs inside rt.Step below while these
    // locals are still alive.
    cp->on_destroy = [&](Probe& self) {
        // Asked for while the frame's destructions are already being carried out, so that work has
        // to continue until no new requests are left.
        Destroy(other);
        Destroy(&self.gameObject());  // already going: no second round
        Destroy(&self);
    };
    rt.Step();
    Destroy(p);
    rt.Step();
    EXPECT_TRUE(saw_sibling) << "a sibling component is still there in OnDestroy";
    EXPECT_TRUE(saw_parent) << "so is the parent's";
    EXPECT_FALSE(other_ref) << "destroyed from OnDestroy, in the same frame";
    EXPECT_EQ(CountOf("c.OnDestroy"), 1);
    EXPECT_EQ(CountOf("other.OnDestroy"), 1);
}

TEST_F(SceneTest, WhatACallbackCreatesOrMovesDuringTeardownIsHandledWhole) {
    SceneObject* p = SceneObject::Create("p");
    Probe* pp = AddProbe(p, "p");
    SceneObject* c = SceneObject::Create("c", p);
    AddProbe(c, "c");
    SceneObject* x = SceneObject::Create("x");
    AddProbe(x, "x");
    // n_ref and r_ref are empty until the hook fills them, so the later checks on r_ref also show
    // that the hook ran.
    Ref<SceneObject> c_ref(c), x_ref(x), n_ref, r_ref;
    pp->on_destroy = [&](Probe& self) {
        SceneObject* n = SceneObject::Create("n", p);  // under the dying object: never wakes
        AddProbe(n, "n");
        n_ref = n;
        AddProbe(p, "late");                        // on the dying object: never wakes
        SceneObject* r = SceneObject::Create("r");  // elsewhere: a normal life
        AddProbe(r, "r");
        r_ref = r;
        c->SetParent(nullptr);  // a dying child stays with its parent
        x->SetParent(p);        // a live object is not pulled into the teardown
        (void)self;
    };
    rt.Step();
    g_calls.clear();
    Destroy(p);
    // Must exist before the step, because the refused moves are logged during the teardown inside
    // it.
    Log::Capture log;
    rt.Step();
    // One for c trying to leave the dying parent and one for x trying to join it. Both calls leave
    // the tree as it was.
    EXPECT_EQ(log.Count("cannot move"), 2);
    EXPECT_FALSE(n_ref);
    EXPECT_FALSE(c_ref) << "went with its parent";
    EXPECT_TRUE(x_ref);
    EXPECT_EQ(x->parent(), &rt.SceneRoot());
    EXPECT_TRUE(r_ref);
    // What has not been awake gets no callbacks at all, not even OnDestroy, although n and late
    // are freed with the rest.
    for (const char* id : {"n", "late"})
        for (const char* cb : {".Awake", ".OnEnable", ".OnDisable", ".OnDestroy"})
            EXPECT_EQ(CountOf(std::string(id) + cb), 0) << id << cb;
    EXPECT_EQ(CountOf("x.OnDisable") + CountOf("x.OnDestroy"), 0);
    EXPECT_EQ(CountOf("c.OnDestroy"), 1);
    EXPECT_EQ(CountOf("r.Awake"), 1);
    g_calls.clear();
    rt.Step();
    // r woke during the previous frame's teardown, too late for that frame's Start, so it starts
    // now. x started earlier and only updates.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "x.Update", "r.Update"}));
}

TEST_F(SceneTest, ComponentDestroyedBeforeItStartsNeverStartsOrUpdates) {
    SceneObject* o = SceneObject::Create("o");
    // The object is active, so Awake and OnEnable have already run when Destroy is called. They
    // are matched by OnDisable and OnDestroy at the end of the frame, with no Start or Update
    // between.
    Destroy(AddProbe(o, "x"));
    rt.RunFrames(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}));
    EXPECT_TRUE(o->components().empty());
}

TEST_F(SceneTest, ObjectDestroyedBeforeItWasEverActiveGetsNoCallbacks) {
    SceneObject* o = SceneObject::Create("o");
    o->SetActive(false);
    AddProbe(o, "x");
    AddProbe(SceneObject::Create("child", o), "y");
    Ref<SceneObject> ref(o);
    Destroy(o);
    // Had this activation been accepted, x and y would wake here and then owe an OnDisable and
    // OnDestroy; the empty log shows that it is ignored.
    o->SetActive(true);  // too late: it is going
    rt.RunFrames(2);
    EXPECT_TRUE(g_calls.empty()) << g_calls.front();
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, RuntimeTeardownWithOnDestroyTouchingOtherObjects) {
    std::vector<std::string> calls;
    {
        // Becomes the current runtime as soon as it is built, so the objects created below belong
        // to it and not to rt.
        Runtime local;
        SceneObject* a = SceneObject::Create("a");
        SceneObject* b = SceneObject::Create("b");
        SceneObject* bc = SceneObject::Create("bc", b);
        Probe* pa = AddProbe(a, "a");
        Ref<Probe> pb(AddProbe(b, "b"));
        AddProbe(bc, "bc");
        AddProbe(SceneObject::Create("c"), "c");
        local.Step();
        // Holds a handle by value, so the hook can tell whether b is already gone.
        pa->on_destroy = [pb](Probe&) {
            if (!pb) return;
            // Disables b and bc in the middle of the runtime's own teardown. Whichever of the two
            // gets there first, each OnDisable may be counted once only.
            pb->gameObject().SetActive(false);
            Destroy(&pb->gameObject());
            AddProbe(SceneObject::Create("late"), "late");
            AddProbe(&pb->gameObject(), "late2");
        };
        g_calls.clear();
    }
    // The inner runtime was destroyed at the closing brace, which must make the fixture's runtime
    // current again.
    EXPECT_EQ(&Runtime::Current(), &rt);
    for (const char* id : {"a", "b", "bc", "c"}) {
        EXPECT_EQ(CountOf(std::string(id) + ".OnDisable"), 1) << id;
        EXPECT_EQ(CountOf(std::string(id) + ".OnDestroy"), 1) << id;
    }
    EXPECT_EQ(CountOf("late.Awake") + CountOf("late2.Awake"), 0)
        << "nothing wakes in a runtime that is going";
}

TEST_F(SceneTest, RuntimesMayGoInAnyOrder) {
    auto first = std::make_unique<Runtime>();
    auto second = std::make_unique<Runtime>();
    EXPECT_EQ(&Runtime::Current(), second.get());
    // The older runtime goes while a newer one is current, so destroying it must not change which
    // one is current.
    first.reset();
    EXPECT_EQ(&Runtime::Current(), second.get());
    // The next in line would be the one already destroyed, so the runtime has to be looked up
    // among those still alive.
    second.reset();
    EXPECT_EQ(&Runtime::Current(), &rt) << "back to the one that still lives";
}

TEST_F(SceneTest, FixedStepsFollowTheScaledClockAndStayBoundedInALongFrame) {
    struct Case {
        const char* name;
        // The numbers fit 60 frames and 50 fixed steps to a second. An ordinary frame of 1/60 s is
        // shorter than a fixed step of 0.02 s and runs none; at double speed it counts as about
        // 0.033 s and runs one.
        float scale;
        float first_frame;  // real seconds; < 0: an ordinary frame
        // Time from a stalled frame is capped: 5 s would be 250 steps, yet it yields the same
        // kMaxFixedStepsPerFrame as 1000 s.
        int first_steps;    // fixed steps of the first frame
        int steps_in_next_second;
    } cases[] = {
        {"normal", 1, -1, 0, 50},
        {"paused", 0, -1, 0, 0},
        {"double speed", 2, -1, 1, 100},
        {"stalled window, 5 s", 1, 5.0f, Runtime::kMaxFixedStepsPerFrame, 50},
        {"stalled window, 1000 s", 1, 1000.0f, Runtime::kMaxFixedStepsPerFrame, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime local;
        auto* counter = SceneObject::Create("counter")->AddComponent<FixedCounter>();
        // Without this the counter would still have to start in the frame that is measured.
        local.Step(0);  // starts the counter; no time passes
        Time::SetTimeScale(c.scale);
        local.Step(c.first_frame);
        EXPECT_EQ(counter->steps, c.first_steps);
        // From here on, just the sixty frames after the first one are counted.
        counter->steps = 0;
        local.RunFrames(60);
        // The dropped time of a long frame is not caught up afterwards.
        EXPECT_NEAR(counter->steps, c.steps_in_next_second, 1);
        EXPECT_TRUE(counter->fixed_delta_ok) << "deltaTime inside FixedUpdate is the fixed step";
    }
}

TEST_F(SceneTest, RunForReturnsWhileTheGameIsPaused) {
    // At scale 0 a loop that waits for game time alone would not end.
    Time::SetTimeScale(0);
    double real = Time::unscaledTime();
    rt.RunFor(0.5f);  // game time stands still: real time counts instead
    // The tolerance leaves room for running over by one frame, about 0.017 s.
    EXPECT_NEAR(Time::unscaledTime() - real, 0.5, 0.02);
    Time::SetTimeScale(1);
    double game = Time::time();
    rt.RunFor(0.5f);
    EXPECT_NEAR(Time::time() - game, 0.5, 0.02);
}

namespace {
// Lower orders come first, so this one is placed ahead of LateSubsystem when it joins.
struct EarlySubsystem : Subsystem {
    int Order() const override { return -50; }
};
struct LateSubsystem : Subsystem {
    int after_updates = 0, ends = 0;
    int Order() const override { return 50; }
    void AfterUpdate() override {
        ++after_updates;
        // Get creates the subsystem if it is not there yet, so the list changes during the
        // AfterUpdate phase. Later calls just return the existing one.
        Runtime::Current().Get<EarlySubsystem>();  // one that sorts before it joins meanwhile
    }
    void EndOfFrame() override { ++ends; }
};
}  // namespace

TEST_F(SceneTest, ASubsystemJoiningDuringAPhaseRunsNoOtherTwice) {
    auto& late = rt.Get<LateSubsystem>();
    rt.Step();
    // Joining ahead of this one pushes it back a place. A walk by plain index would then meet it
    // again and count 2.
    EXPECT_EQ(late.after_updates, 1);
    EXPECT_EQ(late.ends, 1);
    EXPECT_NE(rt.Find<EarlySubsystem>(), nullptr);
}

TEST_F(SceneTest, DestroyNowFromATeardownCallbackWaitsForThatTeardown) {
    // A child going alone asks for its parent and another object at once,
    // and the scene to be cleared, while its own teardown is walking it.
    SceneObject* p = SceneObject::Create("p");
    AddProbe(p, "p");
    SceneObject* c = SceneObject::Create("c", p);
    Probe* cp = AddProbe(c, "c");
    SceneObject* other = SceneObject::Create("other");
    AddProbe(other, "other");
    Ref<SceneObject> refs[] = {p, c, other};
    // Only c was asked to go, so p and other are not part of the teardown under way. Freeing p at
    // once would take c away while its own callback is still running.
    cp->on_destroy = [&](Probe&) {
        rt.DestroyNow(p);
        rt.DestroyNow(other);
        rt.ClearScene();
    };
    rt.Step();
    g_calls.clear();
    Destroy(c);
    rt.Step();
    // The deferred requests are still carried out within the same step, not in the next frame.
    for (auto& r : refs) EXPECT_FALSE(r);
    // ClearScene covers objects that DestroyNow has already been asked for, so a count above one
    // would mean that overlapping requests were carried out twice.
    for (const char* id : {"p", "c", "other"}) EXPECT_EQ(CountOf(std::string(id) + ".OnDestroy"), 1) << id;
    EXPECT_EQ(rt.SceneRoot().childCount(), 0);
}

TEST_F(SceneTest, ObjectsCreatedInStartWakeAtOnceAndStartBeforeTheirFirstUpdate) {
    Probe* a = AddProbe(SceneObject::Create("a"), "a");
    // Can be set after AddProbe because Start waits for the frame, unlike Awake. The same holds
    // for b's hook, set inside this one.
    a->on_start = [](Probe&) {
        Probe* b = AddProbe(SceneObject::Create("b"), "b");
        b->on_start = [](Probe&) { AddProbe(SceneObject::Create("c"), "c"); };
    };
    rt.Step();
    // The start phase goes on until no new component is waiting: a starts b, b starts c, and the
    // updates begin after that. All three therefore update in the frame in which they were created
    // or started.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "b.Awake", "b.OnEnable",
                                                 "b.Start", "c.Awake", "c.OnEnable", "c.Start", "a.Update",
                                                 "b.Update", "c.Update"}));
    g_calls.clear();
    rt.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "b.Update", "c.Update"}));
}

TEST_F(SceneTest, DestroyNowFromAwakeWaitsForTheWalkUnderWay) {
    SceneObject* p = SceneObject::Create("p");
    // Inactive for now, so that the hook on a is in place before it wakes.
    p->SetActive(false);
    Probe* a = AddProbe(SceneObject::Create("a", p), "a");
    AddProbe(SceneObject::Create("b", p), "b");
    Ref<SceneObject> ref(p);
    // p is the object being walked, since its activation is what wakes a. The request hides the
    // tree from lookups at once, but the freeing has to wait.
    a->on_awake = [&](Probe&) { rt.DestroyNow(p); };
    p->SetActive(true);
    EXPECT_EQ(FindObject("b"), nullptr) << "already going";
    rt.Step();
    EXPECT_FALSE(ref);
    // Whether b still wakes after the request is left open. What must hold is the balance: an
    // Awake is matched by one OnDestroy, and without an Awake there is none.
    for (const char* id : {"a", "b"})
        EXPECT_EQ(CountOf(std::string(id) + ".Awake"), CountOf(std::string(id) + ".OnDestroy")) << id;
}
