#pragma once
// The HUD of the main scene (the scene object tagged "ui"): the step counter
// that doubles as the quick-load button, the menu and library buttons, the
// eight life hearts, the game-over screen and the input blocker. It also
// creates every in-game dialog from its template and wires the dialog's
// answers to the caller's callbacks; a call that shows a dialog returns at
// once, and the answer arrives later through the callback.
//
// Windows and questions are found by their tags ("confirm", "exitinfo",
// "menuinfo", "library", "tutorial"), so at most one of each is open.
//
// The HUD canvas lays out in 180 x 320 reference units: the tutorial's
// 160-unit page turn and the library's 34-unit grid cells are sized for it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "murk_b/Girl.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Quenmark::Murkhold {

class GirlHeartController;
class GameEndController;

class UIController : public engine::Component {
public:
    // Name of the HUD child under which confirmations, the library and the
    // tutorial are created (drawn over the rest of the HUD).
    static constexpr const char* dialog_layer = "dialog";

    // Tags of the windows and questions the HUD toggles.
    static constexpr const char* TAG_CONFIRM = "confirm";
    static constexpr const char* TAG_EXIT_INFO = "exitinfo";
    static constexpr const char* TAG_MENU_INFO = "menuinfo";
    static constexpr const char* TAG_LIBRARY = "library";
    static constexpr const char* TAG_TUTORIAL = "tutorial";

    // Dialog and window templates.
    engine::TemplateRef pfItemInfo;      // item pick-up question (ItemInfoController)
    engine::TemplateRef pfGirlInfo;      // rescue question (GirlInfoController)
    engine::TemplateRef pfNoticeInfo;    // one-button notice (NoticeInfo)
    engine::TemplateRef pfItemFullInfo;  // notice shown when the slots are full
    engine::TemplateRef pfConfirm;       // yes/no question (ConfirmEvent, tag "confirm")
    engine::TemplateRef pfExitInfo;      // quit question (ConfirmEvent, tag "exitinfo")
    engine::TemplateRef pfMenuInfo;      // the game menu (tag "menuinfo")
    engine::TemplateRef pfLibrary;       // the library (tag "library")
    engine::TemplateRef pfTutorial;      // the tutorial (TutorialController, tag "tutorial")

    // Scene references inside the HUD.
    engine::Ref<engine::SceneObject> goGameOver;    // game-over screen (GameEndController), hidden
    engine::Ref<engine::SceneObject> goIntercept;   // full-screen tap blocker, hidden by default
    engine::Ref<engine::SceneObject> goMenuButton;  // a Button and an Animator with the trigger "on"
    engine::Ref<engine::Animator> animStepHop;      // triggers "on" (a step) and "push" (tapped)
    engine::Ref<engine::Text> textStep;
    engine::Ref<engine::Image> imgStep;       // the step counter's tappable area
    engine::Ref<engine::Image> imgQuickLoad;  // the quick-load mark on the counter
    // A Button and an Animator with the bool "is_active" and the triggers
    // "open" and "push".
    engine::Ref<engine::SceneObject> goButtonLibrary;
    // The hearts, indexed by girl id.
    std::array<engine::Ref<GirlHeartController>, Girl::MAX_GIRL_COUNT> scHearts;

    // --- Item slots --------------------------------------------------------

    // The toggles of slots 1 to 4: the slot becomes the selected one when on,
    // nothing is selected when off.
    void SelectItemSlot_1(bool isOn);
    void SelectItemSlot_2(bool isOn);
    void SelectItemSlot_3(bool isOn);
    void SelectItemSlot_4(bool isOn);

    // --- Step counter and quick load ---------------------------------------

    // Shows the count (hopping when above 0) and registers the books of the
    // current stage through EnableLibraryButton(true, false).
    void UpdateStep(int nStep);
    // The counter offers the quick load only when val is true and enough
    // snapshots exist; otherwise its mark is grey and it ignores taps.
    void EnableQuickLoadButton(bool val);
    // Tap on the counter: asks whether to quick-load; a second tap closes
    // the open question. Ignored during a stage change.
    void OnButtonStep();

