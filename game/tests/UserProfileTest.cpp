// The profile store: records in the key–value store, quick saves, settings,
// endings, books and extra shelves.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "murk_b/Config.h"
#include "murk_b/UserProfile.h"
#include "murk_b/misc/BookData.h"
#include "murk_b/misc/Util.h"

namespace {

using namespace Quenmark::Murkhold;

// Checks the profile in two places at once: the fields in memory and the text or numbers under the
// store's keys, since much of what matters is when one reaches the other. The fixture gives a test
// an empty memory store and a fresh profile; a test then plants keys and loads, or changes fields
// and saves, and compares both sides. A recorded midgame save at step 57 serves as the valid
// record, and its first 2000 characters as a damaged one. Several tables of cases run on one
// profile, so their order matters.
std::string MidgameText() {
    std::ifstream in(std::string(MURKHOLD_VECTORS_DIR) + "/user_status/midgame.b64");
    std::string line;
    std::getline(in, line);
    return line;
}

// Isolates tests that share process-wide objects: the store, the profile singleton and the
// inventory link are reset before each test.
class UserProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // A store in memory keeps the tests away from any saved game on the machine.
        engine::Prefs::Install(engine::MakeMemoryStore());
        UserProfile::Instance() = UserProfile();
        // A link left by an earlier test would supply its own slots to snapshots taken here.
        UserStatus::ClearInventoryLink();
    }
    void TearDown() override { UserProfile::Instance() = UserProfile(); }

    static engine::KeyValueStore& Store() { return engine::Prefs::Store(); }
    // Bound once to the singleton. SetUp and the tests assign new contents to that object rather
    // than replacing it, so the reference stays good.
    UserProfile& profile = UserProfile::Instance();
};

// --- Lifecycle and records ---------------------------------------------------------

TEST_F(UserProfileTest, FreshInstallYieldsNewRecordsAndDefaultSettings) {
    // Set before loading, because with no stored language the profile takes the system's.
    engine::Platform::SetSystemLanguage(engine::SystemLanguage::Japanese);
    engine::Log::Capture log;
    profile.InitialLoad();

    EXPECT_TRUE(log.Contains("UserProfile.InitialLoad"));
    int errors = 0;
    // rfind with position 0 matches only at the start of the line, so this counts lines that begin
    // with the error prefix.
    for (const auto& line : log.Lines()) errors += line.text.rfind("ERROR: ", 0) == 0 ? 1 : 0;
    // One for each missing record: the current game and the two slots. An absent key is read as
    // empty text, which does not decode.
    EXPECT_EQ(errors, 3);
    EXPECT_EQ(profile.user_status, UserStatus());
    EXPECT_EQ(profile.GetUserStatus(0), UserStatus());
    EXPECT_EQ(profile.GetUserStatus(1), UserStatus());
    EXPECT_EQ(profile.user_config.master_volume, 5);
    EXPECT_EQ(profile.user_config.language_code, Util::LANG_JAPANESE);
    EXPECT_EQ(profile.GetLanguageCode(), "ja");
    EXPECT_FALSE(profile.isCleared());
    EXPECT_EQ(profile.GetCollectedBookCount(), 0);
    EXPECT_EQ(profile.user_config.release_ex_library, 0);
    EXPECT_FALSE(Store().HasKey("user_status_0"));  // loading writes nothing

    engine::Platform::SetSystemLanguage(engine::SystemLanguage::Other);
    // Nothing has been stored in between, so the system language is asked again; one the game does
    // not know gives English.
    profile.load_config();
    EXPECT_EQ(profile.user_config.language_code, Util::LANG_ENGLISH);
}

