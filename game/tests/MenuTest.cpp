// The game menu on the real HUD and menu templates: volume bounds and the
// gauge, settings stored on closing only when changed, the language switch
// relabelling the menu and the HUD's open questions, the slots' step counts
// and their questions, saving while it is suspended, share, review and
// privacy; and on the real main scene, loading a slot and returning to the
// title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "MainSceneFixture.h"
#include "engine/AudioListener.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "misc/GameSettings.h"
#include "murk_b/StageId.h"
#include "murk_b/UI/MenuController.h"
#include "murk_b/misc/Util.h"

namespace {

using namespace Quenmark::Murkhold;

// Finds the open menu by its tag, so null means that no menu is open. The pointer belongs to that
// window object: look it up again after closing and reopening instead of keeping it.
MenuController* Menu() {
    engine::SceneObject* window = engine::FindWithTag("menuinfo");
    return window ? window->GetComponent<MenuController>() : nullptr;
}

// The tap target bound to `method` with the int argument, or none.
engine::TapTargetInfo TargetWith(const std::string& method, int arg) {
    // Matching the argument as well as the name tells apart controls that share a handler, such as
    // LoadPoint(0) and LoadPoint(1). The list is read at the moment of the call, so the result
    // describes the controls as they stand now.
    for (const engine::TapTargetInfo& t : engine::Input::TapTargets())
        if (t.method == method && t.arg == engine::MethodArg(arg)) return t;
    // The empty info has no component, which is what callers test to learn that nothing matched.
    return {};
}

// A control counts as tappable when its button is interactable and its image also receives
// raycasts. A null reference gives false, but an existing object must carry both components,
// because neither lookup is checked.
bool TakesTaps(const engine::Ref<engine::SceneObject>& button) {
    return button && button->GetComponent<engine::Button>()->IsInteractable() &&
           button->GetComponent<engine::Image>()->raycastTarget;
}
// Needs a non-null reference, since the button is dereferenced to reach its object before the
// overload above can test anything.
bool TakesTaps(const engine::Ref<engine::Button>& button) {
    return TakesTaps(engine::Ref<engine::SceneObject>(&button->gameObject()));
}

// Expected wording comes from the text table by tag and language, so rewording an entry does not
// mean editing the tests.
std::string Menu(const char* tag, const char* lang) {
    return SystemLang::Instance().GetSystemText(tag, lang);
}

class MenuTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        engine::Platform::ResetForTests();
        // Comes after the reset, which could otherwise undo it. A test that needs another system
        // language sets it before opening the menu.
        engine::Platform::SetSystemLanguage(engine::SystemLanguage::English);
    }
    void TearDown() override {
        engine::Platform::ResetForTests();
        HudTest::TearDown();
    }

    // Goes through the HUD button and steps one frame before looking the window up. A failed tap
    // is recorded without stopping the test, so callers assert on the returned pointer.
    MenuController* OpenMenu() {
        EXPECT_TRUE(Tap("OnButtonMenu"));
        rt.Step();
        return Menu();
    }
    // A tap on the control bound to method(arg); false when nothing takes it now.
    bool TapWith(const std::string& method, int arg) {
        // The target is looked up anew for every tap, and a missing one ends here without a tap
        // being sent.
        engine::TapTargetInfo t = TargetWith(method, arg);
        return t.component && engine::Input::TapOn(t);
    }
    // The assertions leave only this helper when they fail; the calling test carries on.
    void CloseMenu() {
        ASSERT_TRUE(Tap("OnCloseWindow"));
        rt.Step();
        ASSERT_EQ(Menu(), nullptr);
    }
    static engine::KeyValueStore& Store() { return engine::Prefs::Store(); }
};

// --- Volume -----------------------------------------------------------------------

