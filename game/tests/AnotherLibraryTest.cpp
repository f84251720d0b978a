// The other library (stage 7) on the real main scene: its shelves as the
// endings left them, taking a shelf, the endings opening the shelves in
// order, a second visit, the cat and the way back to the freezer room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "murk_b/StageId.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/misc/BookData.h"
#include "murk_b/misc/SystemLang.h"
#include "murk_b/mugen/AnotherLibrary.h"

namespace murkhold_test {
namespace {

constexpr int kLibrary = 7;
constexpr int kFreezerRoom = 10;

// The shelves' objects in the stage template, by shelf index.
const char* const kShelf[] = {"ShelfC", "ShelfD", "ShelfE", "ShelfF"};

// Tests run the real main scene on the library's stage. Profile values have to be written before
// StartOnStage, because the library takes its shelves from them as it comes up. Library() and the
// tap targets are looked up anew on each call, so they follow a change of stage.
class ExtraLibrary : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        BookData::Instance().LoadText("murkhold");
        Profile().user_config.release_ex_library = 1;
    }
    // A game under way in the library, with the shelves as given.
    void Enter(const std::array<int, 4>& shelves) {
        Profile().user_config.extra_shelf_status = shelves;
        StartOnStage(kLibrary);
        ASSERT_NE(Library(), nullptr);
    }
    static AnotherLibrary* Library() { return StageScript<AnotherLibrary>(); }
    // Whether the player could tap the stage's target bound to `method` now.
    static bool Offered(const std::string& method, const std::string& path_end = "") {
        // All four shelves are bound to the same method, so the end of the object's path tells
        // them apart; a covered target does not count, as the player could not reach it.
        for (const engine::TapTargetInfo& t : TargetsFor(method, Stage()))
            if (!t.covered && t.path.ends_with(path_end)) return true;
        return false;
    }
    static engine::Animator* LibraryButtonAnim() {
        return Hud()->goButtonLibrary->GetComponent<engine::Animator>();
    }
};

TEST_F(ExtraLibrary, ShelvesShowAsTheEndingsLeftThem) {
    // One case per shelf state: open shows and takes taps, sold shows its emptied picture and
    // takes none, none is hidden. Shelf 3 repeats open, so the last position is checked as well.
    Enter({Config::EX_SHELF_OPEN, Config::EX_SHELF_SOLD, Config::EX_SHELF_NONE, Config::EX_SHELF_OPEN});
    AnotherLibrary* library = Library();
    const struct {
        bool shown, takes_taps;
    } expected[] = {{true, true}, {true, false}, {false, false}, {true, true}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("shelf " + std::to_string(i));
        engine::SceneObject* shelf = library->goShelfs[i].get();
        EXPECT_EQ(shelf->activeSelf(), expected[i].shown);
        EXPECT_EQ(Offered("OnClickShelf", kShelf[i]), expected[i].takes_taps);
    }
    EXPECT_EQ(library->goShelfs[1]->GetComponent<engine::SpriteRenderer>()->sprite, library->spBookSold[1]);
    EXPECT_NE(library->goShelfs[0]->GetComponent<engine::SpriteRenderer>()->sprite, library->spBookSold[0]);

    // The library comes out of the dark.
    auto* fade = library->goFade->GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(library->goFade->activeSelf());
    // The two waits add up to FADE_IN_TIME + 0.1. The first stops 0.2 s short of the middle, where
    // the dark must be partly gone; after the second its alpha must be 0.
    Wait(AnotherLibrary::FADE_IN_TIME / 2 - 0.2f);
    EXPECT_GT(fade->color.a, 0.2f);
    EXPECT_LT(fade->color.a, 1.0f);
    Wait(AnotherLibrary::FADE_IN_TIME / 2 + 0.3f);
    EXPECT_FLOAT_EQ(fade->color.a, 0.0f);
}

