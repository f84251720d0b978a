#pragma once
// What the building's floor tests share on top of MainSceneTest: the text of
// the open notice, whether an object shows, what its animator was told, and
// the table test of the tap targets each state of a stage shows:
//
//   INSTANTIATE_TEST_SUITE_P(FirstFloor, FloorTaps, ::testing::Values(
//       FloorTapCase{"gate_shut", 38, {}, {"OnClickLever", ...}}), FloorTapName);
//
// FloorTaps' one test (in ElevatorTest.cpp) lays the stage out from the
// record, lets it play a while, and checks that its targets are exactly the
// listed handlers and that nothing drawn over one takes its tap.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "engine/Animator.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "murk_b/misc/SystemLang.h"

namespace murkhold_test {

class FloorTest : public MainSceneTest {
protected:
    // The text of the open notice dialog, "<none>" without one.
    static std::string NoticeText() {
        engine::SceneObject* dialog = engine::FindWithTag("noticeinfo");
        auto* text = dialog ? dialog->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text : "<none>";
    }
    static std::string Notice(const char* tag) { return SystemLang::Instance().GetNoticeText(tag, "en"); }

    static bool Shown(const engine::Ref<engine::SceneObject>& object) {
        return object && object->activeInHierarchy();
    }
    // The trigger is set, or its state already plays.
    static bool Triggered(const engine::Ref<engine::SceneObject>& object, const char* trigger,
                          const char* state) {
        auto* anim = object ? object->GetComponent<engine::Animator>() : nullptr;
        return anim && (anim->GetTrigger(trigger) || anim->IsInState(state));
    }
    static std::string StateOf(const engine::Ref<engine::SceneObject>& object) {
        auto* anim = object ? object->GetComponent<engine::Animator>() : nullptr;
        return anim ? anim->CurrentStateName() : "<no animator>";
    }
};

struct FloorTapCase {
    const char* name;
    int stage_id;
    std::function<void(UserStatus&)> setup;
    std::vector<std::string> handlers;  // the stage's tap targets, sorted
};
inline void PrintTo(const FloorTapCase& c, std::ostream* os) {
    *os << c.name;
}
inline std::string FloorTapName(const ::testing::TestParamInfo<FloorTapCase>& info) {
    return info.param.name;
}

class FloorTaps : public FloorTest, public ::testing::WithParamInterface<FloorTapCase> {};

}  // namespace murkhold_test
