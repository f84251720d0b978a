/*
 * Brings the title scene up in a fixed sequence: Awake loads texts and profile and picks the title
 * object for the language, Start applies the volume and the caution picture, and a coroutine waits
 * out the splash. From then on screen_status decides what may happen. The timer and the bound
 * method both lead to SkipCaution, which moves the status from CAUTION to TITLE before it fades,
 * so whichever comes second does nothing. goTitle has to be chosen before the coroutine runs, as
 * both ways to the title activate it.
 */
#include "title/TitleManager.h"

#include "engine/AudioListener.h"
#include "engine/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "misc/AdMob.h"
#include "murk_b/Config.h"
#include "murk_b/UserProfile.h"
#include "murk_b/misc/BookData.h"
#include "murk_b/misc/SystemLang.h"

namespace Quenmark::Murkhold {

namespace {

constexpr const char* kGameFolder = "murkhold";

void SetActive(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void TitleManager::Awake() {
    engine::Platform::SetVSyncCount(0);
    engine::Platform::SetTargetFrameRate(Config::SCREEN_FRAME_RATE);
    engine::Platform::SetMultiTouchEnabled(false);

    SystemLang::Instance().LoadText(kGameFolder);
    BookData::Instance().LoadText(kGameFolder);
    // Read again on every visit, so Continue reflects what the game just saved.
    UserProfile::Instance().InitialLoad();
    AdMob::Instance().Initialize();

    // Needs the profile loaded above, since the language code comes from it; "ja" takes entry 1
    // and another code, "en" for instance, entry 0.
    goTitle = goTitleRegion[UserProfile::Instance().GetLanguageCode() == "ja" ? 1 : 0];
}

void TitleManager::Start() {
    UserProfile& profile = UserProfile::Instance();
    engine::AudioListener::SetVolume(profile.GetMasterVolumeReal());
    Localize(profile.GetLanguageCode());
    StartCoroutine(WaitSplash());
}

engine::Routine TitleManager::WaitSplash() {
    engine::Log::Info("<--- Showing splash screen");
    while (!engine::Platform::SplashFinished()) co_await engine::NextFrame{};
    engine::Log::Info("<--- Finished splash screen");

    // Set only now, so that a tap during the splash finds SPLASH and SkipCaution ignores it.
    screen_status = SCREEN_ID::CAUTION;
    UserProfile& profile = UserProfile::Instance();
    if (profile.is_caution_shown) {
        screen_status = SCREEN_ID::TITLE;
        SetActive(goCaution, false);
        SetActive(goTitle, true);
    } else {
        profile.is_caution_shown = true;
        // A tap may come first, say at 2 s; this call at 4 s then finds TITLE and returns without
        // a second fade.
        engine::Tweens::DelayedCall(CAUTION_TIME, [this] { SkipCaution(); }).SetLink(this);
    }
}

void TitleManager::SkipCaution() {
    if (screen_status != SCREEN_ID::CAUTION) return;
    // Changed before the fade starts, not when it ends, so a second tap during the 0.5 s fade is
    // turned away above.
    screen_status = SCREEN_ID::TITLE;
    engine::CanvasGroup* group = goCaution ? goCaution->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) {
        ShowTitle();
        return;
    }
    engine::Tweens::Fade(group, 0, CAUTION_FADE_TIME).OnComplete([this] { ShowTitle(); });
}

void TitleManager::ShowTitle() {
    SetActive(goCaution, false);
    SetActive(goTitle, true);
}

void TitleManager::Localize(const std::string& lang_code) {
    if (!imgCaution) return;
    const std::string path = std::string("murkhold/sprite/") + lang_code + "/z_caution";
    if (engine::SpriteRef sprite = engine::Resources::LoadSprite(path)) {
        imgCaution->sprite = sprite;
    } else {
        engine::Log::Error("TitleManager: no caution picture " + path);
    }
}

void TitleManager::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) engine::Platform::Quit();
}

void TitleManager::OnDestroy() {
    // Not limited to this component's own tweens. The callbacks started here capture this, which
    // must not be used after destruction.
    engine::Tweens::KillAll();
}

void TitleManager::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().name;
    if (!goCaution) {
        ctx.Error(at, "TitleManager needs goCaution");
    } else if (!goCaution->GetComponent<engine::CanvasGroup>()) {
        ctx.Error(at, "TitleManager.goCaution needs a CanvasGroup to fade");
    }
    if (!goTitleRegion[0] || !goTitleRegion[1])
        ctx.Error(at, "TitleManager needs both entries of goTitleRegion");
    if (!imgCaution) ctx.Error(at, "TitleManager needs imgCaution");
}

void TitleManager::Reflect(engine::Binder& b) {
    b.field("goCaution", &TitleManager::goCaution);
    b.field("goTitleRegion", &TitleManager::goTitleRegion);
    b.field("imgCaution", &TitleManager::imgCaution);
    b.method("SkipCaution", &TitleManager::SkipCaution);
    b.method("Localize", &TitleManager::Localize);
}

}  // namespace Quenmark::Murkhold
