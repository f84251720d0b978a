// Saves that decode but hold values the game never writes (edited by hand,
// or from a damaged device): each is stored, read back as the title reads
// it, continued and played for a few steps, then stored again. A value out
// of its field's range is handled as the game handles its known faults: a
// stage without a template resumes on the rooftop, a slot holding a non-item
// stays empty, a countdown past its end stays where it is, and every counter
// the game counts up stops at the largest int instead of wrapping.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "StageTemplateManager.h"
#include "engine/KeyValueStore.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/StageId.h"
#include "murk_b/UI/InventoryController.h"

namespace murkhold_test {
namespace {

TEST(UserStatusCounters, AddSaturatedHoldsTheIntRange) {
    const struct {
        int counter, by, expected;
    } cases[] = {
        {0, 1, 1},
        {41, 1, 42},
        {INT_MAX - 1, 1, INT_MAX},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, -1, INT_MIN},
        {INT_MIN, 1, INT_MIN + 1},
        {-5, 3, -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserStatus::AddSaturated(c.counter, c.by), c.expected) << c.counter << " + " << c.by;
}

struct HostileCase {
    const char* name;
    std::function<void(UserStatus&)> value;
    // What must hold after the steps, beside the checks every case makes.
    std::function<void(const UserStatus&)> then;
};

std::ostream& operator<<(std::ostream& out, const HostileCase& c) {
    return out << c.name;
}

class HostileSave : public MainSceneTest, public ::testing::WithParamInterface<HostileCase> {
protected:
    // The record as a save of it would be stored, then continued.
    void ContinueStored(const UserStatus& record) {
        engine::Prefs::Store().SetString("user_status_0", UserProfile::EncodeUserStatus(record));
        Profile().InitialLoad();
        StartMain();
        Settle();
    }
};

constexpr int kSteps = 3;

TEST_P(HostileSave, PlaysOnAndStoresAgain) {
    const HostileCase& c = GetParam();
    UserStatus record;
    record.step_count = 5;
    record.current_stage_id = StageId::ROOFTOP_START;
    c.value(record);
    ContinueStored(record);

    const int steps_before = Status().step_count;
    for (int i = 0; i < kSteps; ++i) {
        Travel(i % 2 == 0 ? StageId::ROOFTOP_KITCHEN : StageId::ROOFTOP_START);
        ASSERT_NE(Stage(), nullptr) << "no stage up after step " << i + 1;
        EXPECT_NE(StageTemplateManager::Instance->GetStageTemplate(Status().current_stage_id), nullptr);
    }
    // The count went on, or stayed at its largest: it never turns back.
    EXPECT_GE(Status().step_count, steps_before);
    EXPECT_GT(Status().step_count, 0);
    c.then(Status());

    Profile().SaveCurrentStatus();
    UserStatus stored;
    ASSERT_TRUE(UserProfile::TryDecodeUserStatus(engine::Prefs::Store().GetString("user_status_0"), stored));
    EXPECT_EQ(stored.step_count, Status().step_count) << "the game in play was not stored";
}

INSTANTIATE_TEST_SUITE_P(
    Values, HostileSave,
    ::testing::Values(HostileCase{"step_count_at_its_largest", [](UserStatus& s) { s.step_count = INT_MAX; },
                                  [](const UserStatus& s) { EXPECT_EQ(s.step_count, INT_MAX); }},
                      HostileCase{"step_count_one_below_its_largest",
                                  [](UserStatus& s) { s.step_count = INT_MAX - 1; },
                                  [](const UserStatus& s) { EXPECT_EQ(s.step_count, INT_MAX); }},
                      HostileCase{"stage_without_a_template",
                                  [](UserStatus& s) { s.current_stage_id = 4242; },
                                  [](const UserStatus& s) { EXPECT_EQ(s.step_count, 5 + kSteps); }},
                      HostileCase{"negative_stage_id", [](UserStatus& s) { s.current_stage_id = -1; },
                                  [](const UserStatus& s) { EXPECT_EQ(s.step_count, 5 + kSteps); }},
                      HostileCase{"rson_hp_below_zero_while_she_bleeds",
                                  [](UserStatus& s) {
                                      s.buzzsaw_cut_body = true;
                                      s.girl_rson_hp = -5;
                                  },
                                  [](const UserStatus& s) {
                                      EXPECT_EQ(s.girl_rson_hp, -5);
                                      EXPECT_FALSE(s.girl_dead[Girl::RSON]);
                                  }},
                      HostileCase{"item_statuses_beyond_used_up",
                                  [](UserStatus& s) {
                                      s.item_status.fill(7);
                                      s.item_status[Item::ROPE_LADDER] = -3;
                                  },
                                  [](const UserStatus& s) {
                                      EXPECT_FALSE(s.IsAcquisitionItem(Item::ROPE_LADDER));
                                      EXPECT_FALSE(s.IsAcquisitionItem(Item::MATTRESS));
                                  }},
                      HostileCase{"slots_holding_non_items",
                                  [](UserStatus& s) {
                                      s.set_slot_items = {999, -3, Item::MAX_ITEM, Item::ROPE_LADDER};
                                  },
                                  [](const UserStatus&) {
                                      ASSERT_NE(InventoryController::Instance, nullptr);
                                      const auto& slots = InventoryController::Instance->GetSlotItems();
                                      EXPECT_EQ(slots[0], Item::ROPE_LADDER);
                                      for (size_t i = 1; i < slots.size(); ++i)
                                          EXPECT_EQ(slots[i], 0) << "slot " << i;
                                  }},
                      HostileCase{"countdowns_at_the_bottom_of_the_range",
                                  [](UserStatus& s) {
                                      s.girl_dead[Girl::YAGAMI] = true;
                                      s.blood_paste_ev_step = INT_MIN;
                                      s.kako_prey_step = INT_MIN;
                                      s.zombie_capsule_ev_level = 1;
                                      s.alternator_set_stone = true;
                                      s.alternator_table_pos = INT_MIN;
                                  },
                                  [](const UserStatus& s) {
                                      EXPECT_EQ(s.blood_paste_ev_step, INT_MIN);
                                      EXPECT_EQ(s.kako_prey_step, INT_MIN);
                                      EXPECT_EQ(s.alternator_table_pos, INT_MIN);
                                  }},
                      HostileCase{"capsule_out_of_its_range",
                                  [](UserStatus& s) {
                                      s.zombie_capsule_ev_level = 77;
                                      s.who_zombie_capsule_inside = 99;
                                      s.kako_prey_step = INT_MAX;
                                  },
                                  [](const UserStatus& s) { EXPECT_EQ(s.kako_prey_step, INT_MAX); }}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// The chapel clocks turn a counter of their own: at the largest int, beside a
// step count held there too, a turn neither wraps nor overflows the hand's
// angle.
using HostileClock = MainSceneTest;

TEST_F(HostileClock, AClockCounterAtItsLargestTurnsNoFurther) {
    StartOnStage(57, [](UserStatus& s) {
        s.step_count = INT_MAX;
        s.clock_hand_1 = INT_MAX;
    });
    ASSERT_TRUE(Tap("AdjustClock"));
    Wait(1.0f);
    EXPECT_EQ(Status().clock_hand_1, INT_MAX);
    Travel(57);
    EXPECT_EQ(Status().step_count, INT_MAX);
}

}  // namespace
}  // namespace murkhold_test