// Shelf 2 holds books 22, 25, 503, 504 and 524. Two of them are already owned, one as read; taking
// the shelf sets all five to BOOK_GET, so book 25 goes back from read.
TEST_F(ExtraLibrary, TakingAShelfCollectsItsFiveBooksOnce) {
    Profile().SetBookStatus(25, Config::BOOK_READ);  // read before
    Profile().SetBookStatus(22, Config::BOOK_GET);
    Enter({Config::EX_SHELF_SOLD, Config::EX_SHELF_SOLD, Config::EX_SHELF_OPEN, Config::EX_SHELF_NONE});
    Wait(AnotherLibrary::FADE_IN_TIME);

    ASSERT_TRUE(Tap("OnClickShelf", kShelf[2]));
    Settle();
    engine::SceneObject* question = engine::FindWithTag("confirm");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetComponentInChildren<engine::Text>()->text,
              SystemLang::Instance().GetNoticeText("get_extra_book", "en"));
    EXPECT_EQ(Profile().GetBookStatus(503), Config::BOOK_NONE) << "nothing before the answer";
    ASSERT_TRUE(AnswerDialog("yes"));

    const std::string stored = engine::Prefs::Store().GetString("book_status");
    for (int id : {22, 25, 503, 504, 524}) {
        EXPECT_EQ(Profile().GetBookStatus(id), Config::BOOK_GET) << id;
        // The stored text holds one character per book, at the position of its id; at() throws if
        // the text is too short for 524.
        EXPECT_EQ(stored.at(id), '1') << id;
    }
    EXPECT_EQ(Profile().GetShelfStatus(2), Config::EX_SHELF_SOLD);
    // One digit per shelf: the sold shelves 0 and 1 keep their 2, shelf 2 changes to 2, and the
    // absent shelf 3 stays 0.
    EXPECT_EQ(engine::Prefs::Store().GetString("extra_shelf_status"), "2220");
    EXPECT_TRUE(LibraryButtonAnim()->GetTrigger("open"));
    EXPECT_EQ(Library()->goShelfs[2]->GetComponent<engine::SpriteRenderer>()->sprite,
              Library()->spBookSold[2]);
    rt.Step();
    EXPECT_FALSE(Offered("OnClickShelf", kShelf[2])) << "an emptied shelf no longer reacts";

    // A question answered late, for a shelf already taken, gives nothing more.
    Profile().SetBookStatus(503, Config::BOOK_READ);
    // Called directly because the shelf no longer offers a tap. Book 503 was set to read, so a
    // second collection would show as a drop to BOOK_GET.
    Library()->OnClickShelf(2);
    ASSERT_TRUE(AnswerDialog("yes"));
    EXPECT_EQ(Profile().GetBookStatus(503), Config::BOOK_READ);
}

TEST_F(ExtraLibrary, EndingsCToFOpenTheShelvesInOrderWhateverTheirOrder) {
    StartOnStage(StageId::ROOFTOP_START);
    for (const std::vector<int>& endings :
         {std::vector<int>{6, 3, 5, 4}, std::vector<int>{4, 4, 1, 5, 3, 7, 6}}) {
        Profile().user_config.ending_achievement.fill(false);
        Profile().user_config.extra_shelf_status.fill(Config::EX_SHELF_NONE);
        std::string expected = "0000";
        int opened = 0;
        for (int type : endings) {
            // Read before ShowGameOver records the ending. In the second list 4 gives 1000, the
            // repeated 4 and the 1 change nothing, 5 gives 1100, 3 gives 1110, 7 changes nothing
            // and 6 gives 1111: the position follows the order of arrival, not the type.
            const bool first_time = !Profile().GetEndingAchievement(type);
            Hud()->ShowGameOver(type);
            if (first_time && type >= Config::END_TYPE_C && type <= Config::END_TYPE_F)
                expected[opened++] = '1';
            EXPECT_EQ(engine::Prefs::Store().GetString("extra_shelf_status", "0000"), expected)
                << "after " << type;
        }
        EXPECT_EQ(opened, 4);
    }
}

