// The identifiers, the progress record, the settings record and the record's
// JSON form.
#include <gtest/gtest.h>

#include <string>

#include "murk_b/Config.h"
#include "murk_b/Girl.h"
#include "murk_b/GirlName.h"
#include "murk_b/Item.h"
#include "murk_b/ItemName.h"
#include "murk_b/UserConfig.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"
#include "murk_b/misc/SystemLang.h"

namespace {

using namespace Quenmark::Murkhold;

// --- Identifiers ---------------------------------------------------------------

constexpr const char* kItemTexts = R"(<data><menu/><item>
  <rope_ladder><text lang="en">Rope ladder</text><text lang="ja">縄ばしご</text></rope_ladder>
  <lightbox_blue><text lang="en">Red light box</text></lightbox_blue>
  <lightbox_red><text lang="en">wrong tag</text></lightbox_red>
</item><notice/></data>)";

TEST(Identifiers, ItemNamesComeFromTheItemTagsInTheCurrentLanguage) {
    // The load is fatal on failure because each name expected below comes from these texts, and it
    // runs before the language is touched, so an early exit leaves the settings unchanged.
    ASSERT_TRUE(SystemLang::Instance().LoadXml(kItemTexts));
    UserConfig& config = UserProfile::Instance().user_config;
    // The settings record is shared by the whole process, so the language is saved here and put
    // back after the checks. Those checks are EXPECT, not ASSERT, so a mismatch still reaches the
    // line that restores it.
    const int saved_language = config.language_code;

    config.language_code = 10;
    EXPECT_EQ(ItemName::Instance().GetName(Item::ROPE_LADDER), "Rope ladder");
    EXPECT_EQ(ItemName::Instance().GetName(Item::ROPE_LADDER_B), "Rope ladder");
    // The red box takes its name from the lightbox_blue element. The lightbox_red element holds
    // "wrong tag", so a lookup by the matching tag would fail here.
    EXPECT_EQ(ItemName::Instance().GetName(Item::LIGHTBOX_RED), "Red light box");
    config.language_code = 22;
    // The same instance answers in Japanese as soon as the language number changes, so a name must
    // not be kept from an earlier call. Both rope ladder ids share one tag.
    EXPECT_EQ(ItemName::Instance().GetName(Item::ROPE_LADDER_B), "縄ばしご");
    // Ids without a tag, and ids outside the table, have no name.
    for (int id : {0, 6, Item::MEAT_FREEZED, 17, 49, -1, Item::MAX_ITEM}) {
        EXPECT_EQ(ItemName::Instance().GetName(id), "") << id;
    }
    config.language_code = saved_language;

    EXPECT_EQ(ItemName::Instance().item_tag[Item::HANDSAW], "hand_saw");
    // The empty entry in the tag table goes with the empty name expected for this id above.
    EXPECT_EQ(ItemName::Instance().item_tag[Item::MEAT_FREEZED], "");
}

TEST(Identifiers, GirlNamesAreTheSameInEveryLanguage) {
    UserConfig& config = UserProfile::Instance().user_config;
    const int saved_language = config.language_code;
    // Both language numbers must give the same text, so the name cannot depend on the loaded
    // language texts.
    for (int language : {10, 22}) {
        config.language_code = language;
        EXPECT_EQ(GirlName::Instance().GetName(Girl::AGATSUMA), "N.AGATSUMA");
    }
    config.language_code = saved_language;
    EXPECT_EQ(GirlName::Instance().GetName(Girl::KAKO), "A.KAKO");
    EXPECT_EQ(GirlName::Instance().GetName(Girl::SENSEI), "SENSEI");
    // The count itself is one past the last valid index, and it must give an empty name instead of
    // a read beyond the table.
    EXPECT_EQ(GirlName::Instance().GetName(Girl::MAX_GIRL_COUNT), "");
}

// --- UserStatus ------------------------------------------------------------------

