// Templates: laying out object trees from files, and the load-time checks
// that turn a typo into an error naming the file and the path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

using namespace engine;

namespace {

// Keeps the last argument each of its methods was given, with one method per argument type: int,
// text, float and bool. A test invokes a handler and then reads the matching member to learn which
// door was reached and with what value.
struct TestDoor : Component {
    int opened_with = 0;
    bool awoken = false;
    // A count beside the flag, because a flag cannot tell one waking from two.
    int awakes = 0;
    // The world position as it stood during Awake. Reading the transform after Instantiate returns
    // could not show whether the object was placed before or after it woke.
    Vec3 position_at_awake{};
    std::string said;
    float scaled = 0;
    bool flagged = false;
    void Awake() override {
        awoken = true;
        ++awakes;
        position_at_awake = transform().position();
    }
    void OnOpen(int n) { opened_with = n; }
    void OnSay(std::string s) { said = s; }
    void OnScale(float f) { scaled = f; }
    void OnFlag(bool b) { flagged = b; }
    // The strings are the names by which handlers in templates and Call reach the methods. The
    // parameter type decides which argument text is accepted: 'OnOpen(x)' is refused because x is
    // no integer, while 'OnSay(a:b)' passes its text through.
    static void Reflect(Binder& b) {
        b.method("OnOpen", &TestDoor::OnOpen);
        b.method("OnSay", &TestDoor::OnSay);
        b.method("OnScale", &TestDoor::OnScale);
        b.method("OnFlag", &TestDoor::OnFlag);
    }
};

// Has fields of four kinds that a template can fill: an object path, an integer, a handler and a
// colour. The validation cases put a wrong value in each of them, so renaming a field here means
// changing the YAML and the expected messages too.
struct TestRoom : Component {
    Ref<SceneObject> goDoor;
    int count = 0;
    Handler onOpen;
    Color tint;
    bool door_awake_at_awake = false;
    void Awake() override {
        if (auto* door = goDoor ? goDoor->GetComponent<TestDoor>() : nullptr)
            door_awake_at_awake = door->awoken;
    }
    static void Reflect(Binder& b) {
        b.field("goDoor", &TestRoom::goDoor);
        b.field("count", &TestRoom::count);
        b.field("onOpen", &TestRoom::onOpen);
        b.field("tint", &TestRoom::tint);
    }
};

// Lays out another template under its own object as it wakes.
struct TestSpawner : Component {
    TemplateRef pfChild;
    void Awake() override {
        // Runs while its own object is waking, so one layout starts inside another. A template
        // whose spawner names a template with a spawner nests this a level deeper each time.
        if (pfChild) Instantiate(pfChild, &gameObject());
    }
    static void Reflect(Binder& b) { b.field("pfChild", &TestSpawner::pfChild); }
};

// The resource root, the template cache and the component registry are shared by the whole
// process, so each test sets them up afresh and puts the root back. The Runtime is a member, so it
// exists before SetUp runs and is still there during TearDown.
class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Templates name component classes by these strings, so they must be registered before
        // anything is validated or laid out. SetUp runs before each test, so in one process the
        // same names are registered again and again.
        ComponentRegistry::Instance().Register<TestDoor>("TestDoor");
        ComponentRegistry::Instance().Register<TestRoom>("TestRoom");
        ComponentRegistry::Instance().Register<TestSpawner>("TestSpawner");
        // Taken before SetRoot replaces it, since TearDown restores from this copy.
        saved_root_ = Resources::Root();
        Resources::SetRoot(std::string(MURKHOLD_TEST_DATA) + "/templates");
        // The cache outlives a change of root. Two tests here write different files as
        // 'murkhold/host', and a template kept from one must not answer for the other.
        Template::ClearCache();
    }
    void TearDown() override {
        Resources::SetRoot(saved_root_);
        Template::ClearCache();
        // Empty unless the test called Write, so tests that read just the shared test data remove
        // nothing.
        if (!temp_.empty()) std::filesystem::remove_all(temp_);
    }
    // Writes a template file into a fresh asset folder of this test, which
    // becomes the folder templates load from.
    void Write(const std::string& path, const std::string& yaml) {
        // The first call makes the folder and moves the root there; later calls add to the same
        // folder, so the files of one test can include each other. From then on the shared test
        // data, such as 'murkhold/door_room', is out of reach for that test.
        if (temp_.empty()) {
            // The process id and the clock keep test processes that run side by side out of each
            // other's folders.
            temp_ = std::filesystem::temp_directory_path() /
                    ("murkhold-tmpl-" + std::to_string(getpid()) + "-" +
                     std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
            Resources::SetRoot(temp_);
        }
        // Paths are given as templates name them, without the ending: 'murkhold/leaf' becomes
        // murkhold/leaf.yaml under the folder.
        std::filesystem::path file = temp_ / (path + ".yaml");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a Load can read the file.
        std::ofstream(file) << yaml;
    }
    std::filesystem::path saved_root_;
    std::filesystem::path temp_;
    Runtime rt;
};

