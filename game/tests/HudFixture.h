#pragma once
// The HUD on its own: the real HUD template (murkhold/ui/hud) laid out on a
// headless runtime with a fresh profile, an in-memory store, the game's texts
// and an audio manager whose sound id N plays the clip "hud_test_se_N", so a
// test can tell which sounds the HUD made. No game controller and no stage:
// the HUD's own behaviour is the point. Shared by the HUD, heart, tutorial
// and pickup tests.
//
// Below the fixture: the player's taps on the HUD (a slot, a dialog's
// answer) and on whatever else shows a target, through the real input
// routing; the main-scene and pickup fixtures play with them too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameComponents.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Reflect.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "murk_b/AudioManager.h"
#include "murk_b/SoundId.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/misc/BookData.h"
#include "murk_b/misc/SystemLang.h"

namespace hud_test {

using namespace Quenmark::Murkhold;

inline std::string SoundClip(int sound_id) {
    return "hud_test_se_" + std::to_string(sound_id);
}

class HudTest : public ::testing::Test {
protected:
    // Every sound id the game names has a clip.
    static constexpr int kSoundCount = SoundId::MAX_ID + 1;

    void SetUp() override {
        engine::Log::SetEcho(false);
        if (!engine::ComponentRegistry::Instance().Find("UIController"))
            RegisterGameComponents(engine::ComponentRegistry::Instance());
        engine::Prefs::Install(engine::MakeMemoryStore());
        UserProfile::Instance() = UserProfile();
        SystemLang::Instance().LoadText("murkhold");
        MakeAudioManager();
        hud = engine::Instantiate(engine::Template::Load("murkhold/ui/hud"));
        ASSERT_NE(hud, nullptr);
        ui = hud->GetComponent<UIController>();
        ASSERT_NE(ui, nullptr);
        rt.Step();
        Audio().Clear();
    }
    void TearDown() override { UserProfile::Instance() = UserProfile(); }

    void MakeAudioManager() {
        engine::SceneObject* audio = engine::SceneObject::Create("AudioManager");
        audio->AddComponent<engine::AudioSource>();
        auto* manager = audio->AddComponent<AudioManager>();
        manager->acAudio.assign(kSoundCount, nullptr);
        for (int id = 1; id < kSoundCount; ++id) {
            engine::AudioClip clip;
            clip.name = SoundClip(id);
            clip.length = 0.2f;
            manager->acAudio[id] = engine::AudioClip::Register(clip);
        }
    }

    // The sounds started since the last Clear, as sound ids (-1 for any other clip).
    static std::vector<int> Sounds() {
        std::vector<int> out;
        for (const std::string& clip : Audio().PlayedClips()) {
            int id = -1;
            for (int i = 1; i < kSoundCount; ++i)
                if (clip == SoundClip(i)) id = i;
            out.push_back(id);
        }
        return out;
    }
    static engine::RecordingAudioBackend& Audio() { return *engine::AudioSystem::Current().recording(); }

    // The tap target that calls `method` (on a button of the canvas), or a
    // target with no component when there is none to tap now.
    static engine::TapTargetInfo TargetOf(const std::string& method) {
        for (const engine::TapTargetInfo& t : engine::Input::TapTargets())
            if (t.method == method) return t;
        return {};
    }
    // Taps the target of `method` through the real routing; false when
    // nothing calls it now or something covers it.
    static bool Tap(const std::string& method) {
        engine::TapTargetInfo t = TargetOf(method);
        return t.component && engine::Input::TapOn(t);
    }

    // A point of the HUD canvas (reference units, origin bottom left) on the screen.
    engine::Vec2 ScreenPoint(float x, float y) const {
        return hud->GetComponent<engine::Canvas>()->CanvasToScreen(engine::Vec2{x, y});
    }
    // What a tap at a point of the HUD canvas would reach.
    engine::SceneObject* HitAt(float x, float y) const {
        return engine::Input::Probe(ScreenPoint(x, y)).hit.get();
    }

    // Snapshots as the game controller takes them: one per step.
    void TakeSnapshots(int n) {
        for (int i = 0; i < n; ++i) {
            ++Status().step_count;
            Profile().QuickSave();
        }
    }

    static UserProfile& Profile() { return UserProfile::Instance(); }
    static UserStatus& Status() { return UserProfile::Instance().user_status; }
    static bool Open(const char* tag) { return engine::FindWithTag(tag) != nullptr; }