TEST_F(MenuTest, VolumeStaysWithinItsSixLevels) {
    // The two flags give the arrows' state after the step. With {1, -1, 0, false, true} the volume
    // reaches 0, so the down arrow goes dead while the up arrow stays live.
    struct Case {
        int start, direction, expected;
        bool down_takes_taps, up_takes_taps;
    };
    // The first two rows push past an end and must stay there; the third arrives at an end, and
    // the last moves between two inner levels.
    const Case cases[] = {
        {5, +1, 5, true, false},
        {0, -1, 0, false, true},
        {1, -1, 0, false, true},
        {3, +1, 4, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("volume " + std::to_string(c.start) + " by " + std::to_string(c.direction));
        Profile().user_config.master_volume = c.start;
        MenuController* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        // The arrow itself when it takes the tap; the handler regardless.
        if (!TapWith("OnClickVolume", c.direction)) menu->OnClickVolume(c.direction);
        EXPECT_EQ(menu->master_volume, c.expected);
        EXPECT_EQ(Profile().user_config.master_volume, c.expected);
        // The listener takes a fraction of the top level, so level 4 is heard as 4 / 5 = 0.8.
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.expected / 5.0f);
        // The level itself is the index into the gauge sprites, so spVolumeParts needs an entry
        // for 0 through 5.
        EXPECT_EQ(menu->imgVolume->sprite, menu->spVolumeParts[c.expected]);
        EXPECT_EQ(TakesTaps(menu->btnVolumeSelectArrow[0]), c.down_takes_taps);
        EXPECT_EQ(TakesTaps(menu->btnVolumeSelectArrow[1]), c.up_takes_taps);
        CloseMenu();
    }
}

// Each case plays its taps on an open menu, closes it, then looks in the store. The round trips
// show that what counts is the difference from the values at opening, not whether a control was
// used.
TEST_F(MenuTest, ClosingStoresTheSettingsOnlyWhenTheyChanged) {
    struct Case {
        const char* name;
        // Handler names with their arguments, tapped in this order.
        std::vector<std::pair<const char*, int>> taps;
        bool stored;
        int volume, language;
    };
    const Case cases[] = {
        {"opened and closed", {}, false, 3, Util::LANG_ENGLISH},
        {"3 -> 4 -> 3", {{"OnClickVolume", 1}, {"OnClickVolume", -1}}, false, 3, Util::LANG_ENGLISH},
        {"3 -> 4", {{"OnClickVolume", 1}}, true, 4, Util::LANG_ENGLISH},
        {"English -> Japanese", {{"OnClickLanguage", 1}}, true, 3, Util::LANG_JAPANESE},
        {"there and back", {{"OnClickLanguage", 1}, {"OnClickLanguage", -1}}, false, 3, Util::LANG_ENGLISH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the keys written by the "3 -> 4" case would still be there when a later
        // case expects none.
        Store().DeleteAll();
        Profile().user_config.master_volume = 3;
        Profile().user_config.language_code = Util::LANG_ENGLISH;
        ASSERT_NE(OpenMenu(), nullptr);
        for (const auto& [method, arg] : c.taps)
            ASSERT_TRUE(TapWith(method, arg)) << method << "(" << arg << ")";
        EXPECT_FALSE(Store().HasKey("master_volume")) << "nothing is stored while the menu is open";
        CloseMenu();
        EXPECT_EQ(Store().HasKey("master_volume"), c.stored);
        // The two settings are stored together: "3 -> 4" changes just the volume, yet the language
        // key must appear too.
        EXPECT_EQ(Store().HasKey("language_code"), c.stored);
        if (c.stored) {
            // What a later launch reads back.
            UserProfile relaunched;
            // A fresh profile has to take its values from the store, whereas Profile() already
            // holds them in memory.
            relaunched.load_config();
            EXPECT_EQ(relaunched.user_config.master_volume, c.volume);
            EXPECT_EQ(relaunched.user_config.language_code, c.language);
        }
        // The volume in effect follows the last tap whether or not anything was stored.
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.volume / 5.0f);
    }
}

// --- Language ---------------------------------------------------------------------