TEST_F(UserProfileTest, InitialLoadReadsEveryStoredKey) {
    // The current game is kept under number 0 and slot n under n + 1. The second key is therefore
    // slot 1, and slot 0, whose key would end in 1, stays empty.
    Store().SetString("user_status_0", MidgameText());
    Store().SetString("user_status_2", MidgameText());
    Store().SetInt("master_volume", 3);
    Store().SetInt("language_code", 22);
    Store().SetInt("release_ex_library", 1);
    Store().SetInt("ending_achievement_2", 1);
    Store().SetInt("ending_achievement_3", 5);  // only 1 counts as reached
    // A digit's position is the book id: book 1 is collected, book 2 is read, and both count as
    // collected. The shelves use the same scheme, so "12" means shelf 0 open and shelf 1 sold.
    Store().SetString("book_status", "0120");
    Store().SetString("extra_shelf_status", "12");

    engine::Log::Capture log;
    profile.InitialLoad();
    EXPECT_EQ(log.Count("ERROR: "), 1);  // slot 0 is empty
    EXPECT_EQ(profile.user_status.step_count, 57);
    EXPECT_EQ(profile.GetUserStatus(0), UserStatus());
    EXPECT_EQ(profile.GetUserStatus(1).step_count, 57);
    EXPECT_EQ(profile.user_config.master_volume, 3);
    EXPECT_EQ(profile.user_config.language_code, 22);
    EXPECT_EQ(profile.user_config.release_ex_library, 1);
    EXPECT_TRUE(profile.GetEndingAchievement(2));
    EXPECT_FALSE(profile.GetEndingAchievement(3));
    EXPECT_TRUE(profile.isCleared());
    EXPECT_EQ(profile.GetCollectedBookIDs(), (std::vector<int>{1, 2}));
    EXPECT_EQ(profile.GetBookStatus(2), Config::BOOK_READ);
    EXPECT_EQ(profile.GetShelfStatus(0), Config::EX_SHELF_OPEN);
    EXPECT_EQ(profile.GetShelfStatus(1), Config::EX_SHELF_SOLD);
    EXPECT_EQ(profile.GetShelfStatus(2), Config::EX_SHELF_NONE);
}

TEST_F(UserProfileTest, UndecodableRecordsAreLoggedAndReplacedByNewOnes) {
    // The numbers in the messages follow from the texts. The first space in the second text is at
    // offset 4. The third decodes to "foobar", whose first byte is 102. The last keeps 2000 Base64
    // characters, which is 500 groups of three bytes, so the data ends at 1500.
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"empty", "", "ERROR: the stream is empty"},
        {"not Base64", "this is not a save!!", "ERROR: invalid Base64 character byte 0x20 at offset 4"},
        {"Base64 of something else", "Zm9vYmFy", "ERROR: the stream starts with record type 102"},
        {"cut short", MidgameText().substr(0, 2000), "ERROR: the stream ends at offset 1500"},
    };
    for (const auto& c : cases) {
        engine::Log::Capture log;
        // Decoding never fails towards the caller: it hands back a new record and leaves one error
        // line, whatever was wrong with the text.
        EXPECT_EQ(profile.DecodeUserStatus(c.text), UserStatus()) << c.name;
        ASSERT_EQ(log.Lines().size(), 1u) << c.name;
        EXPECT_TRUE(log.Lines()[0].error) << c.name;
        // Only the start of the line is compared, so the message may carry further detail.
        EXPECT_EQ(log.Lines()[0].text.rfind(c.message, 0), 0u) << c.name << ": " << log.Lines()[0].text;
    }
}

// A stored record that does not decode is copied aside before the new game
// that replaces it can be saved over it, once however often it is read, and
// the copy outlives the next save.
TEST_F(UserProfileTest, ARecordThatDoesNotDecodeIsKeptAsideOnce) {
    const std::string damaged = MidgameText().substr(0, 2000);
    for (const char* key : {"user_status_0", "user_status_1", "user_status_2"}) {
        SCOPED_TRACE(key);
        // Empties the store and the profile so that this key is the only record present and the
        // copies of the previous pass cannot count.
        Store().DeleteAll();
        profile = UserProfile();
        Store().SetString(key, damaged);
        profile.InitialLoad();
        // The copy takes the record's key plus a numbered suffix, starting at 1.
        const std::string aside = std::string(key) + ".damaged-1";
        EXPECT_EQ(Store().GetString(aside), damaged);
        EXPECT_EQ(profile.kept_aside, std::vector<std::string>{aside});
        EXPECT_EQ(profile.user_status, UserStatus());

        // The title reads it again on every visit: still one copy.
        profile.kept_aside.clear();
        profile.InitialLoad();
        EXPECT_TRUE(profile.kept_aside.empty());
        // The dot in the prefix leaves out the record itself, so only copies are listed. The
        // second load found the same text already kept and added none.
        EXPECT_EQ(Store().Keys(std::string(key) + "."), std::vector<std::string>{aside});
    }
    // A new game saved over the damaged current game leaves the copy.
    profile.user_status.step_count = 2;
    profile.SaveCurrentStatus();
    EXPECT_EQ(Store().GetString("user_status_2.damaged-1"), damaged);
    // Another damaged text under the same key goes to the next free key.
    Store().SetString("user_status_2", "not a save");
    // The loop's last pass left a first copy for this key. The new text differs from it, so it is
    // kept under number 2 and the earlier copy is not overwritten.
    profile.load_status(2);
    EXPECT_EQ(Store().GetString("user_status_2.damaged-2"), "not a save");
}