    // --- Menu and library --------------------------------------------------

    // Closes, in this order, the quit question, the library or the menu;
    // opens the menu when none of them is open.
    void OnButtonMenu();
    // Toggles the library window.
    void OnButtonLibrary();
    // After a language switch: the open dialogs whose text came from the
    // texts (notices, questions, pick-up and rescue questions) say it again
    // in the current language.
    void Relabel();
    // val false: the button stops taking taps. val true: registers the
    // current stage's books (unless is_new, which signals a book the caller
    // has just unlocked), enables the button once any book is collected and
    // plays the new-book signal when a book is new.
    void EnableLibraryButton(bool val, bool is_new);

    // --- Input blocker -----------------------------------------------------

    // Shows or hides the full-screen blocker that swallows every tap.
    void InterceptInput(bool isSet);

    // --- Dialogs -----------------------------------------------------------

    // The pick-up question of an item; yes takes it into the inventory.
    void ShowItemInfoDialog(int item_id, std::function<void()> actYes, std::function<void()> actNo);
    // The rescue question of a girl; the callback receives the answer.
    void ShowGirlInfoDialog(int girl_id, std::function<void(bool)> rescue_event);
    // A one-button notice with the text as given.
    void ShowNoticeInfoDialog(const std::string& message);
    // A one-button notice with the notice text of the tag.
    void ShowNotice(const std::string& message_id);
    // The notice shown instead of the pick-up question when the slots are full.
    void ShowItemFullInfoDialog(const std::string& message);
    // A yes/no question with the notice text of the tag; either callback may
    // be empty.
    void ShowConfirm(const std::string& message_id, std::function<void()> actOk,
                     std::function<void()> actCancel);
    // The quit-game question.
    void ShowQuitInfoDialog(std::function<void()> actOk, std::function<void()> actCancel);

    // --- Tutorial ----------------------------------------------------------

    // Opens the tutorial unless it is open; the menu, quick-load and library
    // buttons are off until it goes away.
    void ShowTutorial();

    // --- Game over ---------------------------------------------------------

    // Shows the game-over screen with the ending's title; the first time an
    // ending type is reached it is recorded (and types 3 to 6 open the next
    // extra shelf).
    void ShowGameOver(int nEpilogueType);
    // Sets the title picture of the game-over screen.
    void SetGameOverTitle(int nType);

    // --- Hearts ------------------------------------------------------------

    // Redraws one heart (or all eight) from the progress record.
    void UpdateGirlLife();
    void UpdateGirlLife(int girl_id);
    // Turns a rescued girl's heart into the gone look.
    void UpdateGirlLifeToVoid(int girl_id);
    // Null for an id outside 0..7.
    GirlHeartController* GetGirlHeartController(int girl_id) const;

    void Awake() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    void SelectItemSlot(int slot_id, bool isOn);
    // Creates a dialog under `parent` (the HUD when null), fills its first
    // text and returns its root. A dialog given `relabel` (its text in the
    // current language) says it again on Relabel.
    engine::SceneObject* CreateDialog(const engine::TemplateRef& pf, engine::SceneObject* parent,
                                      const std::string& text);
    engine::SceneObject* CreateDialog(const engine::TemplateRef& pf, engine::SceneObject* parent,
                                      std::function<std::string()> relabel);
    engine::SceneObject* DialogLayer() const;
    GameEndController* GameEnd() const;
    void SetMenuButtonInteractable(bool on);
    void RestoreButtonsAfterWindow();

    struct LabelledDialog {
        engine::Ref<engine::SceneObject> dialog;
        std::function<std::string()> text;
    };
    std::vector<LabelledDialog> labelled_dialogs_;
};

}  // namespace Quenmark::Murkhold