TEST(UserStatus, NewRecordStartsAtTheBeginningOfTheGame) {
    // These starting values also decide how a partial JSON text loads, since an absent field keeps
    // the value of a new record. Changing a default therefore changes what such a text means.
    const UserStatus s;
    EXPECT_EQ(s.step_count, 0);
    EXPECT_EQ(s.girl_rson_hp, 28);
    EXPECT_EQ(s.ev_level, 3);
    EXPECT_EQ(s.alternator_table_pos, 10);
    EXPECT_EQ(s.bridge_number, 170);
    EXPECT_EQ(s.telepod_indicator_l, 3);
    EXPECT_EQ(s.telepod_indicator_r, 4);
    EXPECT_EQ(s.who_zombie_capsule_inside, Config::CAPSULE_INSIDE_AGATSUMA);
    EXPECT_EQ(s.cracked_vase_pos, Config::VASE_EAST_TOWER);
    EXPECT_EQ(s.westtower_lightbox, Config::LIGHTBOX_RED);
    EXPECT_TRUE(s.item_jammed_ev);
    EXPECT_TRUE(s.girl_on_evcargo);
    for (int status : s.item_status) EXPECT_EQ(status, 0);
}

TEST(UserStatus, AnItemIsAcquiredWhileHeldOrUsedUp) {
    UserStatus s;
    const struct {
        int status;
        bool acquired;
    } cases[] = {{0, false}, {1, true}, {2, true}};
    // The status is stored as given, while acquisition is derived from it: 0 gives false, 1 and 2
    // both give true. Code that tests for 1 alone would miss a used-up item.
    for (const auto& c : cases) {
        s.SetItemStatus(Item::MATTRESS, c.status);
        EXPECT_EQ(s.item_status[Item::MATTRESS], c.status);
        EXPECT_EQ(s.IsAcquisitionItem(Item::MATTRESS), c.acquired) << c.status;
    }
    // Ids outside the table are neither stored nor acquired.
    const UserStatus before = s;
    // The whole record is compared with a copy taken before the calls, so a write that lands in a
    // neighbouring field is noticed as well as one in the table.
    s.SetItemStatus(-1, 1);
    s.SetItemStatus(Item::MAX_ITEM, 1);
    EXPECT_EQ(s, before);
    EXPECT_FALSE(s.IsAcquisitionItem(-1));
    EXPECT_FALSE(s.IsAcquisitionItem(Item::MAX_ITEM));
}

TEST(UserStatus, CountsRescuedAndDeadGirls) {
    UserStatus s;
    EXPECT_EQ(s.GetRescueCount(), 0);
    EXPECT_EQ(s.GetDeadCount(), 0);
    // Two flags are set in one array and one in the other, so the expected 2 and 1 show that each
    // count reads its own array.
    s.girl_rescued[Girl::YAGAMI] = s.girl_rescued[Girl::OMIYO] = true;
    s.girl_dead[Girl::RSON] = true;
    EXPECT_EQ(s.GetRescueCount(), 2);
    EXPECT_EQ(s.GetDeadCount(), 1);
}

// A stand-in for the main scene's inventory: four slots, Acquire fills the
// first empty one and marks the item held in the live record.
struct FakeInventory {
    // Zero marks an empty slot, so an item id of 0 could not be told apart from a free place.
    std::array<int, UserStatus::ITEM_SLOT_COUNT> slot_item{};
    // May stay null, in which case acquiring fills a slot but marks nothing. When set, the record
    // must outlive its use by the link.
    UserStatus* record = nullptr;
    FakeInventory() {
        // The first callback hands out a copy of the slots, the second acquires one item. Both
        // capture this, so the link is valid only while this object lives at the same address.
        UserStatus::SetInventoryLink({[this] { return slot_item; },
                                      [this](int id) {
                                          // Stops at the first zero, so one call fills one slot.
                                          // With all four slots taken the loop changes nothing,
                                          // yet the record below is still marked.
                                          for (int& slot : slot_item) {
                                              if (slot == 0) {
                                                  slot = id;
                                                  break;
                                              }
                                          }
                                          if (record) record->SetItemStatus(id, 1);
                                      }});
    }
    // Removes the link before the slots it points to are gone, which is also how a test returns to
    // the state without an inventory.
    ~FakeInventory() { UserStatus::ClearInventoryLink(); }
};

