#include "murk_b/GameController.h"

#include <string>
#include <utility>

#include "StageTemplateManager.h"
#include "engine/AudioListener.h"
#include "engine/BoxCollider2D.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Platform.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "misc/AdMob.h"
#include "misc/AppOpenAdManager.h"
#include "murk_b/AudioManager.h"
#include "murk_b/Config.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"

namespace Quenmark::Murkhold {

engine::Ref<GameController> GameController::Instance;

namespace {

constexpr const char* kStageTag = "stage";
constexpr const char* kUiTag = "ui";
constexpr const char* kQuitDialogTag = "exitinfo";

void PlaySound(int sound_id) {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound(sound_id, nullptr);
}

engine::Color VeilColor(uint8_t alpha) {
    return {GameController::TRANSITION_COLOR_R / 255.0f, GameController::TRANSITION_COLOR_G / 255.0f,
            GameController::TRANSITION_COLOR_B / 255.0f, alpha / 255.0f};
}

}  // namespace

// ---- creation and start ----------------------------------------------------

void GameController::Awake() {
    Instance = this;
    engine::Platform::SetMultiTouchEnabled(false);
    // The scene before this one is gone: drop the pictures only it used.
    // Pictures still drawn are held by their renderers and stay.
    engine::Resources::ClearCache();
}

void GameController::Start() {
    engine::Log::Info("GameController - Start");
    UserProfile& profile = UserProfile::Instance();
    engine::AudioListener::SetVolume(profile.GetMasterVolumeReal());

    UIController* ui = GetUI();
    if (ui) ui->UpdateStep(profile.user_status.step_count);

    profile.InitParam();

    AppOpenAdManager::Instance().Initialize();
    // The first main-scene start of a run shows no interstitial; every later
    // one (back from the title, a slot load, a quick load) does.
    if (profile.first_interstitial_skip) {
        profile.first_interstitial_skip = false;
    } else {
        AdMob::Instance().ShowInterstitial();
    }

    if (profile.user_status.step_count <= 0) {
        // A new game: the first step takes the first quick-save snapshot.
        ChangeStageImmediately(StageId::ROOFTOP_START);
        return;
    }
    int stage_id = profile.user_status.current_stage_id;
    // A record naming a stage that has no template (damaged, or saved by a
    // build with more stages) resumes on the rooftop rather than on no stage.
    if (!StageTemplate(stage_id)) stage_id = StageId::ROOFTOP_START;
    ChangeStageImmediately(stage_id);
    if (ui) ui->UpdateGirlLife();
    profile.user_status.SetRecoverItemSlot();
    if (ui) ui->EnableLibraryButton(true, false);
    // The first snapshot is the state just loaded.
    profile.QuickSave();
}

void GameController::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) ShowQuitDialog();
}

void GameController::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

// ---- stage changes -----------------------------------------------------------

void GameController::ChangeStage(int stage_id) {
    if (is_scene_transition) return;
    // A way to a stage that is not built is refused before anything goes:
    // the player stays on a working stage instead of an empty screen.
    engine::TemplateRef tmpl = StageTemplate(stage_id);
    if (!tmpl) return;
    is_scene_transition = true;
    engine::SceneObject* old_stage = engine::FindWithTag(kStageTag);
    UserStatus& status = UserProfile::Instance().user_status;
    UserProfile::Instance().previous_stage_id = status.current_stage_id;
    status.current_stage_id = stage_id;
    fade_routine_ = StartCoroutine(FadeSequence(engine::Ref<engine::SceneObject>(old_stage), tmpl));
}

void GameController::ChangeStageImmediately(int stage_id) {
    engine::TemplateRef tmpl = StageTemplate(stage_id);
    if (!tmpl) return;
    // A scripted change wins over a faded one still running: the fade would
    // otherwise lay out its own stage beside this one. Its step is counted
    // only if the fade had already reached it.
    if (is_scene_transition) {
        StopCoroutine(fade_routine_);
        fade_routine_ = 0;
        RemoveVeil();
        is_scene_transition = false;
    }
    if (engine::SceneObject* old_stage = engine::FindWithTag(kStageTag)) engine::Destroy(old_stage);
    UserStatus& status = UserProfile::Instance().user_status;
    UserProfile::Instance().previous_stage_id = status.current_stage_id;
    status.current_stage_id = stage_id;
    engine::Instantiate(tmpl);
}