TEST_F(MenuTest, LanguageSwitchRelabelsTheMenuAndTheOpenQuestionAtOnce) {
    Profile().user_config.language_code = Util::LANG_ENGLISH;
    // The quick-load question sits in the dialog layer, under the menu.
    ui->ShowConfirm("quick_load", nullptr, nullptr);
    // This same object is checked after each switch, so the open question must be relabelled in
    // place and not replaced by a new one.
    engine::SceneObject* question = engine::FindWithTag("confirm");
    ASSERT_NE(question, nullptr);
    // No frame is stepped in this test, so the new words must be set within the handler calls
    // themselves.
    ui->OnButtonMenu();
    MenuController* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->textLocals[MenuController::L_VOLUME]->text, Menu("menu_volume", "en"));
    EXPECT_FALSE(TakesTaps(menu->btnLangSelectArrow[0]));
    EXPECT_TRUE(TakesTaps(menu->btnLangSelectArrow[1]));

    menu->OnClickLanguage(+1);
    EXPECT_EQ(Profile().user_config.language_code, Util::LANG_JAPANESE);
    EXPECT_EQ(menu->lang_select, 1);
    const std::pair<int, const char*> labels[] = {
        {MenuController::L_VOLUME, "menu_volume"}, {MenuController::L_SHARE, "menu_share"},
        {MenuController::L_REVIEW, "menu_review"}, {MenuController::L_PRIVACY, "menu_privacy"},
        {MenuController::L_RETURN, "menu_return"}, {MenuController::L_LOAD_1, "menu_load"},
        {MenuController::L_SAVE_2, "menu_save"},
    };
    for (const auto& [label, tag] : labels) EXPECT_EQ(menu->textLocals[label]->text, Menu(tag, "ja")) << tag;
    EXPECT_EQ(menu->goTextLang->GetComponentInChildren<engine::Text>()->text, "日本語");
    EXPECT_EQ(menu->confirm_return_title, Menu("menu_confirm_return", "ja"));
    // The question's words come from the notice texts, a separate lookup from the one behind the
    // menu labels.
    EXPECT_EQ(question->GetComponentInChildren<engine::Text>()->text,
              SystemLang::Instance().GetNoticeText("quick_load", "ja"));
    EXPECT_TRUE(TakesTaps(menu->btnLangSelectArrow[0]));
    EXPECT_FALSE(TakesTaps(menu->btnLangSelectArrow[1]));

    // Right again stays Japanese; left goes back.
    menu->OnClickLanguage(+1);
    EXPECT_EQ(Profile().user_config.language_code, Util::LANG_JAPANESE);
    menu->OnClickLanguage(-1);
    EXPECT_EQ(Profile().user_config.language_code, Util::LANG_ENGLISH);
    EXPECT_EQ(question->GetComponentInChildren<engine::Text>()->text,
              SystemLang::Instance().GetNoticeText("quick_load", "en"));
}

// --- Slots ------------------------------------------------------------------------

TEST_F(MenuTest, SlotsShowTheirStepCountOrDashes) {
    Profile().user_status_slot[0].step_count = 12;
    Status().step_count = 0;  // a new game: nothing to save yet
    MenuController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->textSaveSlotStep[0]->text, "12");
    EXPECT_EQ(menu->textSaveSlotStep[1]->text, "---");
    EXPECT_TRUE(TakesTaps(menu->goButtonLoad[0]));
    EXPECT_FALSE(TakesTaps(menu->goButtonLoad[1]));
    EXPECT_EQ(menu->textLoadSlotLabel[0]->color, (engine::Color{1, 1, 1, 1}));
    const engine::Color grey{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
    EXPECT_EQ(menu->textLoadSlotLabel[1]->color, grey);
    // With no steps taken, saving is off for both slots, even the one that holds a game. The
    // prohibit marks come in pairs per slot, load then save, so slot 1 has indices 2 and 3. They
    // stay hidden here because saving is not suspended.
    for (int slot = 0; slot < 2; ++slot) {
        EXPECT_FALSE(TakesTaps(menu->goButtonSave[slot])) << slot;
        EXPECT_EQ(menu->textSaveSlotLabel[slot]->color, grey) << slot;
        EXPECT_FALSE(menu->goSaveProhibit[slot * 2]->activeSelf());
        EXPECT_FALSE(menu->goSaveProhibit[slot * 2 + 1]->activeSelf());
    }
    EXPECT_FALSE(TargetWith("LoadPoint", 1).component) << "an empty slot cannot be loaded";
}

