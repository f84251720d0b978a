// The HUD: the step counter and its quick load, the windows its buttons
// toggle by tag, the library button's new-book signal, the dialogs with
// their texts, sounds and answers, the input blocker and the game-over
// screen with the recording of endings.
#include <functional>
#include <string>
#include <vector>

#include "ConfirmEvent.h"
#include "HudFixture.h"
#include "ItemManager.h"
#include "MainSceneFixture.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "murk_b/Config.h"
#include "murk_b/GirlName.h"
#include "murk_b/ItemName.h"
#include "murk_b/SoundId.h"
#include "murk_b/UI/GameEndController.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UI/TutorialController.h"
#include "murk_b/misc/Util.h"

namespace hud_test {
namespace {

// Exercises the HUD from the outside: a test puts the profile and status into a known state, acts
// through a tap found by handler name or a direct UIController call, runs frames, and then reads
// widgets, sounds, windows and stored values. Frames matter because new windows can be found at
// once, while closed ones are looked for only after a step. The profile, the status and the book
// table are shared objects rather than members of the HUD, so tests set what they rely on and the
// fixture puts the book table back. The last test runs the same HUD inside the full main scene.
const engine::Color kWhite{1, 1, 1, 1};
// The tint of a quick-load mark that is switched off: about 0.78 in the colour channels at roughly
// half alpha. Tests compare it with EXPECT_EQ, so it must be built from the same fractions of 255
// as the colour the HUD sets.
const engine::Color kGrey{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};

// Stage 32 lists books 3 and 4; stage 33 lists none. Item 5 and girl 1 have
// books 7 and 9.
constexpr const char* kBooks = R"(<data>
  <stages>
    <stage id="32"><id>3</id><id>4</id></stage>
  </stages>
  <items><item id="5">7</item></items>
  <girls><girl id="1">9</girl></girls>
  <articles/>
</data>)";

// Replaces the game's book table with the small one above, so that unlock counts and book ids in
// the tests are known numbers. The accessors look their component up at the time of the call and
// keep no pointers between frames.
class UiTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Loaded after the base set-up, so this is the table in force when the test body starts. A
        // parse failure ends the set-up here instead of surfacing later as odd book counts.
        ASSERT_TRUE(BookData::Instance().LoadXml(kBooks));
    }
    void TearDown() override {
        // BookData is a singleton that outlives the test, so the game's own table goes back in. If
        // that resource cannot be read, an empty table replaces the test's one.
        BookData::Instance().LoadXml(engine::Resources::LoadText("murkhold/book").value_or("<data/>"));
        HudTest::TearDown();
    }

    engine::Image* QuickLoadMark() const { return ui->imgQuickLoad.get(); }
    engine::Button* LibraryButton() const { return ui->goButtonLibrary->GetComponent<engine::Button>(); }
    engine::Animator* LibraryAnim() const { return ui->goButtonLibrary->GetComponent<engine::Animator>(); }
    engine::Button* MenuButton() const { return ui->goMenuButton->GetComponent<engine::Button>(); }
    // Takes the first text component found below the dialog. A null dialog or one without text
    // gives a readable marker, so a comparison fails with a message instead of a crash.
    static std::string TextOf(engine::SceneObject* dialog) {
        auto* text = dialog ? dialog->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text : "<no text>";
    }
    // Expected texts are looked up in the same language table, fixed to English. Rewording a
    // notice therefore breaks no test, but the profile's language has to be English while dialogs
    // are shown.
    static std::string Notice(const char* tag) { return SystemLang::Instance().GetNoticeText(tag, "en"); }
    static std::string Menu(const char* tag) { return SystemLang::Instance().GetSystemText(tag, "en"); }
};

// --- Step counter and quick load -------------------------------------------------

