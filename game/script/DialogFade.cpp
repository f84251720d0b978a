/*
 * Makes a dialog's canvas group transparent, then hands it to a tween that brings it to full
 * alpha.
 */
#include "DialogFade.h"

#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"

void DialogFade::FadeIn(engine::SceneObject& dialog) {
    auto* group = dialog.GetComponentInChildren<engine::CanvasGroup>(true);
    if (!group) return;
    group->alpha = 0;
    engine::Tweens::Fade(group, 1.0f, FADE_IN_TIME);
}