// Checks a template given as text, with no file of its own. Text that does not parse gives its
// parse error as the one entry, so broken YAML and a well-formed but wrong template can stand in
// the same table of cases.
std::vector<std::string> ErrorsOf(const std::string& yaml) {
    Value v;
    std::string err;
    if (!Value::ParseYaml(yaml, "bad.yaml", v, err)) return {err};
    Template t;
    // Matches the 'bad.yaml' handed to the parser, so messages name the same file whether they
    // come from parsing or from validation.
    t.path = "bad";
    t.root = v;
    return t.Validate();
}

}  // namespace

TEST_F(TemplateTest, LaysOutFieldsIncludesAndCreationOrder) {
    SceneObject* room = Instantiate(Template::Load("murkhold/door_room"));
    // Stops the test here, since what follows reads through the pointer.
    ASSERT_NE(room, nullptr);
    auto* script = room->GetComponent<TestRoom>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->count, 3);
    EXPECT_EQ(script->goDoor.get(), room->Find("Door"));
    EXPECT_FLOAT_EQ(room->Find("Door")->transform().localPosition().x, 1.5f);
    // An included template keeps its own activity and gets the given name.
    SceneObject* knob = room->Find("KnobA");
    ASSERT_NE(knob, nullptr);
    EXPECT_FALSE(knob->activeSelf());
    EXPECT_NE(knob->Find("Inner"), nullptr);
    EXPECT_FALSE(knob->GetComponent<TestDoor>()->awoken) << "inactive objects wait to be activated";
    EXPECT_EQ(FindWithTag("stage"), room);

    script->onOpen.Invoke();
    EXPECT_EQ(room->Find("Door")->GetComponent<TestDoor>()->opened_with, 2);
    EXPECT_TRUE(Template::Load("murkhold/door_room")->Validate().empty());
}

