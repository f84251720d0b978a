// A careless player on the real game: from a fixed seed it taps whatever can
// be tapped, taps blank screen, presses the back key, waits, picks and drops
// inventory slots, takes the quick load when it is offered, quits through the
// back-key question and launches again on the same store. After every action
// the game must still hold together: one stage, no window twice, a sane
// progress record, no unexplained error line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "GameBoot.h"
#include "StageTemplateManager.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "murk_b/Config.h"
#include "murk_b/GameController.h"
#include "murk_b/Item.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UserProfile.h"

namespace {

using namespace Quenmark::Murkhold;

constexpr const char* kWindowTags[] = {"confirm", "exitinfo", "menuinfo", "library", "tutorial"};
constexpr const char* kStatusKeys[] = {"user_status_0", "user_status_1", "user_status_2"};
// A faded change lasts a few frames; one that does not end is stuck.
constexpr int kLongestFade = 120;

// What one seeded run did, for the summary line and the checks at its end.
struct Tally {
    int actions = 0;
    int frames = 0;
    int launches = 0;
    int quits = 0;
    int main_scenes = 0;                 // main-scene starts (new game, Continue, quick load)
    int quick_loads = 0;                 // quick-load questions answered yes
    int stage_changes = 0;               // stages met, counted when the current id changes
    int missed_taps = 0;                 // uncovered targets a tap did not reach
    std::map<std::string, int> methods;  // handlers tapped
};

class Monkey : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Platform::ResetForTests();
        UserProfile::Instance() = UserProfile();
        std::string pattern = (std::filesystem::temp_directory_path() / "murkhold-monkey-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        data_dir = pattern;
    }
    void TearDown() override {
        rt.reset();
        engine::Prefs::Install(nullptr);  // closes the store before its folder goes
        std::error_code ec;
        std::filesystem::remove_all(data_dir, ec);
        UserProfile::Instance() = UserProfile();
        engine::Platform::ResetForTests();
    }

    // A launch of the game on the store in data_dir, as a new process would
    // make it: a new runtime, a fresh profile, no quit request.
    void Launch(uint64_t seed) {
        rt.reset();
        engine::Platform::ClearQuitRequest();
        UserProfile::Instance() = UserProfile();
        rt = std::make_unique<engine::Runtime>();
        BootOptions boot;
        boot.data_dir = data_dir;
        boot.lang = "en";
        boot.seed = seed;
        boot.has_seed = true;
        GameBoot::Start(boot);
        ++tally.launches;
        fade_frames = 0;
    }

    void Frame() {
        rt->Step();
        ++tally.frames;
    }

    static bool MainSceneUp() {
        return engine::SceneManager::ActiveSceneIndex() == Config::MAIN_SCENE_ID && GameController::Instance;
    }
    static bool AnyStatusKeyMissing() {
        for (const char* key : kStatusKeys)
            if (!engine::Prefs::Store().HasKey(key)) return true;
        return false;
    }

