/*
 * Looks up managers, the HUD and components at the time of the call instead of caching them, and
 * skips the work when a lookup gives null. Progress is the exception: it hands out a reference
 * with no null test. UnlockBook and OfferRescue go further than forwarding, joining a lasting
 * change with a HUD update or dialog.
 */
#include "murk_b/ScriptHelpers.h"

#include <utility>

#include "engine/Animator.h"
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "murk_b/AudioManager.h"
#include "murk_b/GameController.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

namespace {

engine::Animator* AnimatorOf(const engine::Ref<engine::SceneObject>& object) {
    // An empty reference and an object without an Animator both give null, so callers need a
    // single test.
    engine::SceneObject* o = object.get();
    return o ? o->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->SetActive(shown);
}

void SetTrigger(const engine::Ref<engine::SceneObject>& object, const char* trigger) {
    if (engine::Animator* anim = AnimatorOf(object)) anim->SetTrigger(trigger);
}

void SetBool(const engine::Ref<engine::SceneObject>& object, const char* name, bool value) {
    if (engine::Animator* anim = AnimatorOf(object)) anim->SetBool(name, value);
}

void EnableCollider(const engine::Ref<engine::SceneObject>& object, bool enabled) {
    engine::SceneObject* o = object.get();
    if (auto* collider = o ? o->GetComponent<engine::Collider2D>() : nullptr) collider->SetEnabled(enabled);
}

void PlaySound(int sound_id) {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound(sound_id);
}

void PlaySoundDelay(int sound_id, float delay) {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySoundDelay(sound_id, delay);
}

UIController* FindUI() {
    engine::SceneObject* hud = engine::FindWithTag("ui");
    return hud ? hud->GetComponent<UIController>() : nullptr;
}

void ShowNotice(const std::string& message_id) {
    if (UIController* ui = FindUI()) ui->ShowNotice(message_id);
}

UserStatus& Progress() {
    // Returned by reference, so a handler's write lands in the profile's own record, not in a
    // copy.
    return UserProfile::Instance().user_status;
}

int SelectedItem() {
    InventoryController* inventory = InventoryController::Instance.get();
    return inventory ? inventory->GetSelectItemID() : 0;
}

void ConsumeSelected(int item_status) {
    if (InventoryController* inventory = InventoryController::Instance.get()) inventory->Discard(item_status);
}

void StoreSelected() {
    if (InventoryController* inventory = InventoryController::Instance.get()) inventory->Store();
}

void UnlockBook(int book_id, bool is_new) {
    // The unlock comes before the HUD lookup, so the book is recorded even when there is no button
    // to update.
    if (!UserProfile::Instance().SetBookUnlocked(book_id)) return;
    if (UIController* ui = FindUI()) ui->EnableLibraryButton(true, is_new);
}

void OfferRescue(engine::Component& owner, int girl_id, std::function<void()> on_rescued) {
    UIController* ui = FindUI();
    // Without a HUD the question is never put, so nobody is rescued and on_rescued is dropped.
    if (!ui) return;
    // The lambda can outlive this call, so it holds a Ref that can be tested later; capturing
    // owner by reference could leave it dangling.
    engine::Ref<engine::Component> asker(&owner);
    ui->ShowGirlInfoDialog(girl_id, [asker, girl_id, on_rescued = std::move(on_rescued)](bool rescue) {
        if (!rescue) return;
        if (GameController* gc = GameController::Instance.get()) gc->GirlRescure(girl_id, false);
        // Only this callback depends on the asker: a yes given after the stage has gone still
        // reaches GirlRescure above. The second test matters because calling an empty
        // std::function throws.
        if (asker && on_rescued) on_rescued();
    });
}

}  // namespace Quenmark::Murkhold
