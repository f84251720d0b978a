/*
 * Runs the title's buttons and the one-way exit to the main scene. Start resets the profile and
 * Continue leaves it as it is; both then go through Leave, which raises leaving_, starts the music
 * fade and the button's trigger, and hands over to LoadMainScene once the veil is opaque, or at
 * once if there is no veil. leaving_ is not lowered again, so the first accepted click decides.
 * The mute button works on the same bgm_ that Leave fades, and Awake has to find it first.
 */
#include "title/TitleUI.h"

#include <charconv>
#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "murk_b/Config.h"
#include "murk_b/UserProfile.h"

namespace Quenmark::Murkhold {

namespace {

// The shortest text that reads back as the same value ("0", "0.45", "0.9").
std::string FloatText(float value) {
    // 32 characters leave room for a float in its shortest form, such as -1.1754944e-38 with 14.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace

void TitleUI::Awake() {
    bgm_ = gameObject().GetComponent<engine::AudioSource>();
}

void TitleUI::Start() {
    UserProfile& profile = UserProfile::Instance();
    if (profile.user_status.step_count > 0 && goContinue) goContinue->SetActive(true);

    const std::vector<engine::SpriteRef>& labels =
        profile.GetLanguageCode() == "ja" ? spSubjects_ja : spSubjects_en;
    // Both pictures are needed, so a list with 0 or 1 entries leaves the scene's own labels in
    // place.
    if (labels.size() >= 2) {
        if (imgStartLabel) imgStartLabel->sprite = labels[0];
        if (imgContinueLabel) imgContinueLabel->sprite = labels[1];
    }
}

void TitleUI::OnClickStart() {
    // The guard comes before the reset, so a click during the exit, after Continue for instance,
    // cannot wipe the profile about to be played.
    if (leaving_) return;
    UserProfile::Instance().reset();
    Leave(goStart.get());
}

void TitleUI::OnClickContinue() {
    if (leaving_) return;
    Leave(goContinue.get());
}

// The veil takes every later tap; leaving_ also keeps a second call from code
// (or from a tap in the frame before the veil shows) from loading the scene twice.
void TitleUI::Leave(engine::SceneObject* button) {
    leaving_ = true;
    if (bgm_) engine::Tweens::FadeVolume(bgm_.get(), 0, FADE_TIME);
    if (button) {
        if (auto* anim = button->GetComponent<engine::Animator>()) anim->SetTrigger("on");
    }
    engine::Image* veil = goFade ? goFade->GetComponent<engine::Image>() : nullptr;
    if (!veil) {
        StartCoroutine(LoadMainScene());
        return;
    }
    goFade->SetActive(true);
    // Loading starts from the fade's completion, after 0.3 s, so the change of scene is hidden
    // behind the full veil.
    engine::Tweens::Fade(veil, 1, FADE_TIME).OnComplete([this] { StartCoroutine(LoadMainScene()); });
}

engine::Routine TitleUI::LoadMainScene() {
    if (goLoading) goLoading->SetActive(true);
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(Config::MAIN_SCENE_ID);
    // Polls once a frame until the load is done; a null operation ends the loop at once.
    while (op && !op->isDone) {
        engine::Log::Info("Loading progress: " + FloatText(op->progress));
        co_await engine::NextFrame{};
    }
}

void TitleUI::OnButtonMute() {
    if (!bgm_) return;
    // The source's own playing state is the only record of muting, so sound and picture are
    // switched together: playing leads to pause and picture 0, paused to resume and picture 1.
    if (bgm_->isPlaying()) {
        bgm_->Pause();
        if (imageMuteButton) imageMuteButton->sprite = spButtonMute[0];
    } else {
        bgm_->UnPause();
        if (imageMuteButton) imageMuteButton->sprite = spButtonMute[1];
    }
}

void TitleUI::Localize(const std::string& lang_code) {
    (void)lang_code;
}

void TitleUI::Validate(engine::BindContext& ctx) {
    engine::SceneObject& self = ctx.Self();
    engine::Value at;
    at.where = self.name;
    if (!self.GetComponent<engine::AudioSource>())
        ctx.Error(at, "TitleUI on '" + self.name + "' needs the title music's AudioSource beside it");
    if (!goFade || !goFade->GetComponent<engine::Image>())
        ctx.Error(at, "TitleUI needs goFade with an Image");
    if (!goStart || !goContinue) ctx.Error(at, "TitleUI needs goStart and goContinue");
    if (spSubjects_ja.size() < 2 || spSubjects_en.size() < 2)
        ctx.Error(at, "TitleUI needs two label pictures (Start, Continue) per language");
}

void TitleUI::Reflect(engine::Binder& b) {
    b.field("goFade", &TitleUI::goFade);
    b.field("spButtonMute", &TitleUI::spButtonMute);
    b.field("imageMuteButton", &TitleUI::imageMuteButton);
    b.field("goStart", &TitleUI::goStart);
    b.field("goContinue", &TitleUI::goContinue);
    b.field("imgStartLabel", &TitleUI::imgStartLabel);
    b.field("imgContinueLabel", &TitleUI::imgContinueLabel);
    b.field("goLoading", &TitleUI::goLoading);
    b.field("spSubjects_ja", &TitleUI::spSubjects_ja);
    b.field("spSubjects_en", &TitleUI::spSubjects_en);
    b.method("OnClickStart", &TitleUI::OnClickStart);
    b.method("OnClickContinue", &TitleUI::OnClickContinue);
    b.method("OnButtonMute", &TitleUI::OnButtonMute);
    b.method("Localize", &TitleUI::Localize);
}

}  // namespace Quenmark::Murkhold