TEST_F(MenuTest, WhileSavingIsSuspendedOnlyLoadingIsOffered) {
    Profile().user_status_slot[0].step_count = 12;  // slot 2 stays empty
    // A running game with steps could normally be saved, so a dead save button here can only come
    // from the suspension.
    Status().step_count = 30;
    Profile().is_disable_save = true;
    MenuController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    for (int slot = 0; slot < 2; ++slot) {
        EXPECT_FALSE(menu->goSaveProhibit[slot * 2]->activeSelf()) << "load mark " << slot;
        EXPECT_TRUE(menu->goSaveProhibit[slot * 2 + 1]->activeSelf()) << "save mark " << slot;
        EXPECT_FALSE(TakesTaps(menu->goButtonSave[slot])) << slot;
    }
    EXPECT_TRUE(TakesTaps(menu->goButtonLoad[0]));
    EXPECT_FALSE(TakesTaps(menu->goButtonLoad[1])) << "allowing loads does not make an empty slot loadable";

    // The save handler itself writes nothing either, and the slot keeps
    // showing what it holds.
    menu->SavePoint(1);
    ASSERT_NE(engine::FindWithTag("save_confirm"), nullptr);
    ASSERT_TRUE(Tap("OnClickYes"));
    // Store keys run one above the slot index: slot 1 is kept under user_status_2.
    EXPECT_FALSE(Store().HasKey("user_status_2"));
    EXPECT_EQ(menu->textSaveSlotStep[1]->text, "---");
}

// Follows one save from tap to stored slot. While the question is open the interceptor blocks the
// other entries and the labels are dimmed; answering must undo both.
TEST_F(MenuTest, SaveAsksAtTheButtonThenWritesTheSlot) {
    Status().step_count = 7;
    MenuController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(TapWith("SavePoint", 1));
    engine::SceneObject* question = engine::FindWithTag("save_confirm");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->parent(), menu->goButtonSave[1].get()) << "the question sits at the tapped button";
    EXPECT_TRUE(menu->goInterceptor->activeSelf());
    // Dimmed labels drop to about a quarter of full opacity, 64 / 255 = 0.25.
    EXPECT_FLOAT_EQ(menu->textLocals[MenuController::L_SHARE]->color.a, 64 / 255.0f);
    EXPECT_FALSE(TakesTaps(menu->btnVolumeSelectArrow[0]));
    EXPECT_FALSE(Tap("OnClickShare")) << "the interceptor covers the entries";
    EXPECT_TRUE(engine::Platform::SharedMessages().empty());

    ASSERT_TRUE(Tap("OnClickYes"));
    rt.Step();
    EXPECT_TRUE(Store().HasKey("user_status_2"));
    EXPECT_EQ(Profile().GetUserStatus(1).step_count, 7);
    EXPECT_EQ(menu->textSaveSlotStep[1]->text, "7");
    EXPECT_FALSE(menu->goInterceptor->activeSelf());
    EXPECT_FLOAT_EQ(menu->textLocals[MenuController::L_SHARE]->color.a, 1.0f);
    EXPECT_TRUE(TakesTaps(menu->btnVolumeSelectArrow[0]));
}