TEST_F(UserProfileTest, AbsentRecordsAreNotKeptAside) {
    profile.InitialLoad();
    EXPECT_TRUE(profile.kept_aside.empty());
    // A missing record is logged like a damaged one, but there is no text to preserve, so loading
    // leaves neither records nor copies behind.
    EXPECT_TRUE(Store().Keys("user_status_").empty());
}

TEST_F(UserProfileTest, SavingToSlotOneWritesTheSecondSlotKey) {
    profile.user_status.step_count = 12;
    profile.user_status.current_stage_id = 17;
    profile.SaveUserStatusSlot(1);

    // Slot 1 belongs to the key ending in 2; writing to the key ending in 1 would overwrite slot
    // 0.
    EXPECT_FALSE(Store().HasKey("user_status_1"));
    ASSERT_TRUE(Store().HasKey("user_status_2"));
    // Decoding what was written must give back an equal record, so the whole of it has to survive
    // the round trip.
    EXPECT_EQ(profile.DecodeUserStatus(Store().GetString("user_status_2")), profile.user_status);
    EXPECT_EQ(profile.GetUserStatus(1).step_count, 12);
    // The cached copy does not follow the live record.
    profile.user_status.step_count = 13;
    EXPECT_EQ(profile.GetUserStatus(1).step_count, 12);
}

TEST_F(UserProfileTest, SlotSavesNeedARunningGameWithSavingOn) {
    profile.SaveUserStatusSlot(0);  // step 0: no game
    // From here a game is running, so the switch alone has to stop the next save.
    profile.user_status.step_count = 4;
    profile.is_disable_save = true;
    profile.SaveUserStatusSlot(0);
    profile.is_disable_save = false;
    profile.SaveUserStatusSlot(2);  // there is no third slot
    // Counted as n + 1, slot -1 would land on the key of the current game and slot 2 on one that
    // is not used; hence both keys are in the list below.
    profile.SaveUserStatusSlot(-1);
    for (const char* key : {"user_status_0", "user_status_1", "user_status_2", "user_status_3"}) {
        EXPECT_FALSE(Store().HasKey(key)) << key;
    }
    EXPECT_EQ(profile.GetUserStatus(0), UserStatus());
    // Reading a slot that does not exist gives a new record instead of failing.
    EXPECT_EQ(profile.GetUserStatus(5), UserStatus());
}

TEST_F(UserProfileTest, SaveCurrentStatusStoresARunningGame) {
    profile.user_status.step_count = 3;
    profile.user_status.set_slot_items = {0, 8, 0, 13};
    profile.SaveCurrentStatus();
    // Compared with a fresh encoding of the same record, so the slots set above must reach the
    // store along with the step count.
    EXPECT_EQ(Store().GetString("user_status_0"), UserProfile::EncodeUserStatus(profile.user_status));
}

