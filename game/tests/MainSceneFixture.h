#pragma once
// A headless run of the real main scene (murkhold/scenes/main) on a fresh
// profile and an in-memory store: the game's classes registered by the boot,
// the scene laid out from its template, the stage of the record created by
// the game controller. Shared by the game-flow and arrow tests and by every
// floor's stage tests, which play a stage as the player does:
//
//   StartOnStage(StageId::ROOFTOP_EDGE, [](UserStatus& s) { s.kitchen_storage_open = true; });
//   const size_t mark = Mark();
//   ASSERT_TRUE(Hold(Item::ROPE_LADDER));  // into a slot, the slot selected by a tap
//   ASSERT_TRUE(Tap("SetLadderHook"));     // the stage's one visible target bound to it
//   Wait(0.5f);                            // game time
//   EXPECT_TRUE(Status().set_rope_ladder_rf);
//   EXPECT_EQ(Plays(SoundId::ROPE_LADDER_HOOK, mark), 1);
//
// and TakePickup(item) (tap, yes, settled), Answer("no"), Travel(stage).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "FreshGame.h"
#include "GameBoot.h"
#include "HudFixture.h"
#include "engine/Animator.h"
#include "engine/AudioSystem.h"
#include "engine/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/TapTarget.h"
#include "engine/TweenManager.h"
#include "murk_b/ArrowController.h"
#include "murk_b/AudioManager.h"
#include "murk_b/Config.h"
#include "murk_b/GameController.h"
#include "murk_b/ItemController.h"
#include "murk_b/StageObject.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UI/ItemInfoController.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"