// Two cases turn on YAML aliases. In one, a list contains itself and would never end. In the
// other, each list repeats the one before ten times: a holds 10 items, b 100, and so on up to g
// with 10,000,000, from a few lines of text. Both must come back as errors instead of being
// expanded.
TEST_F(TemplateTest, ValidationNamesTheFileAndThePath) {
    struct Case {
        const char* yaml;
        // A part of the first error's text. Further errors may follow it, so the order in which a
        // template is checked matters to these cases.
        const char* expected;
    } cases[] = {
        {"name: A\ncomponents: [{type: NoSuchClass}]",
         "bad.yaml: components[0].type: unknown component class 'NoSuchClass'"},
        {"name: A\ncomponents: [{type: TestRoom, nofield: 1}]",
         "components[0].nofield: unknown field 'nofield' of TestRoom"},
        {"name: A\ncomponents: [{type: TestRoom, goDoor: Missing/Door}]", "no object at path 'Missing/Door'"},
        {"name: A\ncomponents: [{type: TestRoom, count: many}]", "expected an integer, found 'many'"},
        {"name: A\ncomponents: [{type: TestRoom, onOpen: OnNothing}]", "has a method 'OnNothing'"},
        {"name: A\nchildren: [{include: murkhold/none}]", "cannot include 'murkhold/none'"},
        {"name: A\nchildren: [{name: B, colour: red}]", "children[0].colour: unknown key 'colour'"},
        {"name: [unclosed", "bad.yaml"},
        {"name: A\nchildren: &kids [{name: B, children: *kids}]", "bad.yaml: children[0].children"},
        {"a: &a [x, x, x, x, x, x, x, x, x, x]\nb: &b [*a, *a, *a, *a, *a, *a, *a, *a, *a, *a]\n"
         "c: &c [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b]\nd: &d [*c, *c, *c, *c, *c, *c, *c, *c, *c, *c]\n"
         "e: &e [*d, *d, *d, *d, *d, *d, *d, *d, *d, *d]\nf: &f [*e, *e, *e, *e, *e, *e, *e, *e, *e, *e]\n"
         "g: [*f, *f, *f, *f, *f, *f, *f, *f, *f, *f]\n",
         "bad.yaml: more than"},
        {"name: A\nchildren: [{include: [a, b]}]", "children[0].include: include names a template"},
        {"name: A\ncomponents: [{type: TestRoom, tint: '#12345g'}]", "components[0].tint: expected a colour"},
        {"name: A\ncomponents: [{type: TestRoom, tint: '#1234567'}]",
         "components[0].tint: expected a colour"},
        {"name: A\ncomponents: [{type: TestDoor}, {type: TestRoom, onOpen: {method: OnOpen, args: 3}}]",
         "components[1].onOpen.args: unknown key 'args' of a handler"},
        {"name: A\ncomponents: [{type: TestDoor}, {type: TestRoom, onOpen: {target: [x], method: OnOpen}}]",
         "components[1].onOpen.target: expected an object path"},
        {"name: A\ncomponents: [{type: TestDoor}, {type: TestRoom, onOpen: {method: OnOpen, arg: [1]}}]",
         "components[1].onOpen.arg: expected a number, text or true/false"},
        {"name: A\ncomponents: [{type: TestRoom, onOpen: 'B:OnOpen(2'}]", "a handler reads"},
        {"name: A\ncomponents: [{type: TestRoom, onOpen: 'B:OnOpen(x)'}]\nchildren: [{name: B, components: "
         "[{type: TestDoor}]}]",
         "'OnOpen' cannot take the argument \"x\""},
        {"name: A\ncomponents: [{type: TestRoom, onOpen: 'B/C:OnOpen(1)'}]\nchildren: [{name: B}]",
         "no object at path 'B/C'"},
    };
    for (const auto& c : cases) {
        auto errors = ErrorsOf(c.yaml);
        // Reading front() of an empty list is undefined, so an accepted case is reported here and
        // the loop goes on to the others.
        if (errors.empty()) {
            ADD_FAILURE() << "no error for: " << c.yaml;
            continue;
        }
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
    }
}

TEST_F(TemplateTest, MissingTemplateLogsAndInstantiatesNothing) {
    // Must stand before the Load, whose message it is to catch.
    Log::Capture log;
    EXPECT_EQ(Template::Load("murkhold/absent"), nullptr);
    // A failed Load gives null, so Instantiate has to take null for calls of the form
    // Instantiate(Template::Load(...)) to end in null as well.
    EXPECT_EQ(Instantiate(nullptr), nullptr);
    EXPECT_TRUE(log.Contains("no template file for 'murkhold/absent'"));
}

TEST_F(TemplateTest, IncludesTwoDeepResolvePathsWithinTheFileThatWritesThem) {
    // Both paths start at this file's root, which ends up as Wing/Hall in the finished tree.
    // 'Knob' must still find the knob there, though from the outermost root its path is
    // Wing/Hall/Knob.
    Write("murkhold/leaf", R"(name: Leaf
components:
  - type: TestRoom
    goDoor: Knob
    onOpen: Knob:OnOpen(4)
children:
  - name: Knob
    components: [{type: TestDoor}]
)");
    // Renames the included root from Leaf to Hall and moves it. Its own 'goDoor: Hall' uses the
    // new name, since that is what the object is called in this file's tree.
    Write("murkhold/mid", R"(name: Mid
components:
  - type: TestRoom
    goDoor: Hall
children:
  - include: murkhold/leaf
    name: Hall
    position: [2, 0]
)");
    // Wing ends up with two TestRooms whose paths start at different roots: the one from mid.yaml
    // looks for Hall below Wing, the one added here looks for Plate below Outer. Resolving both
    // from the same root would break one of them.
    Write("murkhold/outer", R"(name: Outer
components:
  - type: TestRoom
    goDoor: Wing/Hall/Knob
children:
  - include: murkhold/mid
    name: Wing
    components:
      - type: TestRoom
        goDoor: Plate
  - name: Plate
)");
    TemplateRef t = Template::Load("murkhold/outer");
    ASSERT_NE(t, nullptr);
    // Compared with an empty list instead of asking empty(), so that a failure prints the errors
    // themselves.
    EXPECT_EQ(t->Validate(), std::vector<std::string>{});
    SceneObject* outer = Instantiate(t);
    ASSERT_NE(outer, nullptr);
    SceneObject* wing = outer->Find("Wing");
    SceneObject* hall = outer->Find("Wing/Hall");
    SceneObject* knob = outer->Find("Wing/Hall/Knob");
    ASSERT_TRUE(wing && hall && knob);
    EXPECT_EQ(outer->GetComponent<TestRoom>()->goDoor.get(), knob) << "a path into included subtrees";
    // The included file's component comes first and the one added by the including file second;
    // the indexes below rely on it.
    auto wing_rooms = wing->GetComponents<TestRoom>();
    ASSERT_EQ(wing_rooms.size(), 2u);
    EXPECT_EQ(wing_rooms[0]->goDoor.get(), hall) << "mid.yaml's path, from mid.yaml's root";
    EXPECT_EQ(wing_rooms[1]->goDoor.get(), outer->Find("Plate"))
        << "written in outer.yaml, read from its root";
    auto* leaf = hall->GetComponent<TestRoom>();
    EXPECT_EQ(leaf->goDoor.get(), knob);
    EXPECT_FLOAT_EQ(hall->transform().localPosition().x, 2.0f);
    leaf->onOpen.Invoke();
    EXPECT_EQ(knob->GetComponent<TestDoor>()->opened_with, 4);
}

