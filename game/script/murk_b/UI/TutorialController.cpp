/*
 * Moves a strip of page pictures sideways and keeps page_no in step with it. Both arrow buttons go
 * through Turn, which starts a short relative tween, changes page_no at once and then shows or
 * hides the arrows. Closing fades the current page, then destroys the window, and OnDisable is
 * where the owner's OnClose finally runs.
 */
#include "murk_b/UI/TutorialController.h"

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "murk_b/AudioManager.h"
#include "murk_b/UserProfile.h"

namespace Quenmark::Murkhold {

std::string TutorialController::PagePicturePath(const std::string& lang, int page) {
    return "murkhold/sprite/" + lang + "/tutorial/tutorial_" + std::to_string(page);
}

void TutorialController::Awake() {
    Localize();
}

// A page whose picture cannot be loaded keeps the sprite it had, so a missing translation does not
// blank it.
void TutorialController::Localize() {
    const std::string lang = UserProfile::Instance().GetLanguageCode();
    for (size_t i = 0; i < imgPage.size(); ++i) {
        if (!imgPage[i]) continue;
        if (engine::SpriteRef sp = engine::Resources::LoadSprite(PagePicturePath(lang, static_cast<int>(i))))
            imgPage[i]->sprite = sp;
    }
}

void TutorialController::OnButtonRight() {
    Turn(+1);
}
void TutorialController::OnButtonLeft() {
    Turn(-1);
}

// From page 0 a right turn moves x by -160 and makes page_no 1; a left turn adds the 160 back. At
// page 13 a right turn moves nothing and only refreshes the arrows.
void TutorialController::Turn(int direction) {
    const bool can_turn = direction > 0 ? page_no < MAX_NUM_PAGE : page_no > 0;
    if (can_turn && rectContents) {
        // A tap while the strip still moves lands the earlier turn first, so
        // every turn ends exactly one page width from the last; only a turn
        // from rest makes the page sound.
        if (tw_move_.IsActive()) {
            tw_move_.Complete();
        } else if (AudioManager* audio = AudioManager::Instance.get()) {
            audio->PlaySound(PAGE_SCROLL_SOUND);
        }
        // The tween may outlive the strip, so its functions hold a Ref and test it on each use.
        engine::Ref<engine::RectTransform> strip = rectContents;
        tw_move_ = engine::Tweens::To(
                       strip.get(), [strip] { return strip ? strip->anchoredPosition.x : 0.0f; },
                       [strip](float x) {
                           if (strip) strip->anchoredPosition.x = x;
                       },
                       -PAGE_SCROLL_WIDTH * static_cast<float>(direction), PAGE_SCROLL_TIME)
                       .SetRelative();
        // Counted at once, not when the tween ends, so a quick second tap is checked against the
        // page being scrolled to.
        page_no += direction;
    }
    UpdateButtons();
}

void TutorialController::UpdateButtons() {
    if (goButton_L) goButton_L->SetActive(page_no > 0);
    if (goButton_R) goButton_R->SetActive(page_no < MAX_NUM_PAGE);
}

// The buttons go first, so no tap can turn a page or close again during the fade.
void TutorialController::OnButtonClose() {
    for (const auto& button : {goButton_L, goButton_R, goButton_X})
        if (button) button->SetActive(false);
    engine::Image* page =
        page_no >= 0 && page_no < static_cast<int>(imgPage.size()) ? imgPage[page_no].get() : nullptr;
    // With no image to fade, the window still goes after the same delay.
    if (!page) {
        engine::Destroy(&gameObject(), CLOSE_FADE_TIME);
        return;
    }
    engine::Ref<engine::SceneObject> window(&gameObject());
    tw_close_ = engine::Tweens::Fade(page, 0.0f, CLOSE_FADE_TIME).OnComplete([window] {
        if (window) engine::Destroy(window.get());
    });
}

// The tweens are stopped before OnClose, so neither is still running when the owner reacts.
void TutorialController::OnDisable() {
    tw_move_.Kill();
    tw_close_.Kill();
    if (OnClose) OnClose();
}

void TutorialController::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().name;
    if (!rectContents) ctx.Error(at, "TutorialController needs rectContents, the strip of pages");
    if (!goButton_L || !goButton_R || !goButton_X)
        ctx.Error(at, "TutorialController needs goButton_L, goButton_R and goButton_X");
    if (static_cast<int>(imgPage.size()) != MAX_NUM_PAGE + 1)
        ctx.Error(at,
                  "TutorialController needs one imgPage per page (" + std::to_string(MAX_NUM_PAGE + 1) + ")");
}

void TutorialController::Reflect(engine::Binder& b) {
    b.field("rectContents", &TutorialController::rectContents);
    b.field("goButton_L", &TutorialController::goButton_L);
    b.field("goButton_R", &TutorialController::goButton_R);
    b.field("goButton_X", &TutorialController::goButton_X);
    b.field("imgPage", &TutorialController::imgPage);
    b.method("OnButtonLeft", &TutorialController::OnButtonLeft);
    b.method("OnButtonRight", &TutorialController::OnButtonRight);
    b.method("OnButtonClose", &TutorialController::OnButtonClose);
}

}  // namespace Quenmark::Murkhold
