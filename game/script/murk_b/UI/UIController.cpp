/*
 * Turns button taps and game events during play into windows, questions, sounds and button states.
 * Open windows are found again by tag, which lets the button that opened one close it. Dialog
 * texts go through CreateDialog, and those given as a function are remembered so that Relabel can
 * rebuild them in another language. The menu and the tutorial switch off the quick load and
 * library buttons and give them back through a callback that runs when the window goes. Books,
 * endings and the girls' states live in UserProfile; this code reads them and records new books
 * and endings there.
 */
#include "murk_b/UI/UIController.h"

#include <string>

#include "ConfirmEvent.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "murk_b/AudioManager.h"
#include "murk_b/Config.h"
#include "murk_b/GameController.h"
#include "murk_b/GirlName.h"
#include "murk_b/ItemName.h"
#include "murk_b/SoundId.h"
#include "murk_b/UI/GameEndController.h"
#include "murk_b/UI/GirlHeartController.h"
#include "murk_b/UI/GirlInfoController.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UI/ItemInfoController.h"
#include "murk_b/UI/MenuController.h"
#include "murk_b/UI/SystemText.h"
#include "murk_b/UI/TutorialController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/misc/SystemLang.h"

namespace Quenmark::Murkhold {

namespace {

// Title pictures of the game-over screen.
constexpr int TITLE_DEFAULT = 0;
// Used for types C to F, the same endings that expand the extra shelf when first reached.
constexpr int TITLE_SHELF_ENDING = 1;

// The quick-load mark: white when the quick load is offered, grey otherwise.
constexpr engine::Color kQuickLoadOn{1, 1, 1, 1};
// Channels run from 0 to 1: 200 of 255 is about 0.78, and an alpha of 128 leaves the mark about
// half transparent.
constexpr engine::Color kQuickLoadOff{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};

// Without an AudioManager the HUD simply stays silent.
void PlaySound(int id) {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound(id);
}

// Asked for on each call, so a text function run after a language switch gets the new language.
std::string Lang() {
    return UserProfile::Instance().GetLanguageCode();
}

// Null stands both for an unset reference and for an object without the component, so callers need
// one test.
engine::Animator* AnimatorOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}

engine::Button* ButtonOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

// Destroys the open window or question with the tag; false when none is open.
bool CloseTagged(const char* tag) {
    engine::SceneObject* open = engine::FindWithTag(tag);
    if (!open) return false;
    engine::Destroy(open);
    return true;
}

}  // namespace

void UIController::Awake() {
    // Every main scene starts with the game-over screen and the blocker away.
    if (goGameOver) goGameOver->SetActive(false);
    if (goIntercept) goIntercept->SetActive(false);
    // No quick load is offered before the scene's first steps.
    EnableQuickLoadButton(false);
}

// --- Item slots ---------------------------------------------------------

void UIController::SelectItemSlot(int slot_id, bool isOn) {
    InventoryController* inventory = InventoryController::Instance.get();
    if (!inventory) return;
    // Any slot switched off clears the selection, whichever slot was selected. When the selection
    // moves from one slot to another, the old slot's off must therefore come before the new slot's
    // on, or the result is -1.
    inventory->selected_slot_id = isOn ? slot_id : -1;
}

// The method names count from 1 and the slot ids from 0, so slots 1 to 4 pass 0 to 3.
void UIController::SelectItemSlot_1(bool isOn) {
    SelectItemSlot(0, isOn);
}
void UIController::SelectItemSlot_2(bool isOn) {
    SelectItemSlot(1, isOn);
}
void UIController::SelectItemSlot_3(bool isOn) {
    SelectItemSlot(2, isOn);
}
void UIController::SelectItemSlot_4(bool isOn) {
    SelectItemSlot(3, isOn);
}

// --- Step counter and quick load ----------------------------------------

void UIController::UpdateStep(int nStep) {
    // A step of 0 shows its number without the hop.
    if (nStep > 0 && animStepHop) animStepHop->SetTrigger("on");
    if (textStep) textStep->text = std::to_string(nStep);
    // Registers the books of the stage the step led to.
    EnableLibraryButton(true, false);
}