TEST(UserStatus, PreSaveProcessTakesTheSlotsOnlyWhenAnInventoryExists) {
    UserStatus s;
    s.set_slot_items = {0, 8, 0, 13};
    s.PreSaveProcess();  // at the title: no inventory
    EXPECT_EQ(s.set_slot_items, (std::array<int, 4>{0, 8, 0, 13}));
    {
        // The inner block bounds the inventory's life: leaving it runs the destructor, so the last
        // save below finds no link.
        FakeInventory inventory;
        inventory.slot_item = {4, 0, 12, 0};
        s.PreSaveProcess();
        // The slots are taken position by position, gaps included: {4, 0, 12, 0} replaces {0, 8,
        // 0, 13} entirely, with no merging.
        EXPECT_EQ(s.set_slot_items, (std::array<int, 4>{4, 0, 12, 0}));
    }
    s.set_slot_items = {1, 2, 3, 5};
    s.PreSaveProcess();  // the inventory is gone again
    EXPECT_EQ(s.set_slot_items, (std::array<int, 4>{1, 2, 3, 5}));
}

TEST(UserStatus, SetRecoverItemSlotRefillsTheInventoryInSlotOrder) {
    UserStatus s;
    s.set_slot_items = {0, 8, 0, 13};
    s.SetRecoverItemSlot();  // no inventory: nothing happens
    EXPECT_FALSE(s.IsAcquisitionItem(8));

    FakeInventory inventory;
    // Acquiring writes back into the same record whose slots are being restored, which is how the
    // item statuses checked below become 1.
    inventory.record = &s;
    s.SetRecoverItemSlot();
    // Saved positions are not kept. From {0, 8, 0, 13} the zeros are skipped, 8 goes to the first
    // free slot and 13 to the next, giving {8, 13, 0, 0}.
    EXPECT_EQ(inventory.slot_item, (std::array<int, 4>{8, 13, 0, 0}));
    EXPECT_EQ(s.item_status[8], 1);
    EXPECT_EQ(s.item_status[13], 1);
}

// --- UserConfig ------------------------------------------------------------------

TEST(UserConfig, MenuCopyTakesOnlyVolumeAndLanguage) {
    UserConfig src;
    src.master_volume = 2;
    src.language_code = 22;
    // The fields from here on get values other than their defaults, so one that slipped into the
    // copy would show.
    src.release_ex_library = 1;
    src.ending_achievement[3] = true;
    src.book_ids[5] = Config::BOOK_READ;
    src.extra_shelf_status[0] = Config::EX_SHELF_OPEN;

    const UserConfig copy = UserConfig::MenuCopy(src);
    EXPECT_EQ(copy.master_volume, 2);
    EXPECT_EQ(copy.language_code, 22);
    EXPECT_EQ(copy.release_ex_library, 0);
    EXPECT_FALSE(copy.ending_achievement[3]);
    EXPECT_EQ(copy.book_ids[5], 0);
    EXPECT_EQ(copy.extra_shelf_status[0], 0);
    // Equality here covers volume and language alone: the two records still differ in the library,
    // ending, book and shelf fields.
    EXPECT_TRUE(copy.EqualsMenuConfig(src));

    UserConfig changed = copy;
    changed.master_volume = 3;
    EXPECT_FALSE(changed.EqualsMenuConfig(src));
    // Starting again from the copy undoes the volume change, so the language is the only
    // difference in the second check.
    changed = copy;
    changed.language_code = 10;
    EXPECT_FALSE(changed.EqualsMenuConfig(src));
}

// --- JSON form -------------------------------------------------------------------