TEST_F(UserProfileTest, SaveCurrentStatusWithoutAGameReloadsTheStoredOne) {
    Store().SetString("user_status_0", MidgameText());
    const struct {
        const char* name;
        int step_count;
        bool disable_save;
    } cases[] = {{"step 0", 0, false}, {"saving off", 9, true}};
    for (const auto& c : cases) {
        profile.reset();
        profile.user_status.step_count = c.step_count;
        // Differs from the stored record's level of 2, so finding 2 afterwards proves that the
        // live record was replaced by the stored one.
        profile.user_status.ev_level = 1;
        profile.is_disable_save = c.disable_save;
        profile.SaveCurrentStatus();
        // The text must be untouched: a save here would have replaced the game at step 57 with one
        // at step 0 or 9.
        EXPECT_EQ(Store().GetString("user_status_0"), MidgameText()) << c.name;
        EXPECT_EQ(profile.user_status.step_count, 57) << c.name;
        EXPECT_EQ(profile.user_status.ev_level, 2) << c.name;
    }
}

TEST_F(UserProfileTest, InitParamStartsTheMainSceneClean) {
    profile.is_disable_save = true;
    profile.previous_stage_id = 32;
    profile.user_status.step_count = 1;
    // Saving goes on for one moment because QuickSave does nothing while it is off, and InitParam
    // needs a snapshot to clear.
    profile.is_disable_save = false;
    profile.QuickSave();
    profile.is_disable_save = true;
    engine::Log::Capture log;
    profile.InitParam();
    EXPECT_TRUE(log.Contains("Initialized Profile"));
    EXPECT_FALSE(profile.is_disable_save);
    EXPECT_EQ(profile.previous_stage_id, 0);
    EXPECT_TRUE(profile.list_quick_status.empty());
}

// --- Quick saves -------------------------------------------------------------------

TEST_F(UserProfileTest, QuickSaveKeepsTheLatestElevenSnapshots) {
    // Twelve saves with room for eleven: the snapshot of step 1 drops out, leaving 2 at the front
    // and 12 at the back. Loading is ready from the tenth save on.
    for (int step = 1; step <= 12; ++step) {
        profile.user_status.step_count = step;
        profile.QuickSave();
        EXPECT_EQ(profile.IsReadyQuickLoad(), step >= 10) << step;
    }
    ASSERT_EQ(profile.list_quick_status.size(), 11u);
    EXPECT_EQ(profile.list_quick_status.front().step_count, 2);
    EXPECT_EQ(profile.list_quick_status.back().step_count, 12);
    EXPECT_TRUE(Store().GetString("user_status_0").empty());  // snapshots stay in memory

    // Loading takes the front snapshot, so a full list leads ten steps back, from 12 to 2.
    profile.QuickLoad();
    EXPECT_EQ(profile.user_status.step_count, 2);
}

TEST_F(UserProfileTest, QuickSaveIsADeepCopyWithTheInventorySlots) {
    std::array<int, 4> slots{5, 0, 0, 21};
    // The first callback supplies the slots held by the inventory, and the second is not needed to
    // take a snapshot. It refers to the local array, so the link is cleared before the test ends.
    UserStatus::SetInventoryLink({[&] { return slots; }, nullptr});
    profile.user_status.step_count = 7;
    profile.QuickSave();
    UserStatus::ClearInventoryLink();

    // Changes the live record after the snapshot; the copy has to stay at 7.
    profile.user_status.step_count = 8;
    ASSERT_EQ(profile.list_quick_status.size(), 1u);
    EXPECT_EQ(profile.list_quick_status[0].step_count, 7);
    // The record's own slots were never set here, so these values can only have come through the
    // link.
    EXPECT_EQ(profile.list_quick_status[0].set_slot_items, slots);
}

TEST_F(UserProfileTest, QuickSaveAndLoadDoNothingWhenTheyMayNot) {
    profile.is_disable_save = true;
    profile.QuickSave();
    EXPECT_TRUE(profile.list_quick_status.empty());

    profile.is_disable_save = false;
    // Nine snapshots are one short of what loading needs.
    for (int step = 1; step <= 9; ++step) {
        profile.user_status.step_count = step;
        profile.QuickSave();
    }
    EXPECT_FALSE(profile.IsReadyQuickLoad());
    profile.QuickLoad();
    // A load would have brought back step 1, the oldest snapshot.
    EXPECT_EQ(profile.user_status.step_count, 9);

    profile.DeleteQuickSave();
    EXPECT_TRUE(profile.list_quick_status.empty());
}

// --- Settings and endings ------------------------------------------------------------