// val is only a request: with true but no quick load ready in the profile, the mark still turns
// grey. The colour changes on imgQuickLoad while taps are switched on imgStep, because the step
// counter itself is the button.
void UIController::EnableQuickLoadButton(bool val) {
    const bool enabled = val && UserProfile::Instance().IsReadyQuickLoad();
    if (imgQuickLoad) imgQuickLoad->color = enabled ? kQuickLoadOn : kQuickLoadOff;
    if (imgStep) imgStep->raycastTarget = enabled;
}

void UIController::OnButtonStep() {
    // Once a scene change has begun, a tap must not open a question over it. With no
    // GameController the tap goes through.
    if (GameController* game = GameController::Instance.get(); game && game->is_scene_transition) return;
    if (animStepHop) animStepHop->SetTrigger("push");
    // A second tap closes the open question, whichever confirmation it is.
    if (CloseTagged(TAG_CONFIRM)) return;
    // Nothing is loaded before the answer, so cancelling has nothing to undo and needs no action.
    ShowConfirm(
        "quick_load", [] { UserProfile::Instance().QuickLoad(); }, nullptr);
}

// --- Menu and library ---------------------------------------------------

void UIController::OnButtonMenu() {
    if (engine::Animator* anim = AnimatorOf(goMenuButton)) anim->SetTrigger("on");
    // One tap closes one thing, in this order: with the exit question over the menu, the first tap
    // closes the question and the second the menu. Only closing the menu itself makes the toggle
    // sound here.
    if (CloseTagged(TAG_EXIT_INFO)) return;
    if (CloseTagged(TAG_LIBRARY)) return;
    if (CloseTagged(TAG_MENU_INFO)) {
        PlaySound(SoundId::MENU_TOGGLE);
        return;
    }
    // The menu button stays usable, unlike during the tutorial, since it also closes the menu.
    EnableQuickLoadButton(false);
    EnableLibraryButton(false, false);
    engine::SceneObject* menu = engine::Instantiate(pfMenuInfo, &gameObject());
    MenuController* controller = menu ? menu->GetComponent<MenuController>() : nullptr;
    if (controller) {
        // However the menu goes (its close button, this button, a scene
        // change), the buttons it switched off come back.
        engine::Ref<UIController> self(this);
        // The HUD can be gone before the menu is when a scene ends, so the callback holds a Ref
        // and tests it instead of using a plain this.
        controller->actMenuClose = [self] {
            if (self) self->RestoreButtonsAfterWindow();
        };
    } else {
        // With no controller there is nobody to run the callback, so the buttons come back at
        // once.
        RestoreButtonsAfterWindow();
    }
    PlaySound(SoundId::MENU_TOGGLE);
}

void UIController::OnButtonLibrary() {
    if (engine::Animator* anim = AnimatorOf(goButtonLibrary)) anim->SetTrigger("push");
    if (CloseTagged(TAG_LIBRARY)) return;
    engine::Instantiate(pfLibrary, DialogLayer());
    PlaySound(SoundId::LIBRARY_OPEN);
}

// Switching on does more than enable the button. With is_new false it first registers the books of
// the current stage, so a profile with no books and none newly found returns early and leaves the
// button as it was. With 3 books and none new the button becomes active without the opening
// animation; with 2 new ones it plays that too.
void UIController::EnableLibraryButton(bool val, bool is_new) {
    engine::Button* button = ButtonOf(goButtonLibrary);
    engine::Animator* anim = AnimatorOf(goButtonLibrary);
    if (!val) {
        if (button) button->interactable = false;
        if (anim) anim->SetBool("is_active", false);
        return;
    }
    UserProfile& profile = UserProfile::Instance();
    // Counted before the stage's books are registered: with no book at all
    // the button stays as it was.
    const int count = profile.GetCollectedBookCount();
    // With is_new true no registration is done here, and this 1 makes the opening animation play.
    int newly = 1;
    if (!is_new) {
        newly = profile.RegistNewBook(profile.user_status.current_stage_id);
        if (count <= 0 && newly <= 0) return;
    }
    if (button) button->interactable = true;
    if (anim) {
        anim->SetBool("is_active", true);
        if (newly > 0) anim->SetTrigger("open");
    }
}

