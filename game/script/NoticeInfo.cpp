/*
 * Fades its object in on waking and destroys that whole object on OK.
 */
#include "NoticeInfo.h"

#include "DialogFade.h"
#include "engine/SceneObject.h"

void NoticeInfo::Awake() {
    DialogFade::FadeIn(gameObject());
}

void NoticeInfo::OnClickOK() {
    engine::Destroy(&gameObject());
}

void NoticeInfo::Reflect(engine::Binder& b) {
    b.method("OnClickOK", &NoticeInfo::OnClickOK);
}