TEST_F(UserProfileTest, MasterVolumeRealIsTheStepOverFive) {
    const struct {
        int step;
        float real;
    } cases[] = {{0, 0.0f}, {1, 0.2f}, {3, 0.6f}, {5, 1.0f}};
    // For example, step 3 gives 3 / 5 = 0.6. The comparison allows for float rounding, since such
    // fractions have no exact binary form.
    for (const auto& c : cases) {
        profile.user_config.master_volume = c.step;
        EXPECT_FLOAT_EQ(profile.GetMasterVolumeReal(), c.real) << c.step;
    }
}

TEST_F(UserProfileTest, SettingsAreWrittenBySaveConfigOnly) {
    profile.user_config.master_volume = 2;
    profile.SetLanguageCode(22);
    EXPECT_EQ(profile.GetLanguageCode(), "ja");
    // The new language already works in memory while the store has no key for it; save_config then
    // writes volume and language together.
    EXPECT_FALSE(Store().HasKey("language_code"));
    profile.save_config();
    EXPECT_EQ(Store().GetInt("master_volume", -1), 2);
    EXPECT_EQ(Store().GetInt("language_code", -1), 22);
    profile.SetLanguageCode(10);
    EXPECT_EQ(profile.GetLanguageCode(), "en");
}

TEST_F(UserProfileTest, StoredVolumeOutsideTheScaleIsClamped) {
    // Values beyond either end move to the nearer one, 9 to 5 and -2 to 0, and a value within the
    // scale passes unchanged.
    for (const auto& [stored, loaded] : {std::pair{9, 5}, std::pair{-2, 0}, std::pair{4, 4}}) {
        Store().SetInt("master_volume", stored);
        profile.load_config();
        EXPECT_EQ(profile.user_config.master_volume, loaded) << stored;
    }
}

TEST_F(UserProfileTest, EndingAchievementsAndTheExtraLibraryAreWrittenAtOnce) {
    profile.SetEndingAchievement(Config::END_TYPE_C, true);
    EXPECT_TRUE(profile.GetEndingAchievement(Config::END_TYPE_C));
    EXPECT_EQ(Store().GetInt("ending_achievement_3", -1), 1);
    EXPECT_TRUE(profile.isCleared());
    profile.SetEndingAchievement(Config::END_TYPE_C, false);
    // Taking an ending back writes 0 and keeps the key, and with no other ending reached the game
    // no longer counts as cleared.
    EXPECT_EQ(Store().GetInt("ending_achievement_3", -1), 0);
    EXPECT_FALSE(profile.isCleared());

    // Endings are numbered below NUMBER_OF_ENDING, so 16 is the first index past the table.
    // Writing it must leave no key, and reading it or -1 gives false.
    profile.SetEndingAchievement(Config::NUMBER_OF_ENDING, true);  // no such ending
    EXPECT_FALSE(Store().HasKey("ending_achievement_16"));
    EXPECT_FALSE(profile.GetEndingAchievement(Config::NUMBER_OF_ENDING));
    EXPECT_FALSE(profile.GetEndingAchievement(-1));

    profile.SetExLibrary(true);
    EXPECT_EQ(Store().GetInt("release_ex_library", -1), 1);
    profile.SetExLibrary(false);
    EXPECT_EQ(Store().GetInt("release_ex_library", -1), 0);
}

// --- Books -----------------------------------------------------------------------------

TEST_F(UserProfileTest, SetBookUnlockedTakesOnlyUncollectedBooksInRange) {
    // Id 0 is refused like a negative one, and the table's size is the first id past its end. None
    // of the three may cause a write.
    for (int id : {0, -1, Config::NUMBER_OF_BOOK}) EXPECT_FALSE(profile.SetBookUnlocked(id)) << id;
    EXPECT_FALSE(Store().HasKey("book_status"));
    EXPECT_EQ(profile.GetCollectedBookCount(), 0);

    EXPECT_TRUE(profile.SetBookUnlocked(5));
    const std::string table = Store().GetString("book_status");
    ASSERT_EQ(table.size(), 1024u);
    // The table is written whole, with one digit per id: five zeros for ids 0 to 4, the 1 at
    // position 5, and 1018 more zeros make 1024.
    EXPECT_EQ(table, std::string(5, '0') + "1" + std::string(1018, '0'));
    EXPECT_FALSE(profile.SetBookUnlocked(5));
    EXPECT_EQ(profile.GetBookStatus(5), Config::BOOK_GET);
    EXPECT_EQ(profile.GetkBookStatus(5), Config::BOOK_GET);
    EXPECT_EQ(profile.GetBookStatus(Config::NUMBER_OF_BOOK), Config::BOOK_NONE);
}