TEST_F(MenuTest, SecondTapOnALoadButtonClosesItsQuestion) {
    Profile().user_status_slot[0].step_count = 12;
    Status().step_count = 3;
    MenuController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);

    // In two frames.
    ASSERT_TRUE(TapWith("LoadPoint", 0));
    ASSERT_NE(engine::FindWithTag("save_confirm"), nullptr);
    ASSERT_TRUE(TapWith("LoadPoint", 0)) << "the question opens above the button, leaving it reachable";
    rt.Step();
    EXPECT_EQ(engine::FindWithTag("save_confirm"), nullptr);
    EXPECT_FALSE(menu->goInterceptor->activeSelf());
    EXPECT_FLOAT_EQ(menu->textLocals[MenuController::L_VOLUME]->color.a, 1.0f);

    // Both taps in the same frame: the second closes what the first opened.
    const engine::TapTargetInfo load = TargetWith("LoadPoint", 0);
    ASSERT_TRUE(load.component);
    // Both taps are queued at one saved position before a single step, so the second is handled
    // without a frame in between for the first one's question to settle.
    engine::Input::QueueTap(load.screen.center());
    engine::Input::QueueTap(load.screen.center());
    rt.Step();
    EXPECT_EQ(engine::FindWithTag("save_confirm"), nullptr);
    EXPECT_FALSE(menu->goInterceptor->activeSelf());
    // The slot holds 12, so a load slipping through would show here.
    EXPECT_EQ(Status().step_count, 3) << "nothing was loaded";
}

// --- Share, review, privacy -------------------------------------------------------

TEST_F(MenuTest, ShareHandsTheTextAndBothStorePagesToThePlatform) {
    engine::Platform::SetSystemLanguage(engine::SystemLanguage::Japanese);  // the iOS store's country
    const GameSettings& settings = GameSettings::Instance();
    const std::string ios = settings.ios_store_host + "/jp/app/id" + settings.ios_app_id + "?mt=8";
    const std::string android =
        settings.android_store_host + "/store/apps/details?id=" + settings.android_package;
    MenuController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->app_url_ios, ios);
    EXPECT_EQ(menu->app_url_android, android);

    ASSERT_TRUE(Tap("OnClickShare"));
    ASSERT_EQ(engine::Platform::SharedMessages().size(), 1u);
    const engine::SharedMessage& shared = engine::Platform::SharedMessages()[0];
    // The wording stays English although the system language is Japanese: that language picks the
    // country in the iOS address, not the text.
    EXPECT_EQ(shared.subject, Menu("sns_subject", "en"));
    EXPECT_EQ(shared.body, "\n" + Menu("sns_body", "en") + "\n\n[iPhone]\nhttps://" + ios +
                               "\n\n[Android]\nhttps://" + android);
    // With no texts at all, only the line break and the store sections are left.
    EXPECT_EQ(MenuController::ShareBody("", "a.example/1", "b.example/2"),
              "\n\n\n[iPhone]\nhttps://a.example/1\n\n[Android]\nhttps://b.example/2");
}

TEST_F(MenuTest, ReviewAndPrivacyOpenOnlyWebAddresses) {
    GameSettings& settings = GameSettings::Instance();
    // The settings object is shared by the whole process and is changed below, so the original
    // address is kept for restoring at the end.
    const std::string kept = settings.privacy_policy_url;
    MenuController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Tap("OnClickAppReview"));
    ASSERT_TRUE(Tap("OnClickPrivacyPolicy"));
    // Addresses are listed in the order they were opened. The review page gets its https prefix on
    // opening, while the privacy address is used as configured.
    EXPECT_EQ(engine::Platform::OpenedURLs(),
              (std::vector<std::string>{"https://" + menu->app_url_android, kept}));

    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "itms-apps://store/1"}) {
        settings.privacy_policy_url = address;
        // A new capture for each address keeps an earlier refusal from satisfying this check.
        engine::Log::Capture log;
        menu->OnClickPrivacyPolicy();
        // The count stays at the two pages opened above.
        EXPECT_EQ(engine::Platform::OpenedURLs().size(), 2u) << address << " must not be opened";
        EXPECT_TRUE(log.Contains("OpenURL refused")) << address;
    }
    settings.privacy_policy_url = kept;
}

