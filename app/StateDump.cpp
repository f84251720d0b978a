/*
 * Renders the running game in two forms, Json as one object for programs and Text as indented
 * lines for a reader. Both query the view, the user profile, the inventory and the input layer
 * afresh on each call and store nothing. They differ in the tap targets they show: Json lists
 * covered ones and toggles too, with a flag for covered, while Text leaves both out. Parts of the
 * game that may be absent, such as the inventory, are tested before use and their section is then
 * dropped.
 */
#include "StateDump.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "GameView.h"
#include "ScriptParser.h"
#include "engine/SceneManager.h"
#include "murk_b/Girl.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UserProfile.h"

namespace murkhold_app {

namespace {

using namespace Quenmark::Murkhold;
using engine::TapTargetInfo;

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    // Read as unsigned, because UTF-8 bytes from 0x80 up would be negative in a signed char, fall
    // below 0x20 and be escaped one by one.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

void TargetJson(std::ostringstream& s, const TapTargetInfo& t, const engine::SceneObject* stage) {
    s << "{\"handler\":" << JsonString(t.method);
    if (t.arg.index() != 0) s << ",\"arg\":" << JsonString(engine::ToString(t.arg));
    // The stage test comes first, so a target under the stage's root counts as "stage" even when
    // its ui flag is set. With no stage root, the flag alone decides.
    s << ",\"kind\":" << JsonString(engine::ToString(t.kind)) << ",\"on\":"
      << JsonString(stage && GameView::IsUnder(t.object.get(), stage) ? "stage"
                    : t.ui                                            ? "ui"
                                                                      : "world")
      << ",\"path\":" << JsonString(t.path);
    if (t.leads_to > 0) s << ",\"leads_to\":" << t.leads_to;
    s << ",\"covered\":" << (t.covered ? "true" : "false") << "}";
}

// "== Stage 32 ==   steps 0   slots 1:ROPE_LADDER* 2:- ..." and the hearts.
void StageHeader(std::ostringstream& s) {
    s << "== Stage " << GameView::CurrentStage() << " ==   steps "
      << UserProfile::Instance().user_status.step_count;
    if (InventoryController* inventory = InventoryController::Instance.get()) {
        s << "   slots";
        for (int i = 0; i < InventoryController::MAX_SLOT_COUNT; ++i) {
            // Slots count from 0 inside and from 1 on screen; item 0 is an empty slot and prints
            // as "-". The star marks the selected one.
            const int item = inventory->slot_item[i];
            s << " " << (i + 1) << ":" << (item ? ItemConstantName(item) : "-")
              << (inventory->selected_slot_id == i ? "*" : "");
        }
    }
    s << "\n   hearts";
    for (int g = 0; g < Girl::MAX_GIRL_COUNT; ++g) s << " " << g << ":" << GameView::HeartState(g);
    s << "\n";
}

}  // namespace

std::string StateDump::Json() {
    std::ostringstream s;
    UserProfile& profile = UserProfile::Instance();
    s << "{\"scene\":" << engine::SceneManager::ActiveSceneIndex()
      << ",\"stage\":" << GameView::CurrentStage() << ",\"step_count\":" << profile.user_status.step_count;
    // Without an inventory the keys "slots" and "selected" are absent, not empty, so a reader has
    // to test for them. The same holds for "hearts" without a HUD.
    if (InventoryController* inventory = InventoryController::Instance.get()) {
        s << ",\"slots\":[";
        for (int i = 0; i < InventoryController::MAX_SLOT_COUNT; ++i)
            s << (i ? "," : "") << inventory->slot_item[i];
        // Shifted by one to match the numbering of the text form: inner slot 0 is reported as 1.
        s << "],\"selected\":" << inventory->selected_slot_id + 1;
    }
    s << ",\"quicksaves\":" << profile.list_quick_status.size();
    s << ",\"windows\":[";
    bool first = true;
    for (const std::string& w : GameView::OpenWindows()) {
        s << (first ? "" : ",") << JsonString(w);
        first = false;
    }
    s << "],\"dialog\":" << JsonString(GameView::OpenDialogText()) << ",\"ended\":" << GameView::EndedType();
    if (GameView::Hud()) {
        s << ",\"hearts\":[";
        for (int g = 0; g < Girl::MAX_GIRL_COUNT; ++g)
            s << (g ? "," : "") << JsonString(GameView::HeartState(g));
        s << "]";
    }
    const engine::SceneObject* stage = GameView::StageRoot();
    s << ",\"targets\":[";
    first = true;
    for (const TapTargetInfo& t : engine::Input::TapTargets()) {
        if (!first) s << ",";
        TargetJson(s, t, stage);
        first = false;
    }
    // The status goes in unquoted, as nested JSON and not as a string.
    s << "],\"status\":" << profile.user_status.ToJson() << "}";
    return s.str();
}

std::string StateDump::Text() {
    std::ostringstream s;
    if (engine::SceneManager::ActiveSceneIndex() == GameView::kTitleScene)
        s << "== Title ==   (new-game or continue)\n";
    else
        StageHeader(s);
    const auto windows = GameView::OpenWindows();
    if (!windows.empty()) {
        s << "   open:";
        for (const std::string& w : windows) s << " " << w;
        s << "\n";
    }
    const std::string dialog = GameView::OpenDialogText();
    if (!dialog.empty()) {
        // As the dialog shows it: line by line.
        s << "   dialog:\n";
        // The bound is <= so that a text ending in a line break still shows its last, empty line.
        // For "Hi\nyou" the passes start at 0 and 3; the second finds no break, is cut to the size
        // 6, and sets `from` to 7, which ends the loop.
        for (size_t from = 0; from <= dialog.size();) {
            const size_t end = std::min(dialog.find('\n', from), dialog.size());
            s << "     " << dialog.substr(from, end - from) << "\n";
            from = end + 1;
        }
    }
    const engine::SceneObject* stage = GameView::StageRoot();
    // Two buffers let one pass over the targets sort them into stage and screen while each group
    // keeps the input layer's order.
    std::string stage_lines, ui_lines;
    for (const TapTargetInfo& t : engine::Input::TapTargets()) {
        // The slot toggles are the slots above: `select N` taps them.
        if (t.covered || t.kind == TapTargetInfo::Kind::Toggle) continue;
        std::string line = "     " + (t.method.empty() ? std::string("(no handler)") : t.method);
        if (t.arg.index() != 0) line += "(" + engine::ToString(t.arg) + ")";
        if (t.leads_to > 0) line += "  -> " + std::to_string(t.leads_to);
        // The object may be null, and then the line goes without a name.
        if (t.object) line += "   [" + t.object->name + "]";
        line += "\n";
        (stage && GameView::IsUnder(t.object.get(), stage) ? stage_lines : ui_lines) += line;
    }
    if (!stage_lines.empty()) s << "   stage:\n" << stage_lines;
    if (!ui_lines.empty()) s << "   screen:\n" << ui_lines;
    return s.str();
}

}  // namespace murkhold_app