TEST_F(TemplateTest, SetGivesEachIncludeOfAPartItsOwnSettings) {
    // There is a TestRoom on the root and another on Knob, so a setting has to say which it means:
    // 'TestRoom' for the root's, 'Knob:TestRoom' for the other.
    Write("murkhold/part", R"(name: Part
components:
  - type: TestRoom
    count: 1
    goDoor: Knob
children:
  - name: Knob
    components:
      - type: TestDoor
      - type: TestRoom
        count: 5
)");
    // West sets nothing and shows that East's settings do not leak into the part they share. The
    // OnOpen(7) names no target and is written for East's Knob, which has a TestDoor too; it must
    // still go to Host, the root of the file that writes it.
    Write("murkhold/host", R"(name: Host
components: [{type: TestDoor}]
children:
  - include: murkhold/part
    name: West
  - include: murkhold/part
    name: East
    set:
      TestRoom: {count: 2, goDoor: West/Knob}
      Knob:TestRoom: {enabled: false, onOpen: OnOpen(7)}
)");
    TemplateRef t = Template::Load("murkhold/host");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Validate(), std::vector<std::string>{});
    SceneObject* host = Instantiate(t);
    ASSERT_NE(host, nullptr);
    auto* west = host->Find("West")->GetComponent<TestRoom>();
    auto* east = host->Find("East")->GetComponent<TestRoom>();
    auto* east_knob = host->Find("East/Knob")->GetComponent<TestRoom>();
    EXPECT_EQ(west->count, 1) << "the part's own settings where nothing is set";
    EXPECT_EQ(west->goDoor.get(), host->Find("West/Knob"));
    EXPECT_EQ(east->count, 2);
    EXPECT_EQ(east->goDoor.get(), host->Find("West/Knob")) << "a path of the including file";
    EXPECT_EQ(host->Find("East")->GetComponents<TestRoom>().size(), 1u) << "set adds no component";
    EXPECT_FALSE(east_knob->enabled());
    EXPECT_EQ(east_knob->count, 5) << "fields not set keep the part's value";
    east_knob->onOpen.Invoke();
    EXPECT_EQ(host->GetComponent<TestDoor>()->opened_with, 7) << "a handler on the including file's root";

    struct Case {
        const char* set;
        const char* expected;
    } cases[] = {
        {"{Nothing:TestRoom: {count: 1}}", "no object at path 'Nothing' in the included template"},
        {"{Knob:TestSpawner: {}}", "no TestSpawner on 'Knob' to set"},
        {"{TestRoom: {nofield: 1}}", "unknown field 'nofield' of TestRoom"},
        {"{TestRoom: 3}", "the settings of a component are a map of fields"},
        {"[TestRoom]", "set is a map of CLASS or PATH:CLASS to fields"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        Write("murkhold/bad_host",
              std::string("name: Bad\nchildren:\n  - include: murkhold/part\n    set: ") + c.set + "\n");
        // Each case writes over the same path, so without this Load could return the template of
        // the case before.
        Template::ClearCache();
        TemplateRef bad = Template::Load("murkhold/bad_host");
        // A wrong 'set' does not stop the file from loading; the mistake is reported by Validate.
        ASSERT_NE(bad, nullptr);
        std::vector<std::string> errors = bad->Validate();
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
    }
    EXPECT_NE(
        ErrorsOf("name: A\nchildren: [{name: B, set: {TestRoom: {count: 1}}}]").front().find("includes none"),
        std::string::npos);
}