TEST_F(UiTest, QuickLoadMarkOffersTheQuickLoadOnlyWithTenSnapshots) {
    struct Case {
        int snapshots;
        bool val;
        bool offered;
    };
    // 9, 10 and 11 snapshots surround the threshold of ten. The last two cases pass false: with 10
    // snapshots the mark still stays grey, so the argument can withhold the offer but, as the
    // first case shows, cannot force it.
    for (const Case& c : {Case{9, true, false}, Case{10, true, true}, Case{11, true, true},
                          Case{10, false, false}, Case{0, false, false}}) {
        // Clears the snapshots of the previous case; without this the second case would start from
        // the 9 already taken and the last would not be at zero.
        Profile().DeleteQuickSave();
        TakeSnapshots(c.snapshots);
        ui->EnableQuickLoadButton(c.val);
        SCOPED_TRACE(std::to_string(c.snapshots) + " snapshots, val " + (c.val ? "true" : "false"));
        // The offer shows in three places that must agree: the tint, whether the counter receives
        // taps, and whether a tap aimed at the handler finds a component.
        EXPECT_EQ(QuickLoadMark()->color, c.offered ? kWhite : kGrey);
        EXPECT_EQ(ui->imgStep->raycastTarget, c.offered);
        EXPECT_EQ(TargetOf("OnButtonStep").component != nullptr, c.offered);
    }
}

TEST_F(UiTest, StepCounterTappedTwiceClosesTheQuickLoadQuestionWithoutLoading) {
    TakeSnapshots(10);
    ui->EnableQuickLoadButton(true);
    // Kept to prove at the end that closing the question loaded nothing; a quick load would have
    // put an older count here.
    const int step = Status().step_count;

    ASSERT_TRUE(Tap("OnButtonStep"));
    engine::SceneObject* question = engine::FindWithTag("confirm");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(TextOf(question), Notice("quick_load"));
    EXPECT_EQ(question->parent(), hud->Find(UIController::dialog_layer));
    // The question exists as soon as the tap returns, but its sound is read only after a frame has
    // run.
    rt.Step();
    EXPECT_EQ(Sounds(), std::vector<int>{SoundId::CONFIRM});

    // The counter sits over the question's backdrop, so the second tap reaches it.
    ASSERT_TRUE(Tap("OnButtonStep"));
    rt.Step();
    EXPECT_FALSE(Open("confirm"));
    EXPECT_EQ(Status().step_count, step);
}

TEST_F(UiTest, QuickLoadQuestionAnsweredYesGoesBackToTheOldestSnapshot) {
    // Answering yes loads the main scene, so a layout is registered under that scene index for the
    // load to build.
    engine::SceneManager::SetSceneTemplate(Config::MAIN_SCENE_ID, "murkhold/ui/library");
    TakeSnapshots(12);  // the oldest kept is the state after step 2
    ui->EnableQuickLoadButton(true);

    ASSERT_TRUE(Tap("OnButtonStep"));
    rt.Step();
    ASSERT_TRUE(Tap("OnClickYes"));
    // Checked before the next frame: the tap itself restores the record, and the scene change is
    // checked after the following step.
    EXPECT_EQ(Status().step_count, 2);
    rt.Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), Config::MAIN_SCENE_ID);
}

TEST_F(UiTest, UpdateStepShowsTheCountAndHopsOnlyAfterAStep) {
    // Zero is the count of a game without steps, so the text is set but the hop trigger stays
    // down; 27 below raises it.
    ui->UpdateStep(0);
    EXPECT_EQ(ui->textStep->text, "0");
    EXPECT_FALSE(ui->animStepHop->GetTrigger("on"));
    ui->UpdateStep(27);
    EXPECT_EQ(ui->textStep->text, "27");
    EXPECT_TRUE(ui->animStepHop->GetTrigger("on"));
}

// --- Windows toggled by tag ----------------------------------------------------------