TEST_F(MenuTest, UsedEntryFlashesItsMarkThenFades) {
    MenuController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    engine::Image* mark = menu->imgMenuItemMark[MenuController::SHARE].get();
    ASSERT_TRUE(Tap("OnClickShare"));
    EXPECT_EQ(mark->color, (engine::Color{1, 1, 1, 1}));
    // Half a second in, the mark must be strictly between opaque and its resting opacity of 40 /
    // 255, about 0.16.
    rt.RunFor(0.5f);
    const float halfway = mark->color.a;
    EXPECT_LT(halfway, 1.0f);
    EXPECT_GT(halfway, 40 / 255.0f);
    ASSERT_TRUE(Tap("OnClickShare"));  // a second flash starts from opaque again
    EXPECT_EQ(mark->color, (engine::Color{1, 1, 1, 1}));
    // Timed from the second tap, long enough for the fade to end. The mark settles at its resting
    // opacity, not at zero.
    rt.RunFor(1.1f);
    EXPECT_NEAR(mark->color.a, 40 / 255.0f, 1e-3f);
}

}  // namespace

// --- On the main scene --------------------------------------------------------------

namespace murkhold_test {
namespace {

using MenuFlow = MainSceneTest;

// Calls the HUD's handler directly and steps no frame, so the menu must exist as soon as the
// handler returns.
MenuController* OpenMenuOnHud() {
    engine::SceneObject* hud = engine::FindWithTag("ui");
    if (!hud) return nullptr;
    hud->GetComponent<UIController>()->OnButtonMenu();
    return Menu();
}

TEST_F(MenuFlow, LoadingASlotStartsTheGameAgainFromIt) {
    StartOnStage(StageId::ROOFTOP_START, [](UserStatus& s) { s.step_count = 5; });
    MenuController* menu = OpenMenuOnHud();
    ASSERT_NE(menu, nullptr);
    menu->SavePoint(0);
    ASSERT_TRUE(Answer("yes"));
    ASSERT_EQ(Profile().GetUserStatus(0).step_count, 5);

    // Moves the running game away from the saved 5, so finding 5 again proves that the status came
    // from the slot.
    Status().step_count = 9;
    menu->LoadPoint(0);
    ASSERT_TRUE(AnswerDialog("yes"));
    // The old scene's menu is gone after this, so the menu pointer must not be used any more.
    StartMain();
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), Config::MAIN_SCENE_ID);
    EXPECT_EQ(Status().step_count, 5);
    EXPECT_EQ(Menu(), nullptr) << "the menu went with the old scene";
}

// Tries both answers on the same menu: "no" must leave it usable and store nothing, then "yes"
// must store the running game and change scene.
TEST_F(MenuFlow, ReturnToTitleAsksThenStoresTheGame) {
    StartOnStage(StageId::ROOFTOP_START, [](UserStatus& s) { s.step_count = 4; });
    MenuController* menu = OpenMenuOnHud();
    ASSERT_NE(menu, nullptr);
    menu->OnClickReturnTitle();
    engine::SceneObject* question = engine::FindWithTag("confirm");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->parent(), &menu->gameObject());
    EXPECT_EQ(question->GetComponentInChildren<engine::Text>()->text, menu->confirm_return_title);

    // No: the menu is as it was.
    ASSERT_TRUE(Answer("no"));
    EXPECT_FALSE(menu->goInterceptor->activeSelf());
    // The running game has its own key, numbered 0, apart from the slots' keys.
    EXPECT_FALSE(engine::Prefs::Store().HasKey("user_status_0"));

    menu->OnClickReturnTitle();
    ASSERT_TRUE(AnswerDialog("yes"));
    rt.Step();
    rt.Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), 0);
    // Decodes the stored string itself, so the check does not depend on the status still held in
    // memory.
    EXPECT_EQ(UserProfile().DecodeUserStatus(engine::Prefs::Store().GetString("user_status_0")).step_count,
              4);
}

}  // namespace
}  // namespace murkhold_test
