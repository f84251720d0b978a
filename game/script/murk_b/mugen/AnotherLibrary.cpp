/*
 * Builds the stage from the shelf status in the profile and turns taps into a confirmation, a
 * grant of books or a stage change. Start shows the shelves that have a status and empties the
 * sold ones; a tap only asks, and TakeShelf runs from the confirm callback. Both paths go through
 * EmptyShelf, so a shelf taken just now looks like one sold on an earlier visit. The cat runs
 * apart from this on a chain of delayed calls held in twDelay.
 */
#include "murk_b/mugen/AnotherLibrary.h"

#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/Ease.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "murk_b/GameController.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"

namespace Quenmark::Murkhold {

// --- Creation ---------------------------------------------------------------

void AnotherLibrary::Start() {
    if (engine::SceneObject* fade = goFade.get()) {
        fade->SetActive(true);
        if (auto* sr = fade->GetComponent<engine::SpriteRenderer>()) {
            // Full alpha is set first, so the fade runs its whole way whatever alpha the template
            // left on the sprite.
            sr->color.a = 1.0f;
            engine::Tweens::Fade(sr, 0.0f, FADE_IN_TIME).SetEase(engine::Ease::InSine);
        }
    }
    const UserProfile& profile = UserProfile::Instance();
    for (int i = 0; i < Config::NUMBER_OF_SHELF; ++i) {
        const int status = profile.GetShelfStatus(i);
        if (status == Config::EX_SHELF_NONE) continue;
        Show(goShelfs[i], true);
        // A sold shelf is still shown, then given its emptied picture; only EX_SHELF_NONE leaves a
        // shelf hidden.
        if (status == Config::EX_SHELF_SOLD) EmptyShelf(i);
    }
    if (UIController* ui = FindUI()) ui->EnableLibraryButton(true, false);
    ScheduleCat();
}

// --- The cat ------------------------------------------------------------------

void AnotherLibrary::ScheduleCat() {
    const int seconds = engine::Random::Range(CAT_DELAY_MIN, CAT_DELAY_END);
    // Each call schedules the next one and puts it in twDelay, so the handle follows the pending
    // call.
    twDelay = engine::Tweens::DelayedCall(static_cast<float>(seconds), [this] {
                  // A missing animator skips the movement but not the rescheduling. A draw of 0.95
                  // gives "stretch", one of 0.4 gives "tail".
                  if (animCat)
                      animCat->SetTrigger(engine::Random::Value() > CAT_STRETCH_CHANCE ? "stretch" : "tail");
                  ScheduleCat();
              }).SetLink(this);
}

void AnotherLibrary::OnClickCat() {
    ShowNotice("another_library");
}

// --- Shelves ------------------------------------------------------------------

void AnotherLibrary::OnClickShelf(int shelf_index) {
    // TakeShelf and EmptyShelf index their arrays unchecked, so an index from a tap has to be
    // stopped here.
    if (shelf_index < 0 || shelf_index >= Config::NUMBER_OF_SHELF) return;
    UIController* ui = FindUI();
    if (!ui) return;
    // The answer comes later, so the callback holds a Ref it can test instead of a bare this.
    engine::Ref<AnotherLibrary> self(this);
    ui->ShowConfirm(
        "get_extra_book",
        [self, shelf_index] {
            if (self) self->TakeShelf(shelf_index);
        },
        nullptr);
}

// Reads the status afresh when the player confirms; anything but an open shelf ends the call with
// nothing changed. The shelf is marked sold only after its books are set.
void AnotherLibrary::TakeShelf(int shelf_index) {
    UserProfile& profile = UserProfile::Instance();
    // Only an open shelf has books to take.
    if (profile.GetShelfStatus(shelf_index) != Config::EX_SHELF_OPEN) return;
    EmptyShelf(shelf_index);
    // A book read before is new again: it came with the shelf.
    for (int id : SHELF_BOOKS[shelf_index]) profile.SetBookStatus(id, Config::BOOK_GET);
    // One save after the loop covers all five books, and it is skipped when the profile's flag is
    // not set.
    if (profile.update_book_status) profile.save_book_status();
    profile.SetShelfSold(shelf_index);
    if (UIController* ui = FindUI()) ui->EnableLibraryButton(true, true);
}

// Changes only the scene, never the profile, which is what lets Start use it for shelves already
// sold. The object stays active with its collider off.
void AnotherLibrary::EmptyShelf(int shelf_index) {
    engine::SceneObject* shelf = goShelfs[shelf_index].get();
    if (!shelf) return;
    if (auto* col = shelf->GetComponent<engine::BoxCollider2D>()) col->SetEnabled(false);
    if (auto* sr = shelf->GetComponent<engine::SpriteRenderer>()) sr->sprite = spBookSold[shelf_index];
}

// --- Ways out and clean-up ------------------------------------------------------

void AnotherLibrary::OnClickReturn() {
    if (GameController* game = GameController::Instance.get()) game->ChangeStageImmediately(STAGE_ID_RETURN);
}

void AnotherLibrary::OnDisable() {
    // The chain has no end of its own. Killing the pending call stops the later ones too, since
    // each is scheduled by the one before.
    twDelay.Kill();
}

// Reports what the other methods pass over in silence: Start and EmptyShelf skip a missing object
// or component, so a gap in the template would otherwise show only as a wrong picture.
void AnotherLibrary::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().name;
    if (!goFade || !goFade->GetComponent<engine::SpriteRenderer>())
        ctx.Error(at, "AnotherLibrary needs goFade with a SpriteRenderer");
    if (!animCat) ctx.Error(at, "AnotherLibrary needs animCat, the cat's animator");
    for (int i = 0; i < Config::NUMBER_OF_SHELF; ++i) {
        const bool ok = goShelfs[i] && goShelfs[i]->GetComponent<engine::BoxCollider2D>() &&
                        goShelfs[i]->GetComponent<engine::SpriteRenderer>() && spBookSold[i];
        if (!ok)
            ctx.Error(at, "AnotherLibrary needs shelf " + std::to_string(i) +
                              " in goShelfs (a collider and a sprite) and its emptied picture in spBookSold");
    }
}

void AnotherLibrary::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goFade", &AnotherLibrary::goFade);
    b.field("animCat", &AnotherLibrary::animCat);
    b.field("goShelfs", &AnotherLibrary::goShelfs);
    b.field("spBookSold", &AnotherLibrary::spBookSold);
    b.method("OnClickShelf", &AnotherLibrary::OnClickShelf);
    b.method("OnClickReturn", &AnotherLibrary::OnClickReturn);
    b.method("OnClickCat", &AnotherLibrary::OnClickCat);
}

}  // namespace Quenmark::Murkhold