TEST_F(TemplateTest, IncludeErrorsNameTheFileThatHasThem) {
    Write("murkhold/self", "name: Self\nchildren:\n  - include: murkhold/self\n");
    Write("murkhold/a", "name: A\nchildren:\n  - include: murkhold/b\n");
    Write("murkhold/b", "name: B\nchildren:\n  - include: murkhold/a\n");
    Write("murkhold/broken", "name: Broken\ncomponents:\n  - type: TestRoom\n    goDoor: Nowhere\n");
    Write("murkhold/host", "name: Host\nchildren:\n  - include: murkhold/broken\n");
    struct Case {
        const char* path;
        const char* error;
        // The root counts as one. 'self' stops at 1 because the include of itself is not laid out;
        // 'a' gives A with B below it, then stops at the way back to A, so 2; 'host' lays out
        // Broken in spite of its bad path, so 2.
        int depth;  // objects in the chain that was laid out
    } cases[] = {
        {"murkhold/self", "self.yaml: children[0].include: template 'murkhold/self' includes itself", 1},
        {"murkhold/a", "b.yaml: children[0].include: template 'murkhold/a' includes itself", 2},
        {"murkhold/host", "broken.yaml: components[0].goDoor: no object at path 'Nowhere'", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        TemplateRef t = Template::Load(c.path);
        ASSERT_NE(t, nullptr);
        auto errors = t->Validate();
        // Exactly one, so a ring of includes is reported once and not again for every turn round
        // it.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        // Begun after Load and Validate, so a message found in it was logged by Instantiate
        // itself.
        Log::Capture log;
        SceneObject* o = Instantiate(t);
        ASSERT_NE(o, nullptr);
        int depth = 1;
        // Follows first children down, which is the whole tree here, as no object in these
        // templates has more than one child.
        for (; o->childCount() > 0; o = o->GetChild(0)) ++depth;
        EXPECT_EQ(depth, c.depth);
        EXPECT_TRUE(log.Contains(c.error));
    }
}

TEST_F(TemplateTest, HandlerFormsReachTheirTargetWithTheirArgument) {
    // The room has a door of its own, the default target.
    struct Case {
        // The text cases try the places where a handler could be split wrongly. In 'OnSay(a:b)'
        // the colon belongs to the argument and does not end a path. In 'Door/Knob (1):OnSay(a:b)'
        // the first bracket belongs to the object's name, so the path is 'Door/Knob (1)' and the
        // argument 'a:b'.
        const char* handler;
        const char* door;
        std::function<bool(const TestDoor&)> check;
    } cases[] = {
        {"Door/Knob:OnOpen(2)", "Door/Knob", [](const TestDoor& d) { return d.opened_with == 2; }},
        {"OnOpen(6)", "", [](const TestDoor& d) { return d.opened_with == 6; }},
        {"{target: Door/Knob, method: OnOpen, arg: 3}", "Door/Knob",
         [](const TestDoor& d) { return d.opened_with == 3; }},
        {"{method: OnOpen, arg: 7}", "", [](const TestDoor& d) { return d.opened_with == 7; }},
        {"'OnSay(a:b)'", "", [](const TestDoor& d) { return d.said == "a:b"; }},
        {"'Door/Knob:OnSay(a:b)'", "Door/Knob", [](const TestDoor& d) { return d.said == "a:b"; }},
        {"{target: Door/Knob, method: OnSay, arg: x y}", "Door/Knob",
         [](const TestDoor& d) { return d.said == "x y"; }},
        {"Door/Knob:OnScale(1.5)", "Door/Knob", [](const TestDoor& d) { return d.scaled == 1.5f; }},
        {"Door/Knob:OnScale(2)", "Door/Knob", [](const TestDoor& d) { return d.scaled == 2.0f; }},
        {"Door/Knob:OnFlag(true)", "Door/Knob", [](const TestDoor& d) { return d.flagged; }},
        {"'Door/Knob (1):OnSay(a:b)'", "Door/Knob (1)", [](const TestDoor& d) { return d.said == "a:b"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        // Built by hand, with the parsed text as its root, so no file or cache is involved.
        Template t;
        t.path = "inline";
        std::string error;
        ASSERT_TRUE(Value::ParseYaml(
            std::string("name: Room\ncomponents:\n  - type: TestDoor\n  - type: TestRoom\n    onOpen: ") +
                c.handler +
                "\nchildren:\n  - name: Door\n    children:\n      - name: Knob\n"
                "        components: [{type: TestDoor}]\n"
                "      - name: Knob (1)\n        components: [{type: TestDoor}]\n",
            "inline.yaml", t.root, error))
            << error;
        EXPECT_EQ(t.Validate(), std::vector<std::string>{});
        // Instantiate takes a shared template, so the local one is copied into a shared pointer.
        auto tmpl = std::make_shared<Template>(t);
        SceneObject* room = Instantiate(tmpl);
        ASSERT_NE(room, nullptr);
        EXPECT_TRUE(room->GetComponent<TestRoom>()->onOpen.Invoke());
        EXPECT_TRUE(c.check(*room->Find(c.door)->GetComponent<TestDoor>()));
        // One Runtime serves the whole loop, so each room is destroyed and the runtime stepped
        // before the next case lays out its own.
        Destroy(room);
        rt.Step();
    }
}

TEST_F(TemplateTest, InstantiateWithAPositionPlacesTheRootBeforeItWakes) {
    Write("murkhold/marker", "name: Marker\ncomponents: [{type: TestDoor}]\n");
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform().SetLocalPosition({10, 0});
    // The position counts from the parent: 10 + 3 gives x = 13, and 0 + 4 gives y = 4. A root
    // placed after waking would have recorded the parent's own place, x = 10 and y = 0.
    SceneObject* m = Instantiate(Template::Load("murkhold/marker"), parent, Vec3{3, 4});
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->parent(), parent);
    auto* d = m->GetComponent<TestDoor>();
    EXPECT_FLOAT_EQ(d->position_at_awake.x, 13);
    EXPECT_FLOAT_EQ(d->position_at_awake.y, 4);
}

TEST_F(TemplateTest, TemplatesLaidOutFromAwakeWakeOnceInsideTheirParent) {
    Write("murkhold/leafdoor", "name: LeafDoor\ncomponents: [{type: TestDoor}]\n");
    Write("murkhold/middle",
          "name: Middle\ncomponents:\n  - type: TestDoor\n  - type: TestSpawner\n    pfChild: "
          "murkhold/leafdoor\n");
    // Top's spawner adds Middle while Top, which already has a child in its file, is being laid
    // out and woken. Middle's spawner then adds LeafDoor in the same way.
    Write("murkhold/top",
          "name: Top\ncomponents:\n  - type: TestSpawner\n    pfChild: murkhold/middle\n"
          "children:\n  - name: Sibling\n    components: [{type: TestDoor}]\n");
    SceneObject* top = Instantiate(Template::Load("murkhold/top"));
    ASSERT_NE(top, nullptr);
    SceneObject* middle = top->Find("Middle");
    ASSERT_NE(middle, nullptr);
    SceneObject* leaf = middle->Find("LeafDoor");
    ASSERT_NE(leaf, nullptr);
    for (SceneObject* o : {top->Find("Sibling"), middle, leaf}) {
        // None would mean an object added during waking was passed over; two would mean it was
        // woken by its own layout and again by the one around it.
        EXPECT_EQ(o->GetComponent<TestDoor>()->awakes, 1) << o->name;
        EXPECT_TRUE(o->activeInHierarchy()) << o->name;
    }
}

TEST_F(TemplateTest, RegisteringAClassAgainKeepsItsLiveComponentsCallable) {
    SceneObject* room = Instantiate(Template::Load("murkhold/door_room"));
    ASSERT_NE(room, nullptr);
    // The order matters: the room's doors were made under the earlier registration, and calling a
    // method by name must still work on them after the class entry is registered anew.
    ComponentRegistry::Instance().Register<TestDoor>("TestDoor");
    SceneObject* door = room->Find("Door");
    EXPECT_TRUE(door->GetComponent<TestDoor>()->Call("OnOpen", 5));
    EXPECT_EQ(door->GetComponent<TestDoor>()->opened_with, 5);
}