TEST_F(UserProfileTest, SetBookStatusWaitsForSaveBookStatusUpdate) {
    // Setting the value a book already has leaves the pending flag down, so no write follows from
    // it.
    profile.SetBookStatus(9, Config::BOOK_NONE);  // no change
    EXPECT_FALSE(profile.update_book_status);
    profile.SetBookStatus(9, Config::BOOK_READ);
    EXPECT_TRUE(profile.update_book_status);
    EXPECT_FALSE(Store().HasKey("book_status"));
    profile.SaveBookStatusUpdate();
    EXPECT_FALSE(profile.update_book_status);
    EXPECT_EQ(Store().GetString("book_status")[9], '2');
    // With the key removed, a write by the next call would make it reappear; with no change
    // pending it must not.
    Store().DeleteKey("book_status");
    profile.SaveBookStatusUpdate();  // nothing pending
    EXPECT_FALSE(Store().HasKey("book_status"));
}

// Stage 3 mixes the awkward entries: book 5 twice, a locked book and the id 0. Stage 4 lists only
// a book that stage 3 also has.
constexpr const char* kBooks = R"(<data>
  <stages>
    <stage id="3"><id>5</id><id>6</id><id lock="1">7</id><id>0</id><id>5</id></stage>
    <stage id="4"><id>6</id></stage>
  </stages>
  <items><item id="8">12</item></items>
  <girls><girl id="1">20</girl></girls>
  <articles/>
</data>)";

TEST_F(UserProfileTest, RegistNewBookCollectsTheStagesNewBooks) {
    ASSERT_TRUE(BookData::Instance().LoadXml(kBooks));
    // The second mention of 5 is not counted either, because by then the book is already
    // collected.
    EXPECT_EQ(profile.RegistNewBook(3), 2);  // 5 and 6; the locked 7 and the id 0 are not collected
    EXPECT_EQ(profile.GetCollectedBookIDs(), (std::vector<int>{5, 6}));
    EXPECT_EQ(Store().GetString("book_status").substr(0, 8), "00000110");
    // The collected books have been written by the call itself, so nothing is left waiting for
    // SaveBookStatusUpdate.
    EXPECT_FALSE(profile.update_book_status);

    Store().DeleteKey("book_status");
    EXPECT_EQ(profile.RegistNewBook(4), 0);   // all found already
    EXPECT_EQ(profile.RegistNewBook(99), 0);  // a stage without books
    EXPECT_FALSE(Store().HasKey("book_status"));

    // A locked book counts once something else has collected it.
    EXPECT_TRUE(profile.SetBookUnlocked(7));
    // With 7 collected by other means, stage 3 has nothing new to give, and the total is 5, 6 and
    // 7.
    EXPECT_EQ(profile.RegistNewBook(3), 0);
    EXPECT_EQ(profile.GetCollectedBookCount(), 3);
}

TEST_F(UserProfileTest, BookTableTextsAreReadByTheirDigits) {
    // Starts from 2 in the first three positions, so a position that was kept can be told from one
    // read as 0 or 1.
    profile.user_config.book_ids[0] = 2;
    profile.user_config.book_ids[1] = 2;
    profile.user_config.book_ids[2] = 2;
    const struct {
        const char* name;
        std::string text;
        std::array<int, 4> first;
        bool logged;
    } cases[] = {
        {"empty: kept", "", {2, 2, 2, 0}, false},
        {"longer than the table: kept", std::string(1025, '1'), {2, 2, 2, 0}, false},
        {"shorter: only its positions", "10", {1, 0, 2, 0}, false},
        {"not digits: those positions kept", "0x-\xff", {0, 0, 2, 0}, true},
        {"full length", "0021" + std::string(1020, '0'), {0, 0, 2, 1}, false},
    };
    // The cases build on one another, as the table is not reset between them. "10" turns 2, 2, 2
    // into 1, 0, 2; then "0x-\xff" changes only position 0, because its other three characters are
    // not digits and those positions keep what they had.
    for (const auto& c : cases) {
        Store().SetString("book_status", c.text);
        engine::Log::Capture log;
        profile.load_book_status();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(profile.user_config.book_ids[i], c.first[i]) << c.name << " " << i;
        // A bad character is reported, but not as an error, and the digits around it are still
        // used.
        EXPECT_EQ(log.Contains("not digits"), c.logged) << c.name;
        EXPECT_FALSE(log.Contains("ERROR: ")) << c.name;
    }
}