TEST_F(ExtraLibrary, ASecondVisitCollectsNothingNew) {
    Enter({Config::EX_SHELF_NONE, Config::EX_SHELF_NONE, Config::EX_SHELF_NONE, Config::EX_SHELF_NONE});
    EXPECT_EQ(Profile().GetBookStatus(107), Config::BOOK_GET) << "the library's own book, on the first visit";
    EXPECT_TRUE(LibraryButtonAnim()->IsInState("open")) << "the new-book signal";
    // Taken after the first visit has granted book 107, so the second visit is compared with a
    // count that includes it.
    const int collected = Profile().GetCollectedBookCount();

    ASSERT_TRUE(Tap("OnClickReturn"));
    // The button has to be back in active first; otherwise a signal left from the first visit
    // could not be told from a new one.
    rt.RunFor(1.5f);  // the signal has played out
    ASSERT_TRUE(LibraryButtonAnim()->IsInState("active"));
    Controller()->ChangeStageImmediately(kLibrary);
    rt.RunFrames(3);
    ASSERT_NE(Library(), nullptr);
    EXPECT_EQ(Profile().GetCollectedBookCount(), collected);
    EXPECT_TRUE(LibraryButtonAnim()->IsInState("active")) << "no new-book signal";
}

TEST_F(ExtraLibrary, CatMovesEveryFiveToNineSecondsAndSpeaksWhenTapped) {
    Enter({Config::EX_SHELF_NONE, Config::EX_SHELF_NONE, Config::EX_SHELF_NONE, Config::EX_SHELF_NONE});
    engine::Animator* cat = Library()->animCat.get();
    ASSERT_NE(cat, nullptr);
    rt.RunFor(AnotherLibrary::CAT_DELAY_MIN - 0.2f);
    EXPECT_TRUE(cat->IsInState("idle"));
    int moves = 0;
    // Runs at most 300 frames and stops at the first one that leaves idle, so moves ends as 0 or 1
    // however long the movement lasts.
    for (int frame = 0; frame < 60 * 5 && moves == 0; ++frame) {
        rt.Step();
        moves += !cat->IsInState("idle");
    }
    EXPECT_EQ(moves, 1) << "by 9 s the cat has moved";
    EXPECT_TRUE(cat->IsInState("tail") || cat->IsInState("stretch")) << cat->CurrentStateName();

    Wait(1.7f);
    ASSERT_TRUE(Tap("OnClickCat"));
    engine::SceneObject* notice = engine::FindWithTag("noticeinfo");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetComponentInChildren<engine::Text>()->text,
              SystemLang::Instance().GetNoticeText("another_library", "en"));
}

TEST_F(ExtraLibrary, ReturnLeadsBackToTheFreezerRoomWithoutAStep) {
    Enter({Config::EX_SHELF_OPEN, Config::EX_SHELF_NONE, Config::EX_SHELF_NONE, Config::EX_SHELF_NONE});
    const std::vector<engine::TapTargetInfo> ways = TargetsFor("OnClickReturn", Stage());
    ASSERT_EQ(ways.size(), 1u);
    EXPECT_EQ(ways[0].leads_to, kFreezerRoom);
    ASSERT_TRUE(Tap("OnClickReturn"));
    rt.Step();
    EXPECT_EQ(Status().current_stage_id, kFreezerRoom);
    // The count is still 1 after the change of stage, so the way back costs no step.
    EXPECT_EQ(Status().step_count, 1);
    EXPECT_EQ(Library(), nullptr);
    // The cat's pending move went with the stage.
    engine::Log::Capture log;
    // Runs on so that a move left pending could come due and log an error; the capture opens only
    // here, so earlier messages do not count.
    rt.RunFor(AnotherLibrary::CAT_DELAY_END);
    EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace murkhold_test