// --- Input blocker ------------------------------------------------------

void UIController::InterceptInput(bool isSet) {
    if (!goIntercept) return;
    goIntercept->SetActive(isSet);
    // Over every dialog open now, whenever it was opened.
    if (isSet) goIntercept->SetAsLastSibling();
}

// --- Dialogs ------------------------------------------------------------

engine::SceneObject* UIController::DialogLayer() const {
    // If the layer is missing, dialogs land directly on the HUD object and still appear.
    engine::SceneObject* layer = gameObject().Find(dialog_layer);
    return layer ? layer : &gameObject();
}

// A null parent means the HUD object. Returns null when the template yields no object, so callers
// must test the result before looking for a controller on it. A dialog without a Text is still
// returned, just without the message.
engine::SceneObject* UIController::CreateDialog(const engine::TemplateRef& pf, engine::SceneObject* parent,
                                                const std::string& text) {
    engine::SceneObject* dialog = engine::Instantiate(pf, parent ? parent : &gameObject());
    if (!dialog) return nullptr;
    if (auto* label = dialog->GetComponentInChildren<engine::Text>(true)) label->text = text;
    return dialog;
}

// relabel is called here for the first text and kept for as long as the dialog lives. It must
// therefore capture by value, as the callers below do, and ask for the language inside its body.
engine::SceneObject* UIController::CreateDialog(const engine::TemplateRef& pf, engine::SceneObject* parent,
                                                std::function<std::string()> relabel) {
    engine::SceneObject* dialog = CreateDialog(pf, parent, relabel());
    if (dialog) {
        // Entries of closed dialogs are dropped whenever a new one is added, so the list does not
        // grow with every dialog shown during play.
        std::erase_if(labelled_dialogs_, [](const LabelledDialog& d) { return !d.dialog; });
        labelled_dialogs_.push_back({dialog, std::move(relabel)});
    }
    return dialog;
}

void UIController::Relabel() {
    // Clearing out closed dialogs first is what lets the loop below use d.dialog without a test.
    // Dialogs made from a plain string are not in this list and keep the words they opened with.
    std::erase_if(labelled_dialogs_, [](const LabelledDialog& d) { return !d.dialog; });
    for (const LabelledDialog& d : labelled_dialogs_)
        if (auto* label = d.dialog->GetComponentInChildren<engine::Text>(true)) label->text = d.text();
    // The HUD's own words, and the button labels of the dialogs open over it.
    for (SystemText* word : engine::Runtime::Current().SceneRoot().GetComponentsInChildren<SystemText>(true))
        word->Refresh();
}

void UIController::ShowItemInfoDialog(int item_id, std::function<void()> actYes,
                                      std::function<void()> actNo) {
    PlaySound(SoundId::ITEM_FOUND);
    // The item's name is looked up inside the function too, so Relabel rebuilds both lines of the
    // message and not just the second.
    engine::SceneObject* dialog = CreateDialog(pfItemInfo, nullptr, [item_id] {
        return ItemName::Instance().GetName(item_id) + "\n" +
               SystemLang::Instance().GetSystemText("dialog_acquire", Lang());
    });
    if (!dialog) return;
    if (auto* info = dialog->GetComponent<ItemInfoController>())
        info->init(item_id, std::move(actYes), std::move(actNo));
}

// Takes one callback with a bool instead of a yes and a no, and plays no sound of its own, unlike
// the item dialog.
void UIController::ShowGirlInfoDialog(int girl_id, std::function<void(bool)> rescue_event) {
    engine::SceneObject* dialog = CreateDialog(pfGirlInfo, nullptr, [girl_id] {
        return GirlName::Instance().GetName(girl_id) + "\n" +
               SystemLang::Instance().GetSystemText("dialog_rescue", Lang());
    });
    if (!dialog) return;
    if (auto* info = dialog->GetComponent<GirlInfoController>()) info->init(girl_id, std::move(rescue_event));
}