engine::TemplateRef GameController::StageTemplate(int stage_id) {
    StageTemplateManager* table = StageTemplateManager::Instance.get();
    engine::TemplateRef tmpl = table ? table->GetStageTemplate(stage_id) : nullptr;
    if (!tmpl)
        engine::Log::Error("GameController: no stage template for stage id " + std::to_string(stage_id));
    return tmpl;
}

// The veil is a sprite renderer and a collider added to the stage root: drawn
// over the whole stage, and taking every tap while the stage fades, so the
// player cannot act on a stage that is going or not yet shown.
void GameController::AddVeil(engine::SceneObject& stage, uint8_t alpha) {
    auto* renderer = stage.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = spFade;
    renderer->sortingOrder = TRANSITION_SORTING_ORDER;
    renderer->color = VeilColor(alpha);
    auto* collider = stage.AddComponent<engine::BoxCollider2D>();
    collider->FitToSprite();
    veil_renderer_ = renderer;
    veil_collider_ = collider;
}

void GameController::SetVeilAlpha(uint8_t alpha) {
    if (engine::SpriteRenderer* renderer = veil_renderer_.get()) renderer->color = VeilColor(alpha);
}

void GameController::RemoveVeil() {
    if (engine::SpriteRenderer* renderer = veil_renderer_.get()) engine::Destroy(renderer);
    if (engine::BoxCollider2D* collider = veil_collider_.get()) engine::Destroy(collider);
    veil_renderer_.reset();
    veil_collider_.reset();
}

engine::Routine GameController::FadeSequence(engine::Ref<engine::SceneObject> old_stage,
                                             engine::TemplateRef tmpl) {
    float elapsed = 0;
    if (old_stage) AddVeil(*old_stage, 0);
    co_await engine::NextFrame{};

    while (elapsed < TRANSITION_TIME) {
        SetVeilAlpha(static_cast<uint8_t>(elapsed / TRANSITION_TIME * 255.0f));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }

    if (old_stage) engine::Destroy(old_stage.get());
    veil_renderer_.reset();
    veil_collider_.reset();
    // Counted between the two stages, so the new one is laid out from the
    // record after the step's countdowns have run.
    ProceedStep();
    engine::SceneObject* new_stage = engine::Instantiate(tmpl);
    if (new_stage) AddVeil(*new_stage, 255);
    elapsed = 0;
    co_await engine::NextFrame{};

    while (elapsed < TRANSITION_TIME) {
        SetVeilAlpha(static_cast<uint8_t>(255.0f - elapsed / TRANSITION_TIME * 255.0f));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }

    SetVeilAlpha(0);
    RemoveVeil();
    is_scene_transition = false;
    fade_routine_ = 0;
}

// ---- steps -----------------------------------------------------------------

void GameController::ProceedStep() {
    UserProfile& profile = UserProfile::Instance();
    UserStatus& p = profile.user_status;
    UIController* ui = GetUI();

    p.step_count = UserStatus::AddSaturated(p.step_count, 1);
    if (ui) ui->EnableQuickLoadButton(true);

    // Yagami's remains show on the shutters a few steps after her death.
    if (p.girl_dead[Girl::YAGAMI] && p.blood_paste_ev_step > 0) p.blood_paste_ev_step -= 1;

    // Kako feeds on whoever sits in the capsule once it is up on the rooftop.
    if (!p.sensei_waiting_kako && !p.girl_rescued[Girl::KAKO] && p.kako_prey_step > 0 &&
        p.who_zombie_capsule_inside != Config::CAPSULE_INSIDE_EMPTY && p.zombie_capsule_ev_level == 1) {
        p.kako_prey_step -= 1;
        if (p.kako_prey_step == 0) {
            PlaySound(SoundId::KAKO_DEVOURS);
            if (p.who_zombie_capsule_inside == Config::CAPSULE_INSIDE_SOMEONE) {
                p.someone_eaten_by_kako = true;
            } else if (p.who_zombie_capsule_inside == Config::CAPSULE_INSIDE_AGATSUMA) {
                GirlDead(Girl::AGATSUMA, 0, true);
            }
        }
    }

    // R.SON bleeds from the buzzsaw's cut until her wound is sewn.
    if (p.buzzsaw_cut_body && !p.girl_rson_repair && p.girl_rson_hp > 0) {
        p.girl_rson_hp -= 1;
        if (p.girl_rson_hp == 0) GirlDead(Girl::RSON, 0, true);
    }

    // The stone sinks the alternator table one notch per step (down to -1);
    // the winch holds the bath lid up only while the alternator runs.
    if (p.alternator_set_stone) {
        if (p.alternator_table_pos >= 0) {
            p.alternator_table_pos -= 1;
            if (p.bathcover_lift && p.alternator_table_pos == 0) {
                p.bathcover_lift = false;
                PlaySound(SoundId::BATH_COVER_DROP);
            }
        }
    } else if (p.bathcover_lift) {
        p.bathcover_lift = false;
        PlaySound(SoundId::BATH_COVER_DROP);
    }

    // Someone wanders off from the open gate while the teacher waits for Kako.
    if (p.sensei_waiting_kako && p.main_gate_open && !p.girl_rescued[Girl::KAKO] && !p.someone_empty_gate &&
        !p.IsAcquisitionItem(Item::SOMEONE) &&
        p.who_zombie_capsule_inside != Config::CAPSULE_INSIDE_SOMEONE && !p.someone_on_chair) {
        p.someone_empty_gate = true;
    }

    if (p.step_count > 0) profile.QuickSave();
    if (ui) ui->UpdateStep(p.step_count);
}