namespace murkhold_test {

using namespace Quenmark::Murkhold;
using hud_test::AnswerDialog;
using hud_test::SelectSlotOf;
using hud_test::TapSingle;
using hud_test::TargetsFor;

// The item of the pickup a stage target's tap reaches, 0 for any other target.
inline int PickupItemOf(const engine::TapTargetInfo& t) {
    auto* tap = dynamic_cast<engine::TapTarget*>(t.component.get());
    engine::SceneObject* target = tap ? tap->onTap.target.get() : nullptr;
    auto* pickup = target ? target->GetComponent<ItemController>() : nullptr;
    return pickup ? pickup->item_id : 0;
}

// A table row of what a stage lets the player tap: the stage laid out from a
// record set up so, and the handlers of the tap targets it then shows
// (sorted, as MainSceneTest::StageHandlers gives them).
struct StageTapCase {
    const char* name;
    int stage_id;
    std::function<void(UserStatus&)> setup;
    std::vector<std::string> handlers;
};
inline void PrintTo(const StageTapCase& c, std::ostream* os) {
    *os << c.name;
}

// Names a table's cases after their `name` member (for INSTANTIATE_TEST_SUITE_P).
struct CaseName {
    template <class C>
    std::string operator()(const ::testing::TestParamInfo<C>& info) const {
        return info.param.name;
    }
};

class MainSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        BootFreshGame();
        // Straight into the game scene: the boot's request for the title is
        // replaced before the first frame lays anything out.
        engine::SceneManager::LoadScene(Config::MAIN_SCENE_ID);
    }
    void TearDown() override { UserProfile::Instance() = UserProfile(); }

    // Lays the main scene out and runs its first frame (the controller's
    // start creates the stage of the record; the stage script lays it out).
    void StartMain() {
        rt.Step();
        rt.Step();
        rt.Step();
    }
    // Runs frames until the running faded change is over (at most `limit`).
    int FinishFade(int limit = 60) {
        int frames = 0;
        while (Controller()->is_scene_transition && frames < limit) {
            rt.Step();
            ++frames;
        }
        return frames;
    }
    // A faded change to the stage (a step), run until the game takes taps again.
    void Travel(int stage_id) {
        Controller()->ChangeStage(stage_id);
        FinishFade();
        rt.Step();  // the veil's components go at the end of the last fade frame
        Settle();
    }

    // ---- Playing a stage as the player does ------------------------------------

    // A game under way (one step taken, so no tutorial) on the stage, with
    // `setup` applied to the progress record before the stage is laid out
    // from it. Returns once the game takes taps, with the sound recording
    // cleared: Mark() 0 is the start of play on the stage.
    void StartOnStage(int stage_id, const std::function<void(UserStatus&)>& setup = {}) {
        Status().step_count = 1;
        Status().current_stage_id = stage_id;
        if (setup) setup(Status());
        StartMain();
        Settle();
        Audio().Clear();
    }
    // Whether a player's tap would be taken now: no faded change running, a
    // stage up, the HUD's blocker down (unless the game-over screen shows),
    // no window or dialog fading in or out.
    bool TakesTaps() {
        if (!Controller() || Controller()->is_scene_transition || !Stage()) return false;
        if (UIController* ui = Hud()) {
            const bool game_over = ui->goGameOver && ui->goGameOver->activeInHierarchy();
            if (ui->goIntercept && ui->goIntercept->activeInHierarchy() && !game_over) return false;
        }
        auto& tweens = rt.Get<engine::TweenManager>();
        for (engine::Component* c : engine::AllComponentsInScene()) {
            auto* group = dynamic_cast<engine::CanvasGroup*>(c);
            if (group && group->isActiveAndEnabled() && tweens.IsTweening(*group)) return false;
        }
        return true;
    }
    // Runs frames until the game takes taps (none when it does already); a
    // test failure when it does not within `limit` frames.
    bool Settle(int limit = 600) {
        for (int frames = 0; !TakesTaps(); ++frames) {
            if (frames >= limit) {
                ADD_FAILURE() << "the game did not settle within " << limit << " frames";
                return false;
            }
            rt.Step();
        }
        return true;
    }
    // Runs `seconds` of game time: what the last tap set off plays on.
    void Wait(float seconds) { rt.RunFor(seconds); }

    // The item into the first empty slot through the inventory, then its
    // slot selected by a tap on the slot, as the player selects it.
    bool Hold(int item_id) {
        InventoryController* inventory = InventoryController::Instance.get();
        if (!inventory) {
            ADD_FAILURE() << "no inventory: the main scene is not up";
            return false;
        }
        inventory->Acquire(item_id);
        return SelectSlotOf(item_id);
    }
    // Taps the stage's one visible target bound to `method` (and whose path
    // ends with `path_end`, when several are bound to it). Runs no frame, so
    // what the handler did is there to check at once; Settle() or Wait() to
    // let it play out.
    bool Tap(const std::string& method, const std::string& path_end = "") {
        std::vector<engine::TapTargetInfo> found;
        for (engine::TapTargetInfo& t : TargetsFor(method, Stage()))
            if (t.path.size() >= path_end.size() &&
                t.path.compare(t.path.size() - path_end.size(), path_end.size(), path_end) == 0)
                found.push_back(std::move(t));
        return TapSingle(method + (path_end.empty() ? "" : " at ..." + path_end), found);
    }
    // Answers the open dialog ("yes", "no" or "ok") and settles.
    bool Answer(const std::string& word) {
        if (!AnswerDialog(word)) return false;
        rt.Step();  // the dialog goes at the end of the frame
        return Settle();
    }
    // Takes the item's pickup from the stage as the player does: a tap on
    // it, yes to its question, settled; a test failure when no question for
    // it opens or the item does not reach a slot.
    bool TakePickup(int item_id) {
        const std::string what = "the pickup of item " + std::to_string(item_id);
        std::vector<engine::TapTargetInfo> found;
        for (engine::TapTargetInfo& t : TargetsFor("ClickItem", Stage()))
            if (PickupItemOf(t) == item_id) found.push_back(std::move(t));
        if (!TapSingle(what, found)) return false;
        rt.Step();
        if (!Settle()) return false;
        auto* question = engine::FindObjectOfType<ItemInfoController>();
        if (!question || question->item_id != item_id) {
            ADD_FAILURE() << what << " asked no pick-up question for it";
            return false;
        }
        if (!Answer("yes")) return false;
        if (InventoryController::Instance && InventoryController::Instance->IsSlotIn(item_id)) return true;
        ADD_FAILURE() << what << ": the item did not reach a slot";
        return false;
    }

    // The handlers of the stage's tap targets a player can tap now, sorted:
    // shown, and with nothing drawn over them that would take the tap at
    // their middle (where the runner taps too).
    static std::vector<std::string> StageHandlers() {
        const std::string prefix = StageName() + "/";
        std::vector<std::string> handlers;
        for (const engine::TapTargetInfo& t : engine::Input::TapTargets())
            if (!t.ui && !t.covered && t.path.rfind(prefix, 0) == 0) handlers.push_back(t.method);
        std::sort(handlers.begin(), handlers.end());
        return handlers;
    }

    // Whether the object is shown (its own active flag), and whether its
    // animator plays the state: what a stage shows and what it is doing.
    static bool Shown(const engine::SceneObject* object) { return object && object->activeSelf(); }
    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return Shown(object.get()); }
    static bool InState(const engine::SceneObject* object, const char* state) {
        auto* anim = object ? object->GetComponent<engine::Animator>() : nullptr;
        return anim && anim->IsInState(state);
    }
    static bool InState(const engine::Ref<engine::SceneObject>& object, const char* state) {
        return InState(object.get(), state);
    }

    // The stage script of the stage up now, null when it is no T.
    template <class T>
    static T* StageScript() {
        return Stage() ? Stage()->GetComponent<T>() : nullptr;
    }
    // The ArrowController of the stage up now.
    static ArrowController* StageArrows() {
        auto* script = StageScript<StageObject>();
        return script ? script->GetArrowController() : nullptr;
    }
    static UIController* Hud() {
        engine::SceneObject* hud = engine::FindWithTag("ui");
        return hud ? hud->GetComponent<UIController>() : nullptr;
    }

    static GameController* Controller() { return GameController::Instance.get(); }
    static UserProfile& Profile() { return UserProfile::Instance(); }
    static UserStatus& Status() { return UserProfile::Instance().user_status; }
    static engine::SceneObject* Stage() { return engine::FindWithTag("stage"); }
    static std::string StageName() {
        engine::SceneObject* s = Stage();
        return s ? s->name : std::string("<none>");
    }

    // The clip name the audio manager plays for a sound id.
    static std::string ClipOf(int sound_id) {
        AudioManager* audio = AudioManager::Instance.get();
        if (!audio || sound_id < 0 || sound_id >= static_cast<int>(audio->acAudio.size()) ||
            !audio->acAudio[sound_id])
            return "<no clip for sound " + std::to_string(sound_id) + ">";
        return audio->acAudio[sound_id]->name;
    }
    static engine::RecordingAudioBackend& Audio() { return *engine::AudioSystem::Current().recording(); }
    // The clips started from the recording's start (or its last Clear).
    static std::vector<std::string> PlayedClips() { return Audio().PlayedClips(); }
    static std::vector<std::string> ClipsOf(const std::vector<int>& sound_ids) {
        std::vector<std::string> out;
        for (int id : sound_ids) out.push_back(ClipOf(id));
        return out;
    }
    // A mark in the recording: PlayedSince(mark) lists the clips started after it.
    static size_t Mark() { return Audio().PlayedClips().size(); }
    static std::vector<std::string> PlayedSince(size_t mark) {
        std::vector<std::string> clips = PlayedClips();
        clips.erase(clips.begin(), clips.begin() + static_cast<std::ptrdiff_t>(std::min(mark, clips.size())));
        return clips;
    }
    // How often the sound id started after the mark.
    static int Plays(int sound_id, size_t mark = 0) {
        const std::vector<std::string> clips = PlayedSince(mark);
        return static_cast<int>(std::count(clips.begin(), clips.end(), ClipOf(sound_id)));
    }

    engine::Runtime rt;
};

}  // namespace murkhold_test