TEST_F(UiTest, MenuButtonClosesTheQuitQuestionFirstThenOpensAndClosesTheMenu) {
    // Snapshots, stage and step count are set first so that both the quick load and the library
    // button start switched on. Otherwise their going off with the menu would prove nothing.
    TakeSnapshots(10);
    Status().current_stage_id = 32;
    ui->UpdateStep(Status().step_count);  // books collected: the library button works
    ui->EnableQuickLoadButton(true);
    // Null callbacks will do, because this question is closed by the menu button and never
    // answered.
    ui->ShowQuitInfoDialog(nullptr, nullptr);
    ASSERT_TRUE(Open("exitinfo"));

    ASSERT_TRUE(Tap("OnButtonMenu")) << "the quit question must leave the menu button reachable";
    rt.Step();
    EXPECT_FALSE(Open("exitinfo"));
    EXPECT_FALSE(Open("menuinfo"));

    ASSERT_TRUE(Tap("OnButtonMenu"));
    EXPECT_TRUE(Open("menuinfo"));
    // An open menu withholds the quick load and the library even though the snapshots and books
    // for them are there.
    EXPECT_EQ(QuickLoadMark()->color, kGrey);
    EXPECT_FALSE(LibraryButton()->interactable);
    rt.Step();

    ASSERT_TRUE(Tap("OnButtonMenu"));
    rt.Step();
    EXPECT_FALSE(Open("menuinfo"));
    // The step before this one removes the menu; one more frame is run before the buttons are
    // expected to be back on.
    rt.Step();
    EXPECT_EQ(QuickLoadMark()->color, kWhite);
    EXPECT_TRUE(LibraryButton()->interactable);
    // Three taps but two sounds: opening and closing the menu are heard, while the tap that only
    // closed the quit question adds none.
    EXPECT_EQ(Sounds(), (std::vector<int>{SoundId::MENU_TOGGLE, SoundId::MENU_TOGGLE}));
}

TEST_F(UiTest, MenuButtonClosesAnOpenLibraryWithoutOpeningTheMenu) {
    Status().current_stage_id = 32;
    // Collects books 3 and 4 of stage 32, without which the library button would take no tap.
    ui->UpdateStep(1);
    ASSERT_TRUE(Tap("OnButtonLibrary"));
    ASSERT_TRUE(Open("library"));
    rt.Step();
    EXPECT_EQ(Sounds(), std::vector<int>{SoundId::LIBRARY_OPEN});

    ASSERT_TRUE(Tap("OnButtonMenu"));
    rt.Step();
    EXPECT_FALSE(Open("library"));
    EXPECT_FALSE(Open("menuinfo"));
}