// ---- girls -------------------------------------------------------------------

int GameController::DeathCrySound(int girl_id) {
    switch (girl_id) {
        case Girl::RSON:
            return SoundId::CRY_RSON;
        case Girl::CSON:
            return SoundId::CRY_CSON;
        case Girl::AGATSUMA:
            return SoundId::CRY_AGATSUMA;
        case Girl::JBLAIR:
            return SoundId::CRY_JBLAIR;
        case Girl::YAGAMI:
            return SoundId::CRY_YAGAMI;
        case Girl::SENSEI:
            return SoundId::CRY_SENSEI;
        default:
            return 0;  // Kako and Omiyo die without a cry
    }
}

void GameController::GirlDead(int girl_id, float delay_visual, bool with_voice) {
    if (girl_id < 0 || girl_id >= Girl::MAX_GIRL_COUNT) {
        engine::Log::Error("GameController.GirlDead: no girl " + std::to_string(girl_id));
        return;
    }
    UserStatus& p = UserProfile::Instance().user_status;
    p.girl_rescued[girl_id] = false;
    p.girl_dead[girl_id] = true;
    DelayAction(delay_visual, [girl_id, with_voice] {
        if (with_voice) {
            if (int cry = DeathCrySound(girl_id); cry > 0) PlaySound(cry);
        }
        if (UIController* ui = GetUI()) ui->UpdateGirlLife(girl_id);
    });
}

void GameController::GirlRescure(int girl_id, bool without_update) {
    if (girl_id < 0 || girl_id >= Girl::MAX_GIRL_COUNT) {
        engine::Log::Error("GameController.GirlRescure: no girl " + std::to_string(girl_id));
        return;
    }
    UserProfile::Instance().user_status.girl_rescued[girl_id] = true;
    if (!without_update) {
        if (UIController* ui = GetUI()) ui->UpdateGirlLife(girl_id);
    }
}

// ---- helpers -----------------------------------------------------------------

void GameController::DelayAction(float delay, std::function<void()> act) {
    StartCoroutine(DelaySequence(delay, std::move(act)));
}

engine::Routine GameController::DelaySequence(float delay, std::function<void()> act) {
    co_await engine::Seconds{delay};
    if (act) act();
}

void GameController::ShowQuitDialog() {
    // A second press of the back key closes the question.
    if (engine::SceneObject* open = engine::FindWithTag(kQuitDialogTag)) {
        engine::Destroy(open);
        return;
    }
    UIController* ui = GetUI();
    if (!ui) return;
    ui->ShowQuitInfoDialog(
        [] {
            UserProfile::Instance().SaveCurrentStatus();
            engine::Platform::Quit();
        },
        nullptr);
}

UIController* GameController::GetUI() {
    engine::SceneObject* hud = engine::FindWithTag(kUiTag);
    return hud ? hud->GetComponent<UIController>() : nullptr;
}

void GameController::Validate(engine::BindContext& ctx) {
    if (!spFade) {
        engine::Value at;
        at.where = ctx.Self().name;
        ctx.Error(at, "GameController needs spFade, the sprite of the fade veil");
    }
}

void GameController::Reflect(engine::Binder& b) {
    b.field("spFade", &GameController::spFade);
    b.method("ChangeStage", &GameController::ChangeStage);
    b.method("ChangeStageImmediately", &GameController::ChangeStageImmediately);
    b.method("ProceedStep", &GameController::ProceedStep);
    b.method("ShowQuitDialog", &GameController::ShowQuitDialog);
}

}  // namespace Quenmark::Murkhold
