/*
 * Reads the live values that script checks compare against, with one table row per path root and a
 * reader function behind it. The readers share a signature: on success they fill the value and
 * return true, and when the game cannot supply one they put the reason in the message and return
 * false. They ask the game's singletons and GameView at the moment of the call and keep nothing
 * between calls. The context brings what those cannot give: the stage index, the recorded sounds
 * and the log.
 */
#include "ExpectPathTable.h"

#include <algorithm>

#include "GameView.h"
#include "RecordFields.h"
#include "StageIndex.h"
#include "engine/Animator.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/SceneManager.h"
#include "misc/AdMob.h"
#include "misc/AppOpenAdManager.h"
#include "murk_b/AudioManager.h"
#include "murk_b/Girl.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UserProfile.h"

namespace murkhold_app {

namespace {

using namespace Quenmark::Murkhold;
using Shape = ExpectPath::Shape;

// Sets the kind together with the number, as a reader's result needs both; the remaining members
// keep their defaults.
ExpectValue IntValue(long long v) {
    ExpectValue out;
    out.kind = ExpectValue::Kind::Int;
    out.number = v;
    return out;
}

// Takes the string by value and moves it in, so a temporary is not copied again.
ExpectValue StringValue(std::string s) {
    ExpectValue out;
    out.kind = ExpectValue::Kind::String;
    out.text = std::move(s);
    return out;
}

// Serves both the status and the config row. The command is passed on whole, and RecordFields
// settles the value or the message.
bool ReadRecord(const PathContext&, const ScriptCommand& c, ExpectValue& out, std::string& message) {
    return RecordFields::Read(c, out, message);
}

// The stage's id; compared with a class name, its script class.
bool ReadStage(const PathContext& ctx, const ScriptCommand& c, ExpectValue& out, std::string& message) {
    // The right-hand side picks the form: `stage == 32` compares ids and needs no stage table,
    // while a name on the right goes on to the lookup below.
    if (c.value.kind != ExpectValue::Kind::String) {
        out = IntValue(GameView::CurrentStage());
        return true;
    }
    // The context's callable may be unset or may return null; both end in the same message.
    const StageIndex* stages = ctx.stages ? ctx.stages() : nullptr;
    if (!stages) {
        message = c.path + ": no stage table: the main scene is not up";
        return false;
    }
    const StageIndex::Stage* stage = stages->Find(GameView::CurrentStage());
    // An id missing from the index reads as an empty name and still counts as a successful read.
    out = StringValue(stage ? stage->script_class : "");
    return true;
}

bool ReadScene(const PathContext&, const ScriptCommand&, ExpectValue& out, std::string&) {
    out = IntValue(engine::SceneManager::ActiveSceneIndex());
    return true;
}

bool ReadQuicksaves(const PathContext&, const ScriptCommand&, ExpectValue& out, std::string&) {
    out = IntValue(static_cast<long long>(UserProfile::Instance().list_quick_status.size()));
    return true;
}

// Returns null with the message already written, so ReadSlots and ReadSelected can simply return
// false.
InventoryController* Inventory(const ScriptCommand& c, std::string& message) {
    InventoryController* inventory = InventoryController::Instance.get();
    if (!inventory) message = c.path + ": no inventory: the main scene is not up";
    return inventory;
}

bool ReadSlots(const PathContext&, const ScriptCommand& c, ExpectValue& out, std::string& message) {
    InventoryController* inventory = Inventory(c, message);
    if (!inventory) return false;
    // Must come before the element access below, which does no range check of its own.
    if (c.path_index >= InventoryController::MAX_SLOT_COUNT) {
        message = c.path + ": slots are indexed 0 to 3";
        return false;
    }
    // A negative index means the path was written without one, as plain `slots`, and falls through
    // to the whole list.
    if (c.path_index >= 0) {
        out = IntValue(inventory->slot_item[c.path_index]);
        return true;
    }
    // Starts from a fresh value so that nothing the caller left in it survives beside the list.
    out = ExpectValue{};
    out.kind = ExpectValue::Kind::List;
    out.list.assign(inventory->slot_item.begin(), inventory->slot_item.end());
    return true;
}

bool ReadSelected(const PathContext&, const ScriptCommand& c, ExpectValue& out, std::string& message) {
    InventoryController* inventory = Inventory(c, message);
    if (!inventory) return false;
    // The stored id counts from 0 with -1 for no selection, while scripts number slots as the HUD
    // does: 2 reads as 3, and -1 reads as 0.
    out = IntValue(inventory->selected_slot_id + 1);
    return true;
}

bool ReadDialog(const PathContext&, const ScriptCommand&, ExpectValue& out, std::string&) {
    out = StringValue(GameView::OpenDialogText());
    return true;
}

bool ReadWindows(const PathContext&, const ScriptCommand&, ExpectValue& out, std::string&) {
    std::string list;
    // The comma goes in front of every name but the first, and no open window gives an empty text.
    // Names stay in GameView's order, so a check on several windows depends on that order.
    for (const std::string& w : GameView::OpenWindows()) list += (list.empty() ? "" : ",") + w;
    out = StringValue(list);
    return true;
}

bool ReadEnded(const PathContext&, const ScriptCommand&, ExpectValue& out, std::string&) {
    out = IntValue(GameView::EndedType());
    return true;
}

// Fails with a message when the index is too high or the HUD has no heart for the girl, so a
// missing heart is not mistaken for a state.
bool ReadHeart(const PathContext&, const ScriptCommand& c, ExpectValue& out, std::string& message) {
    if (c.path_index >= Girl::MAX_GIRL_COUNT) {
        message = c.path + ": girls are numbered 0 to " + std::to_string(Girl::MAX_GIRL_COUNT - 1);
        return false;
    }
    const std::string state = GameView::HeartState(c.path_index);
    if (state.empty()) {
        message = c.path + ": the HUD shows no heart for girl " + std::to_string(c.path_index);
        return false;
    }
    out = StringValue(state);
    return true;
}

// Turns the sound id into its clip's name, then counts the recorded plays of that name from
// ctx.played_from on. Ids that share a clip name are therefore counted together.
bool ReadPlayed(const PathContext& ctx, const ScriptCommand& c, ExpectValue& out, std::string& message) {
    if (!ctx.audio) {
        message = c.path + ": no recording audio backend is installed";
        return false;
    }
    AudioManager* manager = AudioManager::Instance.get();
    if (!manager) {
        message = c.path + ": no audio manager: the main scene is not up";
        return false;
    }
    const int id = c.path_index;
    // The range tests come first because the last one indexes the list. Id 0 is refused even if
    // the list has an entry there.
    if (id <= 0 || id >= static_cast<int>(manager->acAudio.size()) || !manager->acAudio[id]) {
        message = c.path + ": the audio manager has no sound id " + std::to_string(id);
        return false;
    }
    const std::string& clip = manager->acAudio[id]->name;
    const auto& plays = ctx.audio->plays();
    long long n = 0;
    // With 5 plays recorded and played_from at 3, plays 3 and 4 are looked at; a start at or past
    // the end gives 0. Each match adds 1, the comparison's true.
    for (size_t i = std::min(ctx.played_from, plays.size()); i < plays.size(); ++i)
        n += plays[i].clip == clip;
    out = IntValue(n);
    return true;
}

bool ReadLog(const PathContext& ctx, const ScriptCommand& c, ExpectValue& out, std::string&) {
    // Without a log the count is 0 and the read succeeds, unlike `played`, which fails without its
    // backend.
    out = IntValue(ctx.log ? ctx.log->Count(c.path_arg) : 0);
    return true;
}

// The full-screen ad on the screen, as the game's ad classes know it.
bool ReadAd(const PathContext&, const ScriptCommand&, ExpectValue& out, std::string&) {
    // The interstitial is asked about first, so it is the one reported should both classes claim
    // to be showing.
    if (AdMob::Instance().IsShowingAd())
        out = StringValue("interstitial");
    else if (AppOpenAdManager::Instance().isShowingAd)
        out = StringValue("app_open");
    else
        out = StringValue("none");
    return true;
}

bool ReadTargets(const PathContext&, const ScriptCommand& c, ExpectValue& out, std::string&) {
    long long n = 0;
    // Covered targets are left out: three bound to the handler with one covered gives 2. No match
    // gives 0, not a failure.
    for (const engine::TapTargetInfo& t : GameView::TargetsFor(c.handler)) n += !t.covered;
    out = IntValue(n);
    return true;
}

// Walks from stage to object to animator, passing null along once a link is missing, so one test
// covers all three cases.
bool ReadAnim(const PathContext&, const ScriptCommand& c, ExpectValue& out, std::string& message) {
    engine::SceneObject* stage = GameView::StageRoot();
    engine::SceneObject* object = stage ? stage->Find(c.path_arg) : nullptr;
    auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
        // Names the first missing link. The stage is tested before the object because a missing
        // stage leaves the object null too.
        message = c.path + ": " +
                  (!stage    ? std::string("no stage is up")
                   : !object ? "the stage has no object " + c.path_arg
                             : c.path_arg + " has no animator");
        return false;
    }
    out = StringValue(animator->CurrentStateName());
    return true;
}

}  // namespace