    // The checks after every action; false (with the failures reported) when
    // the run should stop.
    bool CheckInvariants(const std::string& what) {
        SCOPED_TRACE("after " + what + " (action " + std::to_string(tally.actions) + ", frame " +
                     std::to_string(tally.frames) + ")");

        // A scene load lays the scene out at the end of a frame; the
        // controller creates the stage when it starts, early in the next one.
        GameController* controller = GameController::Instance.get();
        // (A handle reads null once its controller is gone, also when the new
        // one lands at the same address.)
        if (controller && seen_controller.get() != controller) {
            ++tally.main_scenes;
            laid_out_frame = tally.frames;
        }
        seen_controller = GameController::Instance;
        const bool just_laid_out = controller && tally.frames <= laid_out_frame;
        if (MainSceneUp() && !just_laid_out) {
            GameController& game = *controller;
            if (game.is_scene_transition) {
                ++fade_frames;
                EXPECT_LE(fade_frames, kLongestFade) << "a faded stage change never ends";
            } else {
                fade_frames = 0;
                EXPECT_EQ(engine::FindGameObjectsWithTag("stage").size(), 1u) << "stages in the scene";
            }
        } else {
            fade_frames = 0;
        }

        for (const char* tag : kWindowTags)
            EXPECT_LE(engine::FindGameObjectsWithTag(tag).size(), 1u) << "windows tagged " << tag;

        const UserStatus& status = UserProfile::Instance().user_status;
        EXPECT_GE(status.step_count, 0);
        // The quit question's yes on a game of no steps drops the live record
        // for the stored one just before the process ends: the record then
        // matches neither the stage nor the slots on screen.
        if (MainSceneUp() && !just_laid_out && StageTemplateManager::Instance &&
            !engine::Platform::QuitRequested()) {
            EXPECT_NE(StageTemplateManager::Instance->GetStageTemplate(status.current_stage_id), nullptr)
                << "current_stage_id " << status.current_stage_id << " has no template";
            if (status.current_stage_id != last_stage_id) {
                ++tally.stage_changes;
                last_stage_id = status.current_stage_id;
            }
        }
        for (int slot = 0; slot < static_cast<int>(status.set_slot_items.size()); ++slot) {
            EXPECT_GE(status.set_slot_items[slot], 0) << "slot " << slot;
            EXPECT_LT(status.set_slot_items[slot], Item::MAX_ITEM) << "slot " << slot;
        }
        if (InventoryController* inventory = InventoryController::Instance.get();
            inventory && MainSceneUp() && !just_laid_out && !engine::Platform::QuitRequested()) {
            EXPECT_EQ(engine::FindGameObjectsWithTag("ui").size(), 1u) << "HUDs in the scene";
            const int selected = inventory->GetSelectItemID();
            EXPECT_GE(selected, 0);
            EXPECT_LT(selected, Item::MAX_ITEM);
            EXPECT_GE(inventory->selected_slot_id, -1);
            EXPECT_LT(inventory->selected_slot_id, InventoryController::MAX_SLOT_COUNT);
            // The slots and the record agree: a held item is in exactly one
            // slot and has status 1.
            for (int id = 1; id < Item::MAX_ITEM; ++id) {
                int in_slots = 0;
                for (int held : inventory->slot_item) in_slots += held == id ? 1 : 0;
                EXPECT_LE(in_slots, 1) << "item " << id << " in two slots";
                EXPECT_EQ(in_slots == 1, status.item_status[id] == 1)
                    << "item " << id << ": status " << status.item_status[id] << ", in a slot " << in_slots;
            }
        }
        for (int id = 0; id < Item::MAX_ITEM; ++id) {
            EXPECT_GE(status.item_status[id], 0) << "item " << id;
            EXPECT_LE(status.item_status[id], 2) << "item " << id;
        }

        CheckLog();
        return !HasFailure();
    }

    // Error lines logged since the last look. The one kind a careless player
    // causes legitimately: a save key the store does not hold yet (a slot
    // never saved, no game quit yet) reads as an empty text, which decodes
    // to a new record with this line, when the title reads the store or a
    // quit on a game of no steps falls back to the stored one.
    void CheckLog() {
        const bool missing = AnyStatusKeyMissing();
        const std::vector<engine::LogLine>& lines = log->Lines();
        for (; log_seen < lines.size(); ++log_seen) {
            const engine::LogLine& line = lines[log_seen];
            if (!line.error) continue;
            const bool fresh_store =
                line.text == "ERROR: the stream is empty" && (missing || keys_missing_before);
            if (!fresh_store) unexpected_errors.push_back(line.text);
        }
        keys_missing_before = missing;
    }

    // One random action of a careless player.
    std::string Act(std::mt19937& rng) {
        auto roll = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        std::vector<engine::TapTargetInfo> targets;
        for (engine::TapTargetInfo& t : engine::Input::TapTargets())
            if (!t.covered) targets.push_back(std::move(t));
        const bool on_title = engine::SceneManager::ActiveSceneIndex() == 0;

        // The quick load, and its question's yes, are taken when offered.
        for (const engine::TapTargetInfo& t : targets) {
            const bool quick = t.method == "OnButtonStep";
            const bool quick_yes =
                t.method == "OnClickYes" && engine::FindWithTag("confirm") && last_method == "OnButtonStep";
            if ((quick || quick_yes) && roll(3) == 0) {
                if (quick_yes) ++tally.quick_loads;
                return TapTarget(t);
            }
        }

        const int r = roll(100);
        // The back key quits from the title at once: pressed there less often,
        // so the runs get into the game.
        if (r < (on_title ? 2 : back_percent)) {
            engine::Input::QueueKey(engine::Key::Escape);
            // Sometimes with a tap in the same frame.
            if (roll(4) == 0 && !targets.empty())
                engine::Input::TapOn(targets[roll(static_cast<int>(targets.size()))]);
            Frame();
            last_method = "<back>";
            return "back key";
        }
        if (r < 18) {
            const float x = static_cast<float>(roll(engine::Platform::ScreenWidth()));
            const float y = static_cast<float>(roll(engine::Platform::ScreenHeight()));
            engine::Input::QueueTap({x, y});
            Frame();
            last_method = "<screen>";
            std::ostringstream out;
            out << "tap at (" << x << ", " << y << ")";
            return out.str();
        }
        if (r < 24 && InventoryController::Instance) {
            const int slot = roll(UserStatus::ITEM_SLOT_COUNT);
            const bool enable = roll(3) != 0;
            InventoryController::Instance->SelectItem(slot, enable);
            Frame();
            return (enable ? "select slot " : "deselect slot ") + std::to_string(slot);
        }
        if (r < 88 && !targets.empty()) {
            // Half the taps go to the stage itself, so the runs walk about
            // instead of only toggling the HUD's buttons.
            std::vector<const engine::TapTargetInfo*> world;
            for (const engine::TapTargetInfo& t : targets)
                if (!t.ui) world.push_back(&t);
            const bool twice = roll(8) == 0;
            if (!world.empty() && roll(2) == 0)
                return TapTarget(*world[roll(static_cast<int>(world.size()))], twice);
            return TapTarget(targets[roll(static_cast<int>(targets.size()))], twice);
        }
        const int frames = roll(121);
        for (int i = 0; i < frames; ++i) Frame();
        return "wait " + std::to_string(frames) + " frames";
    }

