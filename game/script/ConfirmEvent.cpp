/*
 * Runs one of two stored callbacks on a tap and then destroys its own dialog; init supplies the
 * callbacks.
 */
#include "ConfirmEvent.h"

#include "DialogFade.h"
#include "engine/SceneObject.h"

void ConfirmEvent::Awake() {
    DialogFade::FadeIn(gameObject());
}

void ConfirmEvent::init(std::function<void()> actOk, std::function<void()> actCancel) {
    OnOk = std::move(actOk);
    OnCancel = std::move(actCancel);
}

void ConfirmEvent::OnClickYes() {
    // A second tap in the same frame finds the question already going.
    if (gameObject().IsDestroying()) return;
    // Runs before Destroy, so the callback still finds the dialog there.
    if (OnOk) OnOk();
    engine::Destroy(&gameObject());
}

void ConfirmEvent::OnClickNo() {
    // Same guard as for yes, so only one answer counts.
    if (gameObject().IsDestroying()) return;
    if (OnCancel) OnCancel();
    engine::Destroy(&gameObject());
}

void ConfirmEvent::Reflect(engine::Binder& b) {
    b.method("OnClickYes", &ConfirmEvent::OnClickYes);
    b.method("OnClickNo", &ConfirmEvent::OnClickNo);
}
