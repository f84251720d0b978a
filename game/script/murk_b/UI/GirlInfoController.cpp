/*
 * Asks a yes-or-no question about one girl and reports the answer through the callback given to
 * init. Either button calls it and then destroys the window; Yes also unlocks the girl's book and,
 * if SetBookUnlocked returns true, calls EnableLibraryButton on the HUD.
 */
#include "murk_b/UI/GirlInfoController.h"

#include "DialogFade.h"
#include "GirlThumb.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/misc/BookData.h"

namespace Quenmark::Murkhold {

void GirlInfoController::Awake() {
    DialogFade::FadeIn(gameObject());
}

void GirlInfoController::init(int girl_id_, std::function<void(bool)> act) {
    girl_id = girl_id_;
    event_rescue = std::move(act);
    engine::SceneObject* thumb = gameObject().Find(THUMB_PATH);
    engine::Image* image = thumb ? thumb->GetComponent<engine::Image>() : nullptr;
    GirlThumb* thumbs = GirlThumb::Instance.get();
    // Without the image or the GirlThumb instance, the template's picture stays.
    if (image && thumbs) image->sprite = thumbs->GetThumb(girl_id);
}

void GirlInfoController::OnClickYes() {
    // Two taps in one frame must not rescue twice.
    if (gameObject().IsDestroying()) return;
    if (event_rescue) event_rescue(true);
    engine::Destroy(&gameObject());
    const int book = BookData::Instance().GetBookIDFromGirl(girl_id);
    if (UserProfile::Instance().SetBookUnlocked(book)) {
        engine::SceneObject* hud = engine::FindWithTag("ui");
        if (UIController* ui = hud ? hud->GetComponent<UIController>() : nullptr)
            ui->EnableLibraryButton(true, true);
    }
}

void GirlInfoController::OnClickNo() {
    // The same guard as in OnClickYes, so a Yes and a No tapped in one frame give the callback a
    // single answer.
    if (gameObject().IsDestroying()) return;
    if (event_rescue) event_rescue(false);
    engine::Destroy(&gameObject());
}

void GirlInfoController::Reflect(engine::Binder& b) {
    b.method("OnClickYes", &GirlInfoController::OnClickYes);
    b.method("OnClickNo", &GirlInfoController::OnClickNo);
}

}  // namespace Quenmark::Murkhold