TEST_F(UiTest, EveryToggleKeepsAtMostOneWindowOfItsTag) {
    Status().current_stage_id = 32;
    ui->UpdateStep(1);
    struct Case {
        const char* tag;
        std::function<void()> open;
    };
    // The handlers are called directly rather than tapped, so hit testing does not stand in the
    // way. That is why the step counter's question opens here although this test takes no
    // snapshots.
    const std::vector<Case> cases = {
        {"library", [&] { ui->OnButtonLibrary(); }},
        {"menuinfo", [&] { ui->OnButtonMenu(); }},
        {"confirm", [&] { ui->OnButtonStep(); }},
        {"tutorial", [&] { ui->ShowTutorial(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        c.open();
        rt.Step();
        c.open();  // closes it again, or (the tutorial) leaves the open one alone
        rt.Step();
        // Three calls in all: a toggling window goes open, closed, open and ends with one copy,
        // and the tutorial, which ignores repeats, also ends with one. An even number would leave
        // the toggles closed.
        c.open();
        rt.Step();
        EXPECT_EQ(engine::FindGameObjectsWithTag(c.tag).size(), 1u);
        // Clears the tag before the next case, since a window left open could change what the next
        // handler does. The two frames after it let the window go and the HUD settle.
        for (engine::SceneObject* o : engine::FindGameObjectsWithTag(c.tag)) engine::Destroy(o);
        rt.Step();
        rt.Step();
    }
}

// --- Library button ------------------------------------------------------------------

TEST_F(UiTest, LibraryButtonSignalsNewBooksOnlyWhenSomeAreNew) {
    Status().current_stage_id = 32;
    ui->UpdateStep(1);
    EXPECT_TRUE(LibraryButton()->interactable);
    EXPECT_TRUE(LibraryAnim()->GetBool("is_active"));
    EXPECT_TRUE(LibraryAnim()->GetTrigger("open"));
    // The two books are ids 3 and 4, collected by the UpdateStep call itself.
    EXPECT_EQ(Profile().GetCollectedBookCount(), 2);
    // Long enough for the opening animation to run through and come to rest in its active state.
    rt.RunFor(1.5f);
    EXPECT_TRUE(LibraryAnim()->IsInState("active"));

    ui->UpdateStep(2);  // the same stage: nothing new
    // Checked before frames run, while a newly raised trigger would still be visible. It also
    // shows that the first trigger was used up by the animator.
    EXPECT_FALSE(LibraryAnim()->GetTrigger("open"));
    rt.RunFrames(3);
    EXPECT_TRUE(LibraryAnim()->IsInState("active"));
    EXPECT_TRUE(LibraryButton()->interactable);
}

TEST_F(UiTest, LibraryButtonStaysOffWithoutAnyBook) {
    Status().current_stage_id = 33;
    // Asking for the button is not enough: stage 33 has no entry in the table, nothing has been
    // collected, and so the button stays off.
    ui->EnableLibraryButton(true, false);
    EXPECT_FALSE(LibraryButton()->interactable);
    EXPECT_FALSE(LibraryAnim()->GetBool("is_active"));
    EXPECT_FALSE(TargetOf("OnButtonLibrary").component);

    // A book the caller has just unlocked turns it on with the signal.
    ASSERT_TRUE(Profile().SetBookUnlocked(12));
    ui->EnableLibraryButton(true, true);
    EXPECT_TRUE(LibraryButton()->interactable);
    EXPECT_TRUE(LibraryAnim()->GetTrigger("open"));

    // False switches the button off although book 12 is now in the collection.
    ui->EnableLibraryButton(false, false);
    EXPECT_FALSE(LibraryButton()->interactable);
    EXPECT_FALSE(LibraryAnim()->GetBool("is_active"));
}

// --- Dialogs -------------------------------------------------------------------------

TEST_F(UiTest, DialogsShowTheirTextsUnderTheirLayerWithTheirSounds) {
    // The confirmation goes under this layer, while the other dialogs listed hang directly under
    // the HUD root.
    engine::SceneObject* dialog_layer = hud->Find(UIController::dialog_layer);
    struct Case {
        const char* name;
        std::function<void()> show;
        const char* root;  // the dialog's root object
        engine::SceneObject* parent;
        std::string text;
        std::vector<int> sounds;
    };
    // Item and girl texts are a name, a line break and a prompt, built here from the same tables
    // the dialogs use. A tag without an entry still opens the notice and plays its sound, with an
    // empty text. The girl and quit dialogs are silent.
    const std::vector<Case> cases = {
        {"item",
         [&] { ui->ShowItemInfoDialog(5, nullptr, nullptr); },
         "ItemInfo",
         hud,
         ItemName::Instance().GetName(5) + "\n" + Menu("dialog_acquire"),
         {SoundId::ITEM_FOUND}},
        {"girl",
         [&] { ui->ShowGirlInfoDialog(1, nullptr); },
         "GirlInfo",
         hud,
         GirlName::Instance().GetName(1) + "\n" + Menu("dialog_rescue"),
         {}},
        {"notice text",
         [&] { ui->ShowNoticeInfoDialog("A plain line"); },
         "NoticeInfo",
         hud,
         "A plain line",
         {SoundId::NOTICE}},
        {"notice tag",
         [&] { ui->ShowNotice("freezer_invalid"); },
         "NoticeInfo",
         hud,
         Notice("freezer_invalid"),
         {SoundId::NOTICE}},
        {"missing tag", [&] { ui->ShowNotice("no_such_notice"); }, "NoticeInfo", hud, "", {SoundId::NOTICE}},
        {"item full",
         [&] { ui->ShowItemFullInfoDialog(Menu("dialog_itemfull")); },
         "ItemFullInfo",
         hud,
         Menu("dialog_itemfull"),
         {SoundId::ITEM_FULL}},
        {"confirm",
         [&] { ui->ShowConfirm("get_extra_book", nullptr, nullptr); },
         "Confirm",
         dialog_layer,
         Notice("get_extra_book"),
         {SoundId::CONFIRM}},
        {"quit", [&] { ui->ShowQuitInfoDialog(nullptr, nullptr); }, "ExitInfo", hud, Menu("dialog_quit"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the sounds of the previous case, so the list compared below holds only what this
        // dialog played.
        Audio().Clear();
        c.show();
        engine::SceneObject* dialog = engine::FindObject(c.root);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->parent(), c.parent);
        EXPECT_EQ(TextOf(dialog), c.text);
        // Asserted first because the alpha checks below dereference the group.
        ASSERT_NE(dialog->GetComponent<engine::CanvasGroup>(), nullptr);
        rt.Step();
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_LT(dialog->GetComponent<engine::CanvasGroup>()->alpha, 1.0f) << "fades in";
        // Together with the frame above this outlasts the fade, so the alpha must have reached
        // exactly full.
        rt.RunFor(0.15f);
        EXPECT_FLOAT_EQ(dialog->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
        // The backdrop takes every tap that misses the dialog's buttons.
        EXPECT_EQ(HitAt(90, 240), dialog);
        // The next dialog may have the same root name, as the three NoticeInfo cases in a row do;
        // a leftover would be found in place of the new one.
        engine::Destroy(dialog);
        rt.Step();
    }
}

TEST_F(UiTest, ConfirmationAnswersRunTheirCallbackOnce) {
    struct Case {
        const char* button;
        int ok, cancel;
    };
    for (const Case& c : {Case{"OnClickYes", 1, 0}, Case{"OnClickNo", 0, 1}}) {
        SCOPED_TRACE(c.button);
        // The callbacks hold references to these locals. The dialog is gone after the step below,
        // before the counters leave scope at the end of the pass.
        int ok = 0, cancel = 0;
        ui->ShowConfirm(
            "quick_load", [&] { ++ok; }, [&] { ++cancel; });
        // The component is called by handler name, which lets two answers arrive with no frame
        // between them.
        auto* confirm = engine::FindWithTag("confirm")->GetComponent<ConfirmEvent>();
        // Two taps in the same frame: the question is already going at the second.
        confirm->Call(c.button);
        confirm->Call(c.button);
        rt.Step();
        EXPECT_FALSE(Open("confirm"));
        // A count of 2 would mean the second call got through; a nonzero count on the other side
        // would mean that the wrong callback ran.
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(cancel, c.cancel);
    }
}

TEST_F(UiTest, RescueAnswerReachesTheCallerAndYesUnlocksTheGirlsBook) {
    std::vector<bool> answers;
    ui->ShowGirlInfoDialog(1, [&](bool yes) { answers.push_back(yes); });
    rt.Step();
    ASSERT_TRUE(Tap("OnClickNo"));
    rt.Step();
    // Girl 1 is tied to book 9 by the table above, and answering no must leave it uncollected.
    EXPECT_EQ(Profile().GetBookStatus(9), Config::BOOK_NONE);

    ui->ShowGirlInfoDialog(1, [&](bool yes) { answers.push_back(yes); });
    rt.Step();
    ASSERT_TRUE(Tap("OnClickYes"));
    // One entry for each answer, in order. It is read before a frame runs, so the caller must be
    // told within the tap.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(Profile().GetBookStatus(9), Config::BOOK_GET);
    EXPECT_TRUE(LibraryButton()->interactable);
    EXPECT_TRUE(LibraryAnim()->GetTrigger("open"));
    rt.Step();
    EXPECT_FALSE(Open("girlinfo"));
}

TEST_F(UiTest, ItemQuestionYesTakesTheItemAndUnlocksItsBook) {
    int yes = 0, no = 0;
    ui->ShowItemInfoDialog(
        5, [&] { ++yes; }, [&] { ++no; });
    engine::SceneObject* dialog = engine::FindWithTag("iteminfo");
    ASSERT_NE(dialog, nullptr);
    // The dialog must show the very sprite ItemManager holds for the item, not merely one that
    // looks like it.
    EXPECT_EQ(dialog->Find("Image/Thumb")->GetComponent<engine::Image>()->sprite,
              ItemManager::Instance->GetItemThumb(5));
    rt.Step();
    ASSERT_TRUE(Tap("OnClickYes"));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    // The caller's callback only counts here, so putting item 5 in a slot, setting its status and
    // unlocking book 7 are the HUD's own work.
    EXPECT_TRUE(InventoryController::Instance->IsSlotIn(5));
    EXPECT_EQ(Status().item_status[5], 1);
    EXPECT_EQ(Profile().GetBookStatus(7), Config::BOOK_GET);
    EXPECT_TRUE(LibraryAnim()->GetTrigger("open"));
    rt.Step();
    EXPECT_FALSE(Open("iteminfo"));
}

TEST_F(UiTest, SlotTogglesSelectTheirSlotAndClearIt) {
    InventoryController* inventory = InventoryController::Instance.get();
    // Lambdas rather than member-function pointers: GCC 12's null-pointer
    // sanitizer misreports calls through pointers to members of a class with
    // virtual functions.
    const std::vector<std::function<void(bool)>> select = {
        [&](bool on) { ui->SelectItemSlot_1(on); }, [&](bool on) { ui->SelectItemSlot_2(on); },
        [&](bool on) { ui->SelectItemSlot_3(on); }, [&](bool on) { ui->SelectItemSlot_4(on); }};
    // Handler names count from 1 and slot ids from 0, so SelectItemSlot_3 must select id 2.
    // Switching off gives -1, which stands for no slot.
    for (int slot = 0; slot < 4; ++slot) {
        select[slot](true);
        EXPECT_EQ(inventory->selected_slot_id, slot);
        select[slot](false);
        EXPECT_EQ(inventory->selected_slot_id, -1);
    }
}

TEST_F(UiTest, ItemQuestionNoLeavesTheItemAndItsBook) {
    int yes = 0, no = 0;
    ui->ShowItemInfoDialog(
        5, [&] { ++yes; }, [&] { ++no; });
    rt.Step();
    ASSERT_TRUE(Tap("OnClickNo"));
    rt.Step();
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(Profile().GetBookStatus(7), Config::BOOK_NONE);
    EXPECT_FALSE(Open("iteminfo"));
}

// --- Input blocker -------------------------------------------------------------------

TEST_F(UiTest, InputBlockerSwallowsEveryTapWhileSet) {
    Status().current_stage_id = 32;
    ui->UpdateStep(1);
    // Opened before the blocker goes up, so its OK button would otherwise be reachable; the last
    // line of the test proves that it is.
    ui->ShowNoticeInfoDialog("under the blocker");
    ui->InterceptInput(true);
    EXPECT_TRUE(ui->goIntercept->activeInHierarchy());
    EXPECT_FALSE(Tap("OnButtonMenu"));
    EXPECT_FALSE(Tap("OnClickOK"));
    // A tap in the open lands on the blocker itself, so nothing underneath it receives the touch.
    EXPECT_EQ(HitAt(90, 160), ui->goIntercept.get());

    ui->InterceptInput(false);
    EXPECT_FALSE(ui->goIntercept->activeInHierarchy());
    EXPECT_TRUE(Tap("OnClickOK"));
}

// --- Tutorial ------------------------------------------------------------------------

TEST_F(UiTest, TutorialSwitchesTheButtonsOffUntilItGoes) {
    // Brings the quick load and the library into their switched-on state first, so that the
    // tutorial's effect and the recovery afterwards are both visible.
    TakeSnapshots(10);
    Status().current_stage_id = 32;
    ui->UpdateStep(Status().step_count);
    ui->EnableQuickLoadButton(true);

    ui->ShowTutorial();
    engine::SceneObject* window = engine::FindWithTag("tutorial");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parent(), hud->Find(UIController::dialog_layer));
    EXPECT_FALSE(MenuButton()->interactable);
    EXPECT_FALSE(LibraryButton()->interactable);
    EXPECT_EQ(QuickLoadMark()->color, kGrey);
    EXPECT_FALSE(Tap("OnButtonMenu"));
    EXPECT_FALSE(Tap("OnButtonStep"));

    ASSERT_TRUE(Tap("OnButtonClose"));
    // Gives the window time to leave; the buttons are expected back only once it has gone.
    rt.RunFor(0.3f);
    EXPECT_FALSE(Open("tutorial"));
    EXPECT_TRUE(MenuButton()->interactable);
    EXPECT_TRUE(LibraryButton()->interactable);
    EXPECT_EQ(QuickLoadMark()->color, kWhite);
    EXPECT_TRUE(Tap("OnButtonMenu"));
}

// --- Game over -----------------------------------------------------------------------

TEST_F(UiTest, ShowGameOverRecordsAnEndingTheFirstTimeOnly) {
    struct Case {
        int type;
        int title;  // -1: the title set before stays
        bool opens_shelf;
    };
    const std::vector<Case> cases = {
        {Config::END_TYPE_A, 0, false}, {Config::END_TYPE_B, 0, false}, {Config::END_TYPE_C, 1, true},
        {Config::END_TYPE_D, 1, true},  {Config::END_TYPE_E, 1, true},  {Config::END_TYPE_F, 1, true},
        {Config::END_TYPE_G, 0, false}, {Config::END_TYPE_H, 0, false}, {Config::END_TYPE_I, -1, false},
    };
    GameEndController* end = ui->goGameOver->GetComponent<GameEndController>();
    auto open_shelves = [] {
        int n = 0;
        for (int i = 0; i < Config::NUMBER_OF_SHELF; ++i)
            n += Profile().GetShelfStatus(i) != Config::EX_SHELF_NONE;
        return n;
    };
    int shelves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("ending " + std::to_string(c.type));
        // The second pass repeats the same ending: the screen and title must appear again, but
        // neither a log line nor another shelf may follow.
        for (int time = 0; time < 2; ++time) {
            ui->SetGameOverTitle(2);
            engine::Log::Capture log;
            ui->ShowGameOver(c.type);
            const bool first = time == 0;
            EXPECT_TRUE(ui->goGameOver->activeInHierarchy());
            EXPECT_EQ(end->imgType->sprite, end->spType[c.title < 0 ? 2 : c.title]);
            EXPECT_TRUE(Profile().GetEndingAchievement(c.type));
            EXPECT_EQ(engine::Prefs::Store().GetInt("ending_achievement_" + std::to_string(c.type), 0), 1);
            EXPECT_EQ(log.Count("Epilogue: " + std::to_string(c.type)), first ? 1 : 0);
            // The running total goes from 0 to 4 over endings C, D, E and F, and it must also hold
            // on repeats and for endings that open nothing.
            if (first && c.opens_shelf) ++shelves;
            EXPECT_EQ(open_shelves(), shelves);
        }
    }
    EXPECT_EQ(shelves, 4);
}

// The titles are words: in Japanese each shows its Japanese lettering, in
// English the pictures the screen was laid out with.
TEST_F(UiTest, GameOverTitleIsLetteredInThePlayersLanguage) {
    GameEndController* end = ui->goGameOver->GetComponent<GameEndController>();
    for (int lang : {Util::LANG_ENGLISH, Util::LANG_JAPANESE}) {
        // Set before the title, because the lettering is chosen when SetGameOverTitle is called.
        Profile().user_config.language_code = lang;
        for (int title = 0; title < 4; ++title) {
            SCOPED_TRACE(Util::GetLanguageCode(lang) + " title " + std::to_string(title));
            ui->SetGameOverTitle(title);
            ASSERT_TRUE(end->imgType->sprite);
            if (lang == Util::LANG_JAPANESE)
                EXPECT_EQ(end->imgType->sprite->name,
                          "murkhold/sprite/ja/gameover_title_" + std::to_string(title));
            else
                EXPECT_EQ(end->imgType->sprite, end->spType[title]);
        }
    }
    // Other tests compare against English texts, and the profile is shared.
    Profile().user_config.language_code = Util::LANG_ENGLISH;
}

TEST_F(UiTest, ShowGameOverOutsideTheAchievementTableOnlyShowsTheScreen) {
    engine::Log::Capture log;
    ui->ShowGameOver(Config::END_TYPE_P);
    ui->ShowGameOver(0);
    // Neither call may count as reaching an ending, since that would mark the game as cleared.
    EXPECT_FALSE(Profile().isCleared());
    EXPECT_EQ(log.Count("Epilogue: "), 0);
    EXPECT_TRUE(ui->goGameOver->activeInHierarchy());
}

TEST_F(UiTest, GameOverScreenTakesTheTapToTheTitleOnlyAfterItsAppearance) {
    engine::SceneManager::SetSceneTemplate(0, "murkhold/ui/library");
    ui->InterceptInput(true);  // an ending sequence blocks input; the screen comes over the blocker
    ui->ShowGameOver(Config::END_TYPE_A);
    rt.Step();
    EXPECT_FALSE(Tap("OnClickGameOver")) << "no tap before the screen has come up";
    // The screen already covers the blocker and catches the touch, but its handler does not answer
    // yet.
    EXPECT_EQ(HitAt(90, 160), ui->goGameOver.get());

    rt.RunFor(2.1f);
    ASSERT_TRUE(Tap("OnClickGameOver"));
    rt.Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), 0);
}

// --- In the main scene ----------------------------------------------------------------

class HudInMainScene : public murkhold_test::MainSceneTest {};

TEST_F(HudInMainScene, StepCounterIgnoresTapsWhileTheStageChanges) {
    StartMain();
    // The tutorial that comes with a new game switches HUD buttons off, so it is removed before
    // the counter is tried.
    engine::Destroy(engine::FindWithTag("tutorial"));
    // Alternates 33, 32, 33 and so on, so the player moves to a different stage on each pass. The
    // counter checked below must equal the number of moves.
    for (int step = 0; step < Config::QUICK_SAVE_STEP; ++step) Travel(step % 2 ? 32 : 33);
    engine::SceneObject* hud = engine::FindWithTag("ui");
    ASSERT_NE(hud, nullptr);
    UIController* ui = hud->GetComponent<UIController>();
    EXPECT_EQ(ui->textStep->text, std::to_string(Config::QUICK_SAVE_STEP));

    Controller()->ChangeStage(33);
    ASSERT_TRUE(Controller()->is_scene_transition);
    // The handler is called directly, so it must itself notice the running transition. The
    // identical call after the fade opens the question, which shows that nothing else was holding
    // it back.
    ui->OnButtonStep();
    EXPECT_FALSE(engine::FindWithTag("confirm"));
    FinishFade();
    ui->OnButtonStep();
    EXPECT_TRUE(engine::FindWithTag("confirm"));
}

}  // namespace
}  // namespace hud_test