// For a message already put into words; it does not follow a later language switch. ShowNotice
// takes an id instead and does.
void UIController::ShowNoticeInfoDialog(const std::string& message) {
    PlaySound(SoundId::NOTICE);
    CreateDialog(pfNoticeInfo, nullptr, message);
}

void UIController::ShowNotice(const std::string& message_id) {
    PlaySound(SoundId::NOTICE);
    CreateDialog(pfNoticeInfo, nullptr,
                 [message_id] { return SystemLang::Instance().GetNoticeText(message_id, Lang()); });
}

void UIController::ShowItemFullInfoDialog(const std::string& message) {
    PlaySound(SoundId::ITEM_FULL);
    CreateDialog(pfItemFullInfo, nullptr, message);
}

// The sound comes last, so a question that could not be created stays silent. The question goes on
// the dialog layer, not directly on the HUD object like the item and girl dialogs.
void UIController::ShowConfirm(const std::string& message_id, std::function<void()> actOk,
                               std::function<void()> actCancel) {
    engine::SceneObject* dialog = CreateDialog(pfConfirm, DialogLayer(), [message_id] {
        return SystemLang::Instance().GetNoticeText(message_id, Lang());
    });
    if (!dialog) return;
    if (auto* confirm = dialog->GetComponent<ConfirmEvent>())
        confirm->init(std::move(actOk), std::move(actCancel));
    PlaySound(SoundId::CONFIRM);
}

void UIController::ShowQuitInfoDialog(std::function<void()> actOk, std::function<void()> actCancel) {
    // A store that does not keep writes cannot keep the game either: the
    // question says so rather than promise it.
    const char* question =
        engine::Prefs::Store().Status().keeps_writes ? "dialog_quit" : "dialog_quit_unsaved";
    // question points to a string literal, so the copy kept for Relabel stays valid after this
    // call. A language switch translates the question chosen at opening and does not check the
    // store again.
    engine::SceneObject* dialog = CreateDialog(
        pfExitInfo, nullptr, [question] { return SystemLang::Instance().GetSystemText(question, Lang()); });
    if (!dialog) return;
    if (auto* confirm = dialog->GetComponent<ConfirmEvent>())
        confirm->init(std::move(actOk), std::move(actCancel));
}

// --- Tutorial -----------------------------------------------------------

void UIController::SetMenuButtonInteractable(bool on) {
    if (engine::Button* button = ButtonOf(goMenuButton)) button->interactable = on;
}

// Both calls apply their own conditions: the quick load returns only if one is ready, and the
// library only if the profile has a book or the current stage adds one.
void UIController::RestoreButtonsAfterWindow() {
    EnableQuickLoadButton(true);
    EnableLibraryButton(true, false);
}

void UIController::ShowTutorial() {
    if (engine::FindWithTag(TAG_TUTORIAL)) return;
    engine::SceneObject* window = engine::Instantiate(pfTutorial, DialogLayer());
    // The buttons are switched off only once the window exists, so a failed template leaves the
    // HUD usable.
    if (!window) return;
    SetMenuButtonInteractable(false);
    EnableQuickLoadButton(false);
    EnableLibraryButton(false, false);
    auto* tutorial = window->GetComponent<TutorialController>();
    if (!tutorial) return;
    engine::Ref<UIController> self(this);
    // TutorialController runs this from OnDisable, so it is reached after the fade and also when
    // the window is removed some other way.
    tutorial->OnClose = [self] {
        if (!self) return;  // the whole scene is going
        self->SetMenuButtonInteractable(true);
        self->RestoreButtonsAfterWindow();
    };
}

// --- Game over ----------------------------------------------------------

GameEndController* UIController::GameEnd() const {
    // Null when the screen or its controller is missing; the callers then skip the title and go
    // on.
    return goGameOver ? goGameOver->GetComponent<GameEndController>() : nullptr;
}

