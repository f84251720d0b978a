/*
 * Runs the menu window: volume, language, save and load slots, outside links and the return to the
 * title. Awake sets a copy of the settings aside and fills the widgets from UserProfile; volume
 * and language taps then change the live profile at once, and OnDestroy stores the settings if
 * they differ from the copy. Saving, loading and returning to the title each ask first, through a
 * dialog that receives an ok and a cancel callback. While such a question is open, DisableMenuText
 * keeps the menu dimmed and its arrows off.
 */
#include "murk_b/UI/MenuController.h"

#include <algorithm>

#include "ConfirmEvent.h"
#include "engine/AudioListener.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "misc/GameSettings.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/misc/SystemLang.h"
#include "murk_b/misc/Util.h"

namespace Quenmark::Murkhold {

namespace {

constexpr int TITLE_SCENE_ID = 0;

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGreyCaption{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
// The labels' colour; dimmed while a question is open.
constexpr float kLabelGrey = 221 / 255.0f;
constexpr float kDimmedAlpha = 64 / 255.0f;
// A mark rests at this alpha and flashes to opaque.
constexpr float kMarkRestAlpha = 40 / 255.0f;
constexpr float kMarkFadeTime = 1.0f;

// Indexed by lang_select, so the order must match the numbers UpdateLanguage assigns: 0 for
// English, 1 for Japanese.
constexpr const char* kLanguageNames[] = {"English", "日本語"};

std::string Lang() {
    return UserProfile::Instance().GetLanguageCode();
}

std::string MenuText(const char* tag) {
    return SystemLang::Instance().GetSystemText(tag, Lang());
}

// A slot or arrow button that takes taps, or ignores them (its image lets
// them through to the window, which swallows them).
void SetTakesTaps(const engine::Ref<engine::SceneObject>& button, bool on) {
    if (!button) return;
    if (auto* b = button->GetComponent<engine::Button>()) b->interactable = on;
    if (auto* img = button->GetComponent<engine::Image>()) img->raycastTarget = on;
}

void SetTakesTaps(const engine::Ref<engine::Button>& button, bool on) {
    // Goes through the button's scene object so that the image stops taking taps together with the
    // button. The null test must come first, because the reference is followed to reach that
    // object.
    if (button) SetTakesTaps(engine::Ref<engine::SceneObject>(&button->gameObject()), on);
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void SetColor(const engine::Ref<engine::Text>& text, engine::Color color) {
    if (text) text->color = color;
}

engine::Text* TextOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// Destroys the first open question among the tags, in their order; false
// when none is open.
bool CloseOpenQuestion(std::initializer_list<const char*> tags) {
    for (const char* tag : tags) {
        if (engine::SceneObject* open = engine::FindWithTag(tag)) {
            engine::Destroy(open);
            return true;
        }
    }
    return false;
}

}  // namespace

// --- Opening and closing --------------------------------------------------

void MenuController::Awake() {
    UserProfile& profile = UserProfile::Instance();
    // One fade handle per mark. FlashMenuItemMark checks its index against imgMenuItemMark alone
    // and then uses it here too, so both lists must keep the same length.
    mark_fades_.resize(imgMenuItemMark.size());
    Localize();
    // Taken before a tap can change anything; OnDestroy compares the live settings with this copy.
    prev_config = UserConfig::MenuCopy(profile.user_config);
    master_volume = profile.user_config.master_volume;
    UpdateSoundStatus();
    UpdateLanguage();
    BuildStoreUrls();
    for (int slot = 0; slot < Config::SAVE_SLOT_COUNT; ++slot)
        UpdateSaveSlotInfo(slot, profile.GetUserStatus(slot));
    // Nothing to save before the first step.
    if (profile.user_status.step_count == 0) {
        // Only the save side is switched off: a game stored earlier can still be loaded before the
        // first step of the current one.
        for (int slot = 0; slot < Config::SAVE_SLOT_COUNT; ++slot) {
            SetTakesTaps(goButtonSave[slot], false);
            SetColor(textSaveSlotLabel[slot], kGreyCaption);
        }
    }
    // Runs last because it sets the buttons of both kinds again. Passing false for saving agrees
    // with the step test above; loading stays possible for slots that hold a game.
    if (profile.is_disable_save) Enable_SaveAndLoad(false, true);
}

void MenuController::OnDestroy() {
    // The fades work on images of this window, so they are stopped before those images go.
    for (engine::Tween& fade : mark_fades_) fade.Kill();
    UserProfile& profile = UserProfile::Instance();
    // Stored only when it changed: 3 -> 4 -> 3 writes nothing.
    if (!prev_config.EqualsMenuConfig(profile.user_config)) profile.save_config();
    engine::AudioListener::SetVolume(profile.GetMasterVolumeReal());
    // Runs after the settings are stored, so the callback sees the final state. The callable is
    // moved into a local, which keeps it alive for the length of the call whatever happens to the
    // member.
    if (std::function<void()> close = std::move(actMenuClose)) close();
}

void MenuController::OnCloseWindow() {
    // Does no saving itself. That sits in OnDestroy, so the settings are also kept when the window
    // goes in another way, such as a scene change.
    engine::Destroy(&gameObject());
}

void MenuController::Localize() {
    // Paired with textLocals by position: five single labels, then load and save for the first
    // slot and load and save for the second. Reordering one list without the other puts words on
    // the wrong labels.
    static constexpr const char* kTags[LABEL_COUNT] = {"menu_volume",  "menu_share",  "menu_review",
                                                       "menu_privacy", "menu_return", "menu_load",
                                                       "menu_save",    "menu_load",   "menu_save"};
    const std::string lang = Lang();
    const SystemLang& texts = SystemLang::Instance();
    for (size_t i = 0; i < textLocals.size() && i < LABEL_COUNT; ++i)
        if (textLocals[i]) textLocals[i]->text = texts.GetSystemText(kTags[i], lang);
    // Kept as a string because the dialog that shows it does not exist yet. A language change runs
    // Localize again and replaces it.
    confirm_return_title = texts.GetSystemText("menu_confirm_return", lang);
}

void MenuController::BuildStoreUrls() {
    const GameSettings& settings = GameSettings::Instance();
    // Both addresses are built without a scheme; ShareBody and OnClickAppReview put it in front. A
    // scheme in the host settings would therefore appear twice.
    app_url_ios =
        settings.ios_store_host + "/" + Util::GetCountryCode() + "/app/id" + settings.ios_app_id + "?mt=8";
    app_url_android = settings.android_store_host + "/store/apps/details?id=" + settings.android_package;
}

// --- Volume ---------------------------------------------------------------

void MenuController::OnClickVolume(int nVal) {
    // Only the sign counts: from volume 3, both -1 and -5 lead to 2, and 0 counts as up. The
    // clamps hold the value between 0 and MAX_MASTER_VOLUME.
    if (nVal < 0) {
        FlashMenuItemMark(VOLUME_DOWN);
        master_volume = std::max(0, master_volume - 1);
    } else {
        FlashMenuItemMark(VOLUME_UP);
        master_volume = std::min(UserConfig::MAX_MASTER_VOLUME, master_volume + 1);
    }
    UserProfile& profile = UserProfile::Instance();
    // Written to the profile first, because the next line asks the profile for the volume to
    // apply.
    profile.user_config.master_volume = master_volume;
    engine::AudioListener::SetVolume(profile.GetMasterVolumeReal());
    UpdateSoundStatus();
}

void MenuController::UpdateSoundStatus() {
    // A volume without a picture in spVolumeParts leaves the gauge as it was, while the arrows are
    // still brought up to date.
    if (imgVolume && master_volume >= 0 && master_volume < static_cast<int>(spVolumeParts.size()))
        imgVolume->sprite = spVolumeParts[master_volume];
    EnableVolumeSelectArrow();
}

void MenuController::EnableVolumeSelectArrow() {
    // At 0 the lower arrow goes dead, and at the maximum the upper one does, so a tap that could
    // change nothing is not offered.
    SetTakesTaps(btnVolumeSelectArrow[0], master_volume > 0);
    SetTakesTaps(btnVolumeSelectArrow[1], master_volume < UserConfig::MAX_MASTER_VOLUME);
}

// --- Language -------------------------------------------------------------

void MenuController::OnClickLanguage(int nDir) {
    FlashMenuItemMark(nDir < 0 ? LANG_LEFT : LANG_RIGHT);
    // The choice stops at both ends and does not wrap: 0 + 1 and 1 + 1 both give Japanese, 1 - 1
    // and 0 - 1 both give English.
    const int sum = lang_select + nDir;
    lang_select = sum > 0 ? 1 : 0;
    // Must precede Localize and UpdateLanguage, which both take the language from the profile.
    UserProfile::Instance().user_config.language_code = sum >= 1 ? Util::LANG_JAPANESE : Util::LANG_ENGLISH;
    Localize();
    UpdateLanguage();
    UpdateSoundStatus();
    // Whatever else shows words: the HUD's open dialogs.
    if (engine::SceneObject* hud = engine::FindWithTag("ui"))
        if (auto* ui = hud->GetComponent<UIController>()) ui->Relabel();
}

void MenuController::UpdateLanguage() {
    const int code = UserProfile::Instance().user_config.language_code;
    // A code that is neither of the two leaves lang_select unchanged, so the index into
    // kLanguageNames stays valid.
    if (code == Util::LANG_ENGLISH) lang_select = 0;
    if (code == Util::LANG_JAPANESE) lang_select = 1;
    if (engine::Text* name = TextOf(goTextLang)) name->text = kLanguageNames[lang_select];
    EnableLangSelectArrow();
}

void MenuController::EnableLangSelectArrow() {
    // With two languages just one arrow is live at a time: the left one on Japanese, the right one
    // on English.
    SetTakesTaps(btnLangSelectArrow[0], lang_select != 0);
    SetTakesTaps(btnLangSelectArrow[1], lang_select == 0);
}

// --- Slots ------------------------------------------------------------------

bool MenuController::SlotHasGame(int nSlot) {
    // A step count of 0 stands for an empty slot; UpdateSaveSlotInfo applies the same test to the
    // status it is given.
    return UserProfile::Instance().GetUserStatus(nSlot).step_count > 0;
}

void MenuController::UpdateSaveSlotInfo(int nSlot, const UserStatus& us) {
    if (nSlot < 0 || nSlot >= Config::SAVE_SLOT_COUNT) return;
    const bool has_game = us.step_count > 0;
    // A status with 120 steps shows "120" and makes the slot loadable. One with 0 steps shows
    // dashes, with the load button off and its caption grey.
    if (textSaveSlotStep[nSlot])
        textSaveSlotStep[nSlot]->text = has_game ? std::to_string(us.step_count) : "---";
    SetTakesTaps(goButtonLoad[nSlot], has_game);
    SetColor(textLoadSlotLabel[nSlot], has_game ? kWhite : kGreyCaption);
}

void MenuController::Enable_SaveAndLoad(bool is_available_save, bool is_available_load) {
    for (int slot = 0; slot < Config::SAVE_SLOT_COUNT; ++slot) {
        // Each slot owns two neighbouring marks, load at the even index and save at the odd one,
        // so slot 1 uses marks 2 and 3.
        SetShown(goSaveProhibit[slot * 2], !is_available_load);
        SetShown(goSaveProhibit[slot * 2 + 1], !is_available_save);
        // An empty slot stays unloadable whatever else allows loading.
        SetTakesTaps(goButtonLoad[slot], is_available_load && SlotHasGame(slot));
        SetTakesTaps(goButtonSave[slot], is_available_save);
    }
}

// Leaves marks and buttons as Enable_SaveAndLoad(false, false) would, without looking at what the
// slots hold, and first destroys an open object tagged "iteminfo".
void MenuController::DisableSaveSlot() {
    if (engine::SceneObject* question = engine::FindWithTag("iteminfo")) engine::Destroy(question);
    for (const auto& mark : goSaveProhibit) SetShown(mark, true);
    for (int slot = 0; slot < Config::SAVE_SLOT_COUNT; ++slot) {
        SetTakesTaps(goButtonLoad[slot], false);
        SetTakesTaps(goButtonSave[slot], false);
    }
}

void MenuController::SavePoint(int nSlotNum) {
    // The action captures nothing, so it converts to the plain function pointer AskAtSlot expects.
    // The menu arrives as an argument, after AskAtSlot has checked that it still exists.
    AskAtSlot(true, nSlotNum, [](MenuController& menu, int slot) {
        UserProfile& profile = UserProfile::Instance();
        profile.SaveUserStatusSlot(slot);
        // What the slot holds now: when nothing could be saved (saving
        // suspended, no step taken) it still shows the game it had.
        menu.UpdateSaveSlotInfo(slot, profile.GetUserStatus(slot));
    });
}

void MenuController::LoadPoint(int nSlotNum) {
    AskAtSlot(false, nSlotNum, [](MenuController&, int slot) {
        UserProfile& profile = UserProfile::Instance();
        // load_status counts slots from 1, unlike the other slot calls here, so slot 0 is read as
        // 1. The status is replaced before the scene loads, so the main scene starts on the loaded
        // game.
        profile.user_status = profile.load_status(slot + 1);
        engine::SceneManager::LoadScene(Config::MAIN_SCENE_ID);
    });
}

void MenuController::AskAtSlot(bool is_save, int nSlotNum, void (*act)(MenuController&, int)) {
    if (nSlotNum < 0 || nSlotNum >= Config::SAVE_SLOT_COUNT) return;
    // Must come before the dialog call, which may run the cancel callback at once. Dimming
    // afterwards would leave the menu dimmed with no question open.
    DisableMenuText(true);
    // The dialog keeps the callbacks, so they hold a Ref and not a bare pointer; when the menu is
    // gone, an answer does nothing.
    engine::Ref<MenuController> self(this);
    // Either answer gives the menu back its labels.
    auto done = [self] {
        if (self) self->DisableMenuText(false);
    };
    // Saving and loading share this path. They differ in the action, in the prefab and in the slot
    // button the question is placed under.
    ShowSaveConfirmDialog(
        is_save,
        [self, act, nSlotNum, done] {
            if (self) act(*self, nSlotNum);
            done();
        },
        done, (is_save ? goButtonSave : goButtonLoad)[nSlotNum].get());
}

void MenuController::ShowSaveConfirmDialog(bool is_save, std::function<void()> actOk,
                                           std::function<void()> actCancel, engine::SceneObject* parent) {
    // A second tap on a slot button closes the question it opened.
    if (CloseOpenQuestion({TAG_CONFIRM, TAG_END_LIST, TAG_SAVE_CONFIRM})) {
        // Runs the cancel of the new call, which undoes the dimming AskAtSlot did a moment
        // earlier. The new action is dropped without being run.
        if (actCancel) actCancel();
        return;
    }
    engine::SceneObject* question =
        engine::Instantiate(is_save ? pfSaveConfirm : pfLoadConfirm, parent ? parent : &gameObject());
    // Without a dialog no answer can come, so this counts as a cancel and the menu gets its labels
    // back.
    if (!question) {
        if (actCancel) actCancel();
        return;
    }
    if (auto* confirm = question->GetComponent<ConfirmEvent>())
        confirm->init(std::move(actOk), std::move(actCancel));
}

// --- Share, review, privacy, title ----------------------------------------

std::string MenuController::ShareBody(const std::string& sns_body, const std::string& url_ios,
                                      const std::string& url_android) {
    // Writes the scheme itself, so the two addresses must come without one, as BuildStoreUrls
    // makes them.
    return "\n" + sns_body + "\n\n[iPhone]\nhttps://" + url_ios + "\n\n[Android]\nhttps://" + url_android;
}

void MenuController::OnClickShare() {
    FlashMenuItemMark(SHARE);
    engine::Platform::Share(MenuText("sns_subject"),
                            ShareBody(MenuText("sns_body"), app_url_ios, app_url_android));
}

void MenuController::OnClickAppReview() {
    FlashMenuItemMark(REVIEW);
    engine::Platform::OpenURL(std::string(Config::PROTOCOL_HTTPS) + app_url_android);
}

void MenuController::OnClickPrivacyPolicy() {
    FlashMenuItemMark(PRIVACY);
    engine::Platform::OpenURL(GameSettings::Instance().privacy_policy_url);
}

void MenuController::OnClickReturnTitle() {
    FlashMenuItemMark(RETURN);
    DisableMenuText(true);
    engine::Ref<MenuController> self(this);
    ShowReturnConfirmDialog(
        [] {
            // Progress is saved before the title scene is requested. This callback needs nothing
            // from the menu, so it captures nothing and works even if the menu has gone.
            UserProfile::Instance().SaveCurrentStatus();
            engine::SceneManager::LoadScene(TITLE_SCENE_ID);
        },
        [self] {
            if (self) self->DisableMenuText(false);
        },
        confirm_return_title);
}

void MenuController::ShowReturnConfirmDialog(std::function<void()> actOk, std::function<void()> actCancel,
                                             const std::string& subject) {
    // Follows the same rule as ShowSaveConfirmDialog, that a call which opens no question runs its
    // cancel, but looks for TAG_CONFIRM alone.
    if (CloseOpenQuestion({TAG_CONFIRM})) {
        if (actCancel) actCancel();
        return;
    }
    engine::SceneObject* question = engine::Instantiate(pfConfirm, &gameObject());
    if (!question) {
        if (actCancel) actCancel();
        return;
    }
    // The subject goes into the first text found under the dialog, so the order of the texts in
    // the prefab decides where it appears.
    if (auto* text = question->GetComponentInChildren<engine::Text>(true)) text->text = subject;
    if (auto* confirm = question->GetComponent<ConfirmEvent>())
        confirm->init(std::move(actOk), std::move(actCancel));
}

// --- Marks and dimming ------------------------------------------------------

void MenuController::FlashMenuItemMark(int mark) {
    if (mark < 0 || mark >= static_cast<int>(imgMenuItemMark.size()) || !imgMenuItemMark[mark]) return;
    engine::Image* image = imgMenuItemMark[mark].get();
    // A reference, so the new fade replaces the old handle in the list and OnDestroy can stop it.
    engine::Tween& fade = mark_fades_[mark];
    // A flash over a flash lands the earlier fade first.
    if (fade.IsActive()) fade.Complete();
    // Set after Complete, which leaves the mark at its resting alpha of 40/255, about 0.16. In the
    // other order a quick second tap would begin at that faint value and show no flash.
    image->color = kWhite;
    fade = engine::Tweens::Fade(image, kMarkRestAlpha, kMarkFadeTime);
}

void MenuController::DisableMenuText(bool is_disable) {
    SetShown(goInterceptor, is_disable);
    const engine::Color color{kLabelGrey, kLabelGrey, kLabelGrey, is_disable ? kDimmedAlpha : 1.0f};
    // Labels from index DIMMED_LABELS on keep the colour they have. The second bound covers a
    // textLocals list shorter than that.
    for (int i = 0; i < DIMMED_LABELS && i < static_cast<int>(textLocals.size()); ++i)
        SetColor(textLocals[i], color);
    if (imgVolume) imgVolume->color = color;
    if (engine::Text* name = TextOf(goTextLang)) name->color = color;
    if (is_disable) {
        for (const auto& arrow : btnLangSelectArrow) SetTakesTaps(arrow, false);
        for (const auto& arrow : btnVolumeSelectArrow) SetTakesTaps(arrow, false);
    } else {
        // Coming back, the arrows are worked out again and not simply switched on: at volume 0 the
        // lower arrow must stay dead after a question closes.
        EnableLangSelectArrow();
        EnableVolumeSelectArrow();
    }
}

// --- Template ---------------------------------------------------------------

void MenuController::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().name;
    // Reports and carries on, so one pass lists everything that is missing.
    auto need = [&](bool ok, const std::string& what) {
        if (!ok) ctx.Error(at, "MenuController needs " + what);
    };
    // An empty list passes this test, which is why textLocals and imgMenuItemMark are checked for
    // their length as well.
    const auto all = [](const auto& refs) {
        return std::all_of(refs.begin(), refs.end(), [](const auto& r) { return static_cast<bool>(r); });
    };
    need(all(textLoadSlotLabel) && all(textSaveSlotLabel) && all(textSaveSlotStep),
         "both slots' load and save captions and step texts");
    need(all(goSaveProhibit), "four prohibition marks in goSaveProhibit");
    need(all(goButtonLoad) && all(goButtonSave), "both slots' load and save buttons");
    need(pfConfirm && pfLoadConfirm && pfSaveConfirm, "pfConfirm, pfLoadConfirm and pfSaveConfirm");
    need(goTextLang && TextOf(goTextLang), "goTextLang with a text");
    need(static_cast<bool>(goInterceptor), "goInterceptor");
    need(textLocals.size() == LABEL_COUNT && all(textLocals),
         std::to_string(LABEL_COUNT) +
             " texts in textLocals (volume, share, review, privacy, return, then "
             "load, save, load, save)");
    // FlashMenuItemMark picks marks by number, so a missing entry would silently lose its flash.
    need(imgMenuItemMark.size() == MARK_COUNT && all(imgMenuItemMark),
         std::to_string(MARK_COUNT) + " marks in imgMenuItemMark");
    need(all(btnLangSelectArrow) && all(btnVolumeSelectArrow), "both language and both volume arrows");
    need(imgVolume && all(spVolumeParts), "imgVolume and a gauge picture per volume in spVolumeParts");
}

// The strings are the names the binder knows these members by. Renaming a C++ member leaves them
// valid, but a changed string must also be changed wherever it is referred to.
void MenuController::Reflect(engine::Binder& b) {
    b.field("textLoadSlotLabel", &MenuController::textLoadSlotLabel);
    b.field("textSaveSlotLabel", &MenuController::textSaveSlotLabel);
    b.field("textSaveSlotStep", &MenuController::textSaveSlotStep);
    b.field("goSaveProhibit", &MenuController::goSaveProhibit);
    b.field("goButtonLoad", &MenuController::goButtonLoad);
    b.field("goButtonSave", &MenuController::goButtonSave);
    b.field("pfConfirm", &MenuController::pfConfirm);
    b.field("pfLoadConfirm", &MenuController::pfLoadConfirm);
    b.field("pfSaveConfirm", &MenuController::pfSaveConfirm);
    b.field("goTextLang", &MenuController::goTextLang);
    b.field("goInterceptor", &MenuController::goInterceptor);
    b.field("textLocals", &MenuController::textLocals);
    b.field("imgMenuItemMark", &MenuController::imgMenuItemMark);
    b.field("btnLangSelectArrow", &MenuController::btnLangSelectArrow);
    b.field("btnVolumeSelectArrow", &MenuController::btnVolumeSelectArrow);
    b.field("imgVolume", &MenuController::imgVolume);
    b.field("spVolumeParts", &MenuController::spVolumeParts);
    b.method("OnClickVolume", &MenuController::OnClickVolume);
    b.method("OnClickLanguage", &MenuController::OnClickLanguage);
    b.method("SavePoint", &MenuController::SavePoint);
    b.method("LoadPoint", &MenuController::LoadPoint);
    b.method("OnClickShare", &MenuController::OnClickShare);
    b.method("OnClickAppReview", &MenuController::OnClickAppReview);
    b.method("OnClickPrivacyPolicy", &MenuController::OnClickPrivacyPolicy);
    b.method("OnClickReturnTitle", &MenuController::OnClickReturnTitle);
    b.method("OnCloseWindow", &MenuController::OnCloseWindow);
    b.method("DisableSaveSlot", &MenuController::DisableSaveSlot);
}

}  // namespace Quenmark::Murkhold
