#pragma once
// The game menu, opened from the HUD's menu button during play: the master
// volume (six levels), the language, two save and two load slots with the
// step count of each saved game, sharing the game, the store review page,
// the privacy-policy page and the return to the title. Volume and language
// change at once and are stored when the menu goes, only if they differ
// from what they were when it opened; saving, loading and returning ask
// first.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Tween.h"
#include "murk_b/Config.h"
#include "murk_b/UserConfig.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Quenmark::Murkhold {

class UserStatus;

class MenuController : public engine::Component {
public:
    // Tags of the questions the menu opens, looked for in this order.
    static constexpr const char* TAG_CONFIRM = "confirm";
    static constexpr const char* TAG_END_LIST = "endlist";
    static constexpr const char* TAG_SAVE_CONFIRM = "save_confirm";

    // Entries of imgMenuItemMark.
    enum Mark { VOLUME_DOWN, VOLUME_UP, LANG_LEFT, LANG_RIGHT, SHARE, REVIEW, PRIVACY, RETURN, MARK_COUNT };
    // Entries of textLocals.
    enum Label {
        L_VOLUME,
        L_SHARE,
        L_REVIEW,
        L_PRIVACY,
        L_RETURN,
        L_LOAD_1,
        L_SAVE_1,
        L_LOAD_2,
        L_SAVE_2,
        LABEL_COUNT
    };
    // The labels DisableMenuText dims: volume, share, review, privacy, return.
    static constexpr int DIMMED_LABELS = L_RETURN + 1;

    std::array<engine::Ref<engine::Text>, Config::SAVE_SLOT_COUNT> textLoadSlotLabel;
    std::array<engine::Ref<engine::Text>, Config::SAVE_SLOT_COUNT> textSaveSlotLabel;
    std::array<engine::Ref<engine::Text>, Config::SAVE_SLOT_COUNT> textSaveSlotStep;
    // 0 and 2 cover the load buttons, 1 and 3 the save buttons.
    std::array<engine::Ref<engine::SceneObject>, 4> goSaveProhibit;
    std::array<engine::Ref<engine::SceneObject>, Config::SAVE_SLOT_COUNT> goButtonLoad;
    std::array<engine::Ref<engine::SceneObject>, Config::SAVE_SLOT_COUNT> goButtonSave;
    engine::TemplateRef pfConfirm;      // return-to-title question (tag "confirm")
    engine::TemplateRef pfLoadConfirm;  // load question (tag "save_confirm")
    engine::TemplateRef pfSaveConfirm;  // save question (tag "save_confirm")
    engine::Ref<engine::SceneObject> goTextLang;
    engine::Ref<engine::SceneObject> goInterceptor;
    std::vector<engine::Ref<engine::Text>> textLocals;
    std::vector<engine::Ref<engine::Image>> imgMenuItemMark;
    std::array<engine::Ref<engine::Button>, 2> btnLangSelectArrow;    // left, right
    std::array<engine::Ref<engine::Button>, 2> btnVolumeSelectArrow;  // down, up
    engine::Ref<engine::Image> imgVolume;
    std::array<engine::SpriteRef, UserConfig::MAX_MASTER_VOLUME + 1> spVolumeParts;

    // The game's store pages, without the scheme (built when the menu opens).
    std::string app_url_ios;
    std::string app_url_android;
    int lang_select = 0;  // 0 English, 1 Japanese
    int master_volume = 0;
    std::string confirm_return_title;
    UserConfig prev_config;
    // Set by the HUD; runs when the menu goes away.
    std::function<void()> actMenuClose;

    // --- Controls ------------------------------------------------------------

    void OnClickVolume(int nVal);
    void OnClickLanguage(int nDir);
    void SavePoint(int nSlotNum);
    void LoadPoint(int nSlotNum);
    void OnClickShare();
    void OnClickAppReview();
    void OnClickPrivacyPolicy();
    void OnClickReturnTitle();
    void OnCloseWindow();
    // Closes an item question, marks all four slots prohibited and makes
    // their buttons ignore taps.
    void DisableSaveSlot();

    // --- Internal steps, public for the HUD and the tests -------------------

    void Localize();
    void UpdateSoundStatus();
    void EnableVolumeSelectArrow();
    void UpdateLanguage();
    void EnableLangSelectArrow();
    void UpdateSaveSlotInfo(int nSlot, const UserStatus& us);
    void Enable_SaveAndLoad(bool is_available_save, bool is_available_load);
    void DisableMenuText(bool is_disable);
    void FlashMenuItemMark(int mark);

    // The share text of the menu: a line break, the body, then the two store
    // sections.
    static std::string ShareBody(const std::string& sns_body, const std::string& url_ios,
                                 const std::string& url_android);

    void Awake() override;
    void OnDestroy() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    void ShowReturnConfirmDialog(std::function<void()> actOk, std::function<void()> actCancel,
                                 const std::string& subject);
    void ShowSaveConfirmDialog(bool is_save, std::function<void()> actOk, std::function<void()> actCancel,
                               engine::SceneObject* parent);
    // The question of a save or load button, then `act` on yes.
    void AskAtSlot(bool is_save, int nSlotNum, void (*act)(MenuController& menu, int slot));
    void BuildStoreUrls();
    // Whether load slot n holds a game to load.
    static bool SlotHasGame(int nSlot);

    std::vector<engine::Tween> mark_fades_;
};

}  // namespace Quenmark::Murkhold