TEST(UserStatusJson, MissingFieldsKeepTheirInitialValues) {
    UserStatus s;
    std::string error;
    ASSERT_TRUE(UserStatus::FromJson(
        " {\n \"step\\u005fcount\" : 57 ,\"girl_void\":[true,false,false,false,false,false,false,true],"
        "\"alternator_table_pos\":-1}\n",
        s, &error))
        << error;
    UserStatus expected;
    expected.step_count = 57;
    expected.girl_void[0] = expected.girl_void[7] = true;
    expected.alternator_table_pos = -1;
    // Comparing whole records proves both that the three given fields arrived and that no other
    // field moved from its default.
    EXPECT_EQ(s, expected);

    UserStatus empty;
    ASSERT_TRUE(UserStatus::FromJson("{}", empty, &error)) << error;
    EXPECT_EQ(empty, UserStatus());
}

TEST(UserStatusJson, RejectsWhatIsNotTheRecord) {
    // The limits are tested one step outside the int range: 2147483648 is one above the largest
    // value and -2147483649 one below the smallest. The huge number does not fit in 64 bits
    // either, so its range check cannot rely on a wider integer.
    const struct {
        const char* name;
        const char* json;
        const char* message;
    } cases[] = {
        {"unknown field", R"({"step_count":1,"stepcount":2})", "unknown field \"stepcount\""},
        {"repeated field", R"({"ev_level":1,"ev_level":2})", "field \"ev_level\" appears twice"},
        {"bool for an int", R"({"ev_level":true})", "field \"ev_level\" must be an int, not a bool"},
        {"string for an int", R"({"ev_level":"3"})", "field \"ev_level\" must be an int, not a string"},
        {"int for a bool", R"({"window_open":1})", "field \"window_open\" must be a bool, not a number"},
        {"null for a bool", R"({"window_open":null})", "field \"window_open\" must be a bool, not null"},
        {"scalar for an array", R"({"set_slot_items":0})",
         "field \"set_slot_items\" must be an array of ints, not a number"},
        {"array for a scalar", R"({"step_count":[1]})", "field \"step_count\" must be an int, not an array"},
        {"bools in an int array", R"({"set_slot_items":[true,false,true,false]})",
         "field \"set_slot_items\" must be an array of ints, not a bool"},
        {"short array", R"({"set_slot_items":[1,2,3]})",
         "field \"set_slot_items\" must have 4 elements, not 3"},
        {"long array", R"({"set_slot_items":[1,2,3,4,5]})",
         "field \"set_slot_items\" must have 4 elements, not more"},
        {"above 32 bits", R"({"step_count":2147483648})", "2147483648, outside the 32-bit range"},
        {"below 32 bits", R"({"step_count":-2147483649})", "-2147483649, outside the 32-bit range"},
        {"huge number", R"({"step_count":99999999999999999999999})", "outside the 32-bit range"},
        {"fraction", R"({"step_count":1.5})", "field \"step_count\" holds a number that is not an integer"},
        {"exponent", R"({"step_count":1e3})", "not an integer"},
        {"leading zero", R"({"step_count":01})", "leading zero"},
        {"lone minus", R"({"step_count":-})", "bad number"},
        {"trailing comma", R"({"step_count":1,})", "expected a field name"},
        {"unclosed object", R"({"step_count":1)", "expected ',' or '}'"},
        {"text after the object", R"({"step_count":1} x)", "text after the object"},
        {"not an object", R"([1,2])", "expected an object"},
        {"empty text", "", "expected an object"},
        {"single quotes", R"({'step_count':1})", "expected a field name"},
        {"control character in a name", "{\"step\tcount\":1}", "control character"},
        {"bad escape", R"({"step\xcount":1})", "bad escape"},
        {"lone surrogate", R"({"\ud800":1})", "lone high surrogate"},
        {"unterminated name", R"({"step_count)", "unterminated string"},
        {"missing colon", R"({"step_count" 1})", "expected ':'"},
        {"garbage value", R"({"step_count":x})", "expected a value"},
    };
    for (const auto& c : cases) {
        // A new record and error text for each case keep one rejected input from affecting the
        // next.
        UserStatus s;
        std::string error;
        EXPECT_FALSE(UserStatus::FromJson(c.json, s, &error)) << c.name;
        // The expected text only has to occur somewhere in the error, so wording around it may
        // change without breaking the case.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