// Rows name the readers directly, so a new path needs its reader defined above and a row here. The
// shape tells what may follow the root, such as an index, a handler or a text.
const std::vector<ExpectPath>& ExpectPathTable::All() {
    static const std::vector<ExpectPath> paths = {
        {"status", "status.FIELD[I]", "a member of the progress record, or one element of a list member",
         Shape::Field, ReadRecord, true, "status.item_status[1]"},
        {"config", "config.FIELD[I]", "a member of the settings record, or one element of a list member",
         Shape::Field, ReadRecord, true, "config.master_volume"},
        {"stage", "stage", "the stage id; compared with a name, the stage's script class", Shape::Plain,
         ReadStage, false, "stage"},
        {"scene", "scene", "the scene up: 0 the title, 1 the game", Shape::Plain, ReadScene, false, "scene"},
        {"slots", "slots[I]", "the item ids in the four slots, or slot I (0 to 3)", Shape::OptionalIndex,
         ReadSlots, false, "slots[0]"},
        {"selected", "selected", "the selected slot, 1 to 4; 0 for none", Shape::Plain, ReadSelected, false,
         "selected"},
        {"quicksaves", "quicksaves", "the quick-save snapshots taken", Shape::Plain, ReadQuicksaves, false,
         "quicksaves"},
        {"dialog", "dialog", "the text of the front-most open dialog; \"\" for none", Shape::Plain,
         ReadDialog, false, "dialog"},
        {"windows", "windows", "the open windows and dialogs, comma-separated (tutorial,notice)",
         Shape::Plain, ReadWindows, false, "windows"},
        {"ended", "ended", "the ending type the game-over screen shows; 0 when it is not shown", Shape::Plain,
         ReadEnded, false, "ended"},
        {"heart", "heart[GIRL]", "the girl's heart on the HUD: captive, rescued, dead or void", Shape::Index,
         ReadHeart, false, "heart[3]"},
        {"played", "played(SOUND_ID)",
         "plays of the sound since the previous run of `expect played` lines (or the launch)", Shape::SoundId,
         ReadPlayed, false, "played(14)"},
        {"log", "log(TEXT)", "the lines of the game's log holding TEXT", Shape::Text, ReadLog, false,
         "log(\"GameController - Start\")"},
        {"ad", "ad", "the full-screen ad on the screen: interstitial, app_open or none", Shape::Plain, ReadAd,
         false, "ad"},
        {"targets", "targets(HANDLER)", "the visible targets bound to the handler", Shape::Handler,
         ReadTargets, false, "targets(OnClickDial(2))"},
        {"anim", "anim(OBJECT)",
         "the state the animator of the stage's object plays (OBJECT a path from the stage's root): the pose "
         "a figure strikes",
         Shape::Text, ReadAnim, false, "anim(Base/Omiyo)"},
    };
    return paths;
}

// Expects the bare root: "slots" finds its row, but "slots[0]" matches none.
const ExpectPath* ExpectPathTable::Find(std::string_view root) {
    for (const ExpectPath& p : All())
        if (root == p.root) return &p;
    // Null stands for an unknown root, so test it before using the row.
    return nullptr;
}

}  // namespace murkhold_app