    engine::Runtime rt;
    engine::SceneObject* hud = nullptr;
    UIController* ui = nullptr;
};

// ---- The player's taps ---------------------------------------------------------

// Whether `object` is `root` or lies under it.
inline bool IsUnder(const engine::SceneObject* object, const engine::SceneObject* root) {
    for (const engine::SceneObject* o = object; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// The targets bound to `method` that the player could tap now (covered ones
// included), only those under `root` when one is given.
inline std::vector<engine::TapTargetInfo> TargetsFor(const std::string& method,
                                                     const engine::SceneObject* root = nullptr) {
    std::vector<engine::TapTargetInfo> out;
    for (engine::TapTargetInfo& t : engine::Input::TapTargets())
        if (t.method == method && (!root || IsUnder(t.object.get(), root))) out.push_back(std::move(t));
    return out;
}

// What the player can tap now, one target a line, for failure messages.
inline std::string TappableNow() {
    std::string list;
    for (const engine::TapTargetInfo& t : engine::Input::TapTargets()) {
        if (t.covered) continue;
        list += "\n    " + (t.method.empty() ? std::string("(no handler)") : t.method);
        if (t.arg.index() != 0) list += "(" + engine::ToString(t.arg) + ")";
        list += " at " + t.path;
    }
    return list.empty() ? " nothing" : list;
}

// Taps the one target of `found` nothing covers, at its middle through the
// real routing, as a player does. A test failure naming `what` (and what can
// be tapped instead) when none or several are open to a tap, or when the tap
// reaches something else.
inline bool TapSingle(const std::string& what, const std::vector<engine::TapTargetInfo>& found) {
    std::vector<const engine::TapTargetInfo*> open;
    for (const engine::TapTargetInfo& t : found)
        if (!t.covered) open.push_back(&t);
    if (open.empty() && !found.empty()) {
        ADD_FAILURE() << what << " is covered at " << found[0].path;
        return false;
    }
    if (open.size() != 1) {
        ADD_FAILURE() << (open.empty() ? "no" : std::to_string(open.size())) << " visible target for " << what
                      << "; what can be tapped now:" << TappableNow();
        return false;
    }
    if (engine::Input::TapOn(*open[0])) return true;
    ADD_FAILURE() << "the tap on " << what << " at " << open[0]->path << " reached something else";
    return false;
}

// Taps "yes", "no" or "ok" in the open dialog.
inline bool AnswerDialog(const std::string& word) {
    const char* method = word == "yes"  ? "OnClickYes"
                         : word == "no" ? "OnClickNo"
                         : word == "ok" ? "OnClickOK"
                                        : "";
    if (!*method) {
        ADD_FAILURE() << "no dialog answer '" << word << "' (yes, no or ok)";
        return false;
    }
    std::vector<engine::TapTargetInfo> found;
    for (engine::TapTargetInfo& t : TargetsFor(method))
        if (t.ui) found.push_back(std::move(t));
    return TapSingle(word + " of the open dialog", found);
}

// Selects the slot that holds the item by a tap on the slot's toggle, as a
// player does; nothing to tap when it is selected already.
inline bool SelectSlotOf(int item_id) {
    InventoryController* inventory = InventoryController::Instance.get();
    if (!inventory) {
        ADD_FAILURE() << "no inventory";
        return false;
    }
    int slot = -1;
    for (int i = 0; i < InventoryController::MAX_SLOT_COUNT; ++i)
        if (inventory->slot_item[i] == item_id) slot = i;
    if (slot < 0) {
        ADD_FAILURE() << "item " << item_id << " is in no slot";
        return false;
    }
    if (inventory->selected_slot_id == slot) return true;
    std::vector<engine::TapTargetInfo> found;
    for (engine::TapTargetInfo& t : engine::Input::TapTargets())
        if (t.kind == engine::TapTargetInfo::Kind::Toggle &&
            IsUnder(t.object.get(), inventory->goItemSlots[slot].get()))
            found.push_back(std::move(t));
    if (!TapSingle("slot " + std::to_string(slot + 1), found)) return false;
    if (inventory->selected_slot_id == slot) return true;
    ADD_FAILURE() << "slot " << slot + 1 << " was tapped but slot " << inventory->selected_slot_id + 1
                  << " is selected";
    return false;
}

}  // namespace hud_test