// Works in three steps: choose the title, record the ending, show the screen. Each stands alone,
// so an ending is recorded even if goGameOver is missing, and the screen appears even for a type
// that cannot be recorded.
void UIController::ShowGameOver(int nEpilogueType) {
    GameEndController* end = GameEnd();
    if (end) {
        end->nEpilogueType = nEpilogueType;
        if (nEpilogueType >= Config::END_TYPE_C && nEpilogueType <= Config::END_TYPE_F)
            end->init(TITLE_SHELF_ENDING);
        else if (nEpilogueType == Config::END_TYPE_A || nEpilogueType == Config::END_TYPE_B ||
                 nEpilogueType == Config::END_TYPE_G || nEpilogueType == Config::END_TYPE_H)
            end->init(TITLE_DEFAULT);
        // Any other type keeps the title a sequence may have set.
    }
    UserProfile& profile = UserProfile::Instance();
    // Only ending types with a place in the achievement table are recorded
    // (type 16 has none: the table is indexed by the type and holds 16).
    const bool recordable = nEpilogueType >= Config::END_TYPE_A && nEpilogueType < Config::NUMBER_OF_ENDING;
    // Only the first time an ending is reached gets past this test, so seeing ending C again does
    // not expand the shelf twice.
    if (recordable && !profile.GetEndingAchievement(nEpilogueType)) {
        profile.SetEndingAchievement(nEpilogueType, true);
        engine::Log::Info("Epilogue: " + std::to_string(nEpilogueType));
        if (nEpilogueType >= Config::END_TYPE_C && nEpilogueType <= Config::END_TYPE_F)
            profile.ExpandExtraShelf();
    }
    if (goGameOver) {
        goGameOver->SetActive(true);
        // Siblings draw in order, so being last puts the screen over the HUD's other children.
        goGameOver->SetAsLastSibling();
    }
}

// For types outside A to H, call this before ShowGameOver, which leaves the title alone for them.
// For A to H that call sets its own title over this one.
void UIController::SetGameOverTitle(int nType) {
    if (GameEndController* end = GameEnd()) end->init(nType);
}

// --- Hearts -------------------------------------------------------------

GirlHeartController* UIController::GetGirlHeartController(int girl_id) const {
    // This check also guards the girl_id indexing in the callers below, which touch the profile's
    // arrays only after getting a heart.
    if (girl_id < 0 || girl_id >= Girl::MAX_GIRL_COUNT) return nullptr;
    return scHearts[girl_id].get();
}

void UIController::UpdateGirlLife() {
    for (int girl_id = 0; girl_id < Girl::MAX_GIRL_COUNT; ++girl_id) UpdateGirlLife(girl_id);
}

// The order decides when several flags are set: void wins over dead, and dead over rescued, so a
// girl both rescued and void shows void. With no flag set the heart is left as it is, not reset.
void UIController::UpdateGirlLife(int girl_id) {
    GirlHeartController* heart = GetGirlHeartController(girl_id);
    if (!heart) return;
    const UserStatus& p = UserProfile::Instance().user_status;
    if (p.girl_void[girl_id])
        heart->SetVoid();
    else if (p.girl_dead[girl_id])
        heart->SetDead();
    else if (p.girl_rescued[girl_id])
        heart->SetRescue();
}

// Changes only the picture and only for a rescued girl. The profile is not written, so a later
// UpdateGirlLife shows her as rescued again unless girl_void or girl_dead is set by then.
void UIController::UpdateGirlLifeToVoid(int girl_id) {
    GirlHeartController* heart = GetGirlHeartController(girl_id);
    if (heart && UserProfile::Instance().user_status.girl_rescued[girl_id]) heart->SetVoid();
}

// --- Template -----------------------------------------------------------