    // A tap on the target; now and then a double tap, both in the same
    // frame, as an impatient finger makes it.
    std::string TapTarget(const engine::TapTargetInfo& t, bool twice = false) {
        const std::string what = (twice ? "double tap " : "tap ") + t.method + " on " + t.path;
        if (!engine::Input::TapOn(t)) ++tally.missed_taps;
        if (twice) engine::Input::TapOn(t);
        ++tally.methods[t.method];
        last_method = t.method;
        Frame();
        return what;
    }

    // One seeded run of about `frame_budget` frames.
    void Play(uint64_t seed, int frame_budget, int back_key_percent) {
        back_percent = back_key_percent;
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(static_cast<uint32_t>(seed));
        log = std::make_unique<engine::Log::Capture>();
        keys_missing_before = AnyStatusKeyMissing();
        Launch(seed);
        while (tally.frames < frame_budget) {
            const std::string what = Act(rng);
            ++tally.actions;
            if (!CheckInvariants(what)) break;
            if (engine::Platform::QuitRequested()) {
                ++tally.quits;
                Launch(seed + static_cast<uint64_t>(tally.quits));
                if (!CheckInvariants("relaunch")) break;
            }
        }
        rt.reset();
        CheckLog();
        for (const std::string& line : unexpected_errors) ADD_FAILURE() << "unexpected error line: " << line;

        std::ostringstream summary;
        summary << "seed " << seed << ": " << tally.actions << " actions, " << tally.frames << " frames, "
                << tally.launches << " launches, " << tally.quits << " quits, " << tally.main_scenes
                << " main-scene starts, " << tally.quick_loads << " quick loads, " << tally.stage_changes
                << " stages met, " << tally.missed_taps << " missed taps; handlers:";
        for (const auto& [method, count] : tally.methods) summary << " " << method << "=" << count;
        std::cout << summary.str() << "\n";
        // An uncovered target is one a tap at its centre reaches.
        EXPECT_EQ(tally.missed_taps, 0);
        EXPECT_GE(tally.main_scenes, 1) << "the run never got into the game";
    }

    std::filesystem::path data_dir;
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::Log::Capture> log;
    size_t log_seen = 0;
    bool keys_missing_before = true;
    std::vector<std::string> unexpected_errors;
    std::string last_method;
    int back_percent = 8;  // chance of the back key per action in the game scene
    int last_stage_id = -1;
    int fade_frames = 0;
    engine::Ref<GameController> seen_controller;
    int laid_out_frame = -1;
    Tally tally;
};

// Each case is one seed on a store of its own, about 17,000 frames in all.
// The careless players press the back key often (and quit and relaunch
// often); the wanderers rarely, so they walk far enough in one sitting for
// the quick load to be offered.
TEST_F(Monkey, CarelessPlaySeed1) {
    Play(1, 3000, 8);
}
TEST_F(Monkey, CarelessPlaySeed7) {
    Play(7, 3000, 8);
}
TEST_F(Monkey, CarelessPlaySeed42) {
    Play(42, 3000, 8);
}
TEST_F(Monkey, WandererSeed1234) {
    Play(1234, 4000, 1);
}
TEST_F(Monkey, WandererSeed90001) {
    Play(90001, 4000, 1);
}

}  // namespace