TEST_F(UserProfileTest, ShelfTextsAreReadByTheirDigits) {
    const struct {
        std::string text;
        std::array<int, 4> shelves;
    } cases[] = {
        {"1201", {1, 2, 0, 1}},
        {"12010", {1, 2, 0, 1}},  // longer than four: ignored
        {"2", {2, 2, 0, 1}},
        {"?1", {2, 1, 0, 1}},
    };
    // The shelves also carry over from case to case. After "1201", the five-character text changes
    // nothing, "2" replaces only the first shelf, and "?1" keeps that 2 and sets the second shelf
    // to 1.
    for (const auto& c : cases) {
        Store().SetString("extra_shelf_status", c.text);
        profile.load_extra_shelf_status();
        EXPECT_EQ(profile.user_config.extra_shelf_status, c.shelves) << c.text;
    }
}

// --- Extra shelves -----------------------------------------------------------------------

TEST_F(UserProfileTest, ExpandExtraShelfOpensTheFirstLockedShelf) {
    // Shelf 0 is open and shelf 1 sold, so the first locked one is at index 2; the shelf behind it
    // must stay locked.
    profile.user_config.extra_shelf_status = {1, 2, 0, 0};
    EXPECT_TRUE(profile.ExpandExtraShelf());
    EXPECT_EQ(profile.user_config.extra_shelf_status, (std::array<int, 4>{1, 2, 1, 0}));
    EXPECT_EQ(Store().GetString("extra_shelf_status"), "1210");

    Store().DeleteKey("extra_shelf_status");
    // With no locked shelf left the call reports false, and the removed key shows that it wrote
    // nothing.
    profile.user_config.extra_shelf_status = {2, 2, 2, 2};
    EXPECT_FALSE(profile.ExpandExtraShelf());
    EXPECT_FALSE(Store().HasKey("extra_shelf_status"));
}

TEST_F(UserProfileTest, OnlyAnOpenShelfCanBeSold) {
    // Covers the states in order: shelf 0 is locked, 1 is open and 2 already sold. Index 4, tried
    // below, lies past the last shelf.
    profile.user_config.extra_shelf_status = {0, 1, 2, 0};
    EXPECT_FALSE(profile.SetShelfSold(0));
    EXPECT_FALSE(profile.SetShelfSold(2));
    EXPECT_FALSE(profile.SetShelfSold(4));
    EXPECT_FALSE(Store().HasKey("extra_shelf_status"));
    EXPECT_TRUE(profile.SetShelfSold(1));
    // Only the second digit moves, from 1 to 2, and the whole row is written at once.
    EXPECT_EQ(Store().GetString("extra_shelf_status"), "0220");
    EXPECT_EQ(profile.GetShelfStatus(1), Config::EX_SHELF_SOLD);
    EXPECT_EQ(profile.GetShelfStatus(-1), Config::EX_SHELF_NONE);
}

TEST_F(UserProfileTest, StoreFileLivesInTheDataDirectory) {
    EXPECT_EQ(UserProfile::StoreFile("/tmp/murkhold-data").filename(), "prefs.sqlite3");
    // Compared with what DataDirectory gives for the same argument, so the store file must follow
    // the rule that function applies to its argument.
    EXPECT_EQ(UserProfile::StoreFile("/tmp/murkhold-data").parent_path(),
              engine::DataDirectory("/tmp/murkhold-data"));
}

}  // namespace
