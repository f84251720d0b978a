// Templates: laying out object trees from files, and the load-time checks
// that turn a typo into an error naming the file and the path.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

using namespace engine;

namespace {

struct TestDoor : Component {
    int opened_with = 0;
    bool awoken = false;
    void Awake() override { awoken = true; }
    void OnOpen(int n) { opened_with = n; }
    static void Reflect(Binder& b) { b.method("OnOpen", &TestDoor::OnOpen); }
};

struct TestRoom : Component {
    Ref<SceneObject> goDoor;
    int count = 0;
    Handler onOpen;
    bool door_awake_at_awake = false;
    void Awake() override {
        if (goDoor) door_awake_at_awake = goDoor->GetComponent<TestDoor>()->awoken;
    }
    static void Reflect(Binder& b) {
        b.field("goDoor", &TestRoom::goDoor);
        b.field("count", &TestRoom::count);
        b.field("onOpen", &TestRoom::onOpen);
    }
};

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ComponentRegistry::Instance().Register<TestDoor>("TestDoor");
        ComponentRegistry::Instance().Register<TestRoom>("TestRoom");
        saved_root_ = Resources::Root();
        Resources::SetRoot(std::string(MURKHOLD_TEST_DATA) + "/templates");
        Template::ClearCache();
    }
    void TearDown() override {
        Resources::SetRoot(saved_root_);
        Template::ClearCache();
    }
    std::filesystem::path saved_root_;
    Runtime rt;
};

std::vector<std::string> ErrorsOf(const std::string& yaml) {
    Value v;
    std::string err;
    if (!Value::ParseYaml(yaml, "bad.yaml", v, err)) return {err};
    Template t;
    t.path = "bad";
    t.root = v;
    return t.Validate();
}

}  // namespace

TEST_F(TemplateTest, LaysOutFieldsIncludesAndCreationOrder) {
    SceneObject* room = Instantiate(Template::Load("murkhold/door_room"));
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

TEST_F(TemplateTest, ValidationNamesTheFileAndThePath) {
    struct Case {
        const char* yaml;
        const char* expected;
    } cases[] = {
        {"name: A\ncomponents: [{type: NoSuchClass}]", "bad.yaml: components[0].type: unknown component class 'NoSuchClass'"},
        {"name: A\ncomponents: [{type: TestRoom, nofield: 1}]", "components[0].nofield: unknown field 'nofield' of TestRoom"},
        {"name: A\ncomponents: [{type: TestRoom, goDoor: Missing/Door}]", "no object at path 'Missing/Door'"},
        {"name: A\ncomponents: [{type: TestRoom, count: many}]", "expected an integer, found 'many'"},
        {"name: A\ncomponents: [{type: TestRoom, onOpen: OnNothing}]", "has a method 'OnNothing'"},
        {"name: A\nchildren: [{include: murkhold/none}]", "cannot include 'murkhold/none'"},
        {"name: A\nchildren: [{name: B, colour: red}]", "children[0].colour: unknown key 'colour'"},
        {"name: [unclosed", "bad.yaml"},
    };
    for (const auto& c : cases) {
        auto errors = ErrorsOf(c.yaml);
        ASSERT_FALSE(errors.empty()) << c.yaml;
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
    }
}

TEST_F(TemplateTest, MissingTemplateLogsAndInstantiatesNothing) {
    Log::Capture log;
    EXPECT_EQ(Template::Load("murkhold/absent"), nullptr);
    EXPECT_EQ(Instantiate(nullptr), nullptr);
    EXPECT_TRUE(log.Contains("no template file for 'murkhold/absent'"));
}