void UIController::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().name;
    // Reports and carries on, so one pass lists everything a template lacks.
    auto need = [&](bool ok, const char* what) {
        if (!ok) ctx.Error(at, std::string("UIController needs ") + what);
    };
    need(pfItemInfo && pfGirlInfo && pfNoticeInfo && pfItemFullInfo && pfConfirm && pfExitInfo &&
             pfMenuInfo && pfLibrary && pfTutorial,
         "all nine dialog and window templates");
    need(static_cast<bool>(goGameOver), "goGameOver, the game-over screen");
    // Tests goGameOver again before using it; an unset screen therefore gives two errors.
    need(goGameOver && goGameOver->GetComponent<GameEndController>(), "a GameEndController on goGameOver");
    need(static_cast<bool>(goIntercept), "goIntercept, the input blocker");
    need(goMenuButton && goMenuButton->GetComponent<engine::Button>() &&
             goMenuButton->GetComponent<engine::Animator>(),
         "goMenuButton with a Button and an Animator");
    need(goButtonLibrary && goButtonLibrary->GetComponent<engine::Button>() &&
             goButtonLibrary->GetComponent<engine::Animator>(),
         "goButtonLibrary with a Button and an Animator");
    need(animStepHop && textStep && imgStep && imgQuickLoad,
         "animStepHop, textStep, imgStep and imgQuickLoad");
    // Names no index, so two empty entries give the same message twice.
    for (int i = 0; i < Girl::MAX_GIRL_COUNT; ++i)
        need(static_cast<bool>(scHearts[i]), "eight hearts in scHearts, one per girl id");
    need(ctx.Self().Find(dialog_layer) != nullptr, "a child named \"dialog\", the dialog layer");
}

// The binder is given the strings, so renaming a member in C++ need not change its string. The
// dialogs that take callbacks are not bound and are opened from code.
void UIController::Reflect(engine::Binder& b) {
    b.field("pfItemInfo", &UIController::pfItemInfo);
    b.field("pfGirlInfo", &UIController::pfGirlInfo);
    b.field("pfNoticeInfo", &UIController::pfNoticeInfo);
    b.field("pfItemFullInfo", &UIController::pfItemFullInfo);
    b.field("pfConfirm", &UIController::pfConfirm);
    b.field("pfExitInfo", &UIController::pfExitInfo);
    b.field("pfMenuInfo", &UIController::pfMenuInfo);
    b.field("pfLibrary", &UIController::pfLibrary);
    b.field("pfTutorial", &UIController::pfTutorial);
    b.field("goGameOver", &UIController::goGameOver);
    b.field("goIntercept", &UIController::goIntercept);
    b.field("goMenuButton", &UIController::goMenuButton);
    b.field("animStepHop", &UIController::animStepHop);
    b.field("textStep", &UIController::textStep);
    b.field("imgStep", &UIController::imgStep);
    b.field("imgQuickLoad", &UIController::imgQuickLoad);
    b.field("goButtonLibrary", &UIController::goButtonLibrary);
    b.field("scHearts", &UIController::scHearts);
    b.method("SelectItemSlot_1", &UIController::SelectItemSlot_1);
    b.method("SelectItemSlot_2", &UIController::SelectItemSlot_2);
    b.method("SelectItemSlot_3", &UIController::SelectItemSlot_3);
    b.method("SelectItemSlot_4", &UIController::SelectItemSlot_4);
    b.method("UpdateStep", &UIController::UpdateStep);
    b.method("EnableQuickLoadButton", &UIController::EnableQuickLoadButton);
    b.method("OnButtonStep", &UIController::OnButtonStep);
    b.method("OnButtonMenu", &UIController::OnButtonMenu);
    b.method("OnButtonLibrary", &UIController::OnButtonLibrary);
    b.method("InterceptInput", &UIController::InterceptInput);
    b.method("ShowNotice", &UIController::ShowNotice);
    b.method("ShowTutorial", &UIController::ShowTutorial);
    b.method("ShowGameOver", &UIController::ShowGameOver);
    b.method("SetGameOverTitle", &UIController::SetGameOverTitle);
    b.method("UpdateGirlLifeToVoid", &UIController::UpdateGirlLifeToVoid);
}

}  // namespace Quenmark::Murkhold
