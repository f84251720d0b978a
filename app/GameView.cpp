/*
 * Answers what the game shows at this moment by looking at the scene, the tap targets and the user
 * profile anew on each call, with nothing kept between calls. The stage and the HUD are found by
 * tag, dialogs by the type of their components, and parent links then tell which targets belong to
 * which dialog or stage. Tap targets settle what a tap can reach: they choose the front-most
 * dialog and decide which arrows and doors count as ways out. A missing stage or HUD gives an
 * empty result, not an error.
 */
#include "GameView.h"

#include <algorithm>

#include "ConfirmEvent.h"
#include "NoticeInfo.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "murk_b/ArrowController.h"
#include "murk_b/UI/ArticlePage.h"
#include "murk_b/UI/GameEndController.h"
#include "murk_b/UI/GirlHeartController.h"
#include "murk_b/UI/GirlInfoController.h"
#include "murk_b/UI/ItemInfoController.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"

namespace murkhold_app {

namespace {

using namespace Quenmark::Murkhold;

using engine::TapTargetInfo;

// OpenWays indexes its arrays with the same number as this one, so the order left, right, up, down
// has to stay the same in all of them.
const char* const kDirections[4] = {"left", "right", "up", "down"};

// A dialog is known by its component type alone. A new kind of dialog has to be added here before
// OpenDialogs and OpenDialogText can see it; OpenWindows keeps a list of its own.
engine::SceneObject* DialogObject(engine::Component* c) {
    if (dynamic_cast<ConfirmEvent*>(c) || dynamic_cast<NoticeInfo*>(c) ||
        dynamic_cast<ItemInfoController*>(c) || dynamic_cast<GirlInfoController*>(c) ||
        dynamic_cast<ArticlePage*>(c))
        return &c->gameObject();
    return nullptr;
}

// The ending type the game-over screen shows, as the HUD set it when it
// showed the screen.
int EndingOnScreen() {
    UIController* hud = GameView::Hud();
    GameEndController* end =
        hud && hud->goGameOver ? hud->goGameOver->GetComponent<GameEndController>() : nullptr;
    // -1 means that no controller could be asked, which keeps it apart from the 0 EndedType gives
    // when the screen is not shown.
    return end ? end->nEpilogueType : -1;
}

}  // namespace

engine::SceneObject* GameView::StageRoot() {
    return engine::FindWithTag("stage");
}

UIController* GameView::Hud() {
    engine::SceneObject* ui = engine::FindWithTag("ui");
    return ui ? ui->GetComponent<UIController>() : nullptr;
}

int GameView::CurrentStage() {
    return UserProfile::Instance().user_status.current_stage_id;
}

// Climbs the parent links from the object itself, so an object counts as under itself. A null
// object or a null root gives false.
bool GameView::IsUnder(const engine::SceneObject* object, const engine::SceneObject* root) {
    for (const engine::SceneObject* o = object; o; o = o->parent())
        if (o == root) return true;
    return false;
}

std::vector<engine::SceneObject*> GameView::OpenDialogs() {
    std::vector<engine::SceneObject*> out;
    for (engine::Component* c : engine::AllComponentsInScene()) {
        // Both the component and its object are asked whether they are being destroyed, so a
        // dialog on its way out no longer counts as open.
        if (!c->isActiveAndEnabled() || c->IsDestroying() || c->gameObject().IsDestroying()) continue;
        if (engine::SceneObject* o = DialogObject(c)) out.push_back(o);
    }
    return out;
}

std::string GameView::OpenDialogText() {
    const auto dialogs = OpenDialogs();
    if (dialogs.empty()) return "";
    // The front-most dialog: the one whose answer a tap reaches; else the newest.
    engine::SceneObject* front = dialogs.back();
    // The first uncovered target lying under a dialog decides, so the order of TapTargets matters
    // here. If no dialog has such a target, `front` keeps its starting value.
    for (const engine::TapTargetInfo& t : engine::Input::TapTargets()) {
        if (t.covered) continue;
        auto d = std::find_if(dialogs.begin(), dialogs.end(),
                              [&](engine::SceneObject* o) { return IsUnder(t.object.get(), o); });
        if (d != dialogs.end()) {
            front = *d;
            break;
        }
    }
    // A dialog without a Text gives "" as well, so an empty answer alone does not prove that no
    // dialog is open.
    engine::Text* text = front->GetComponentInChildren<engine::Text>();
    return text ? text->text : "";
}

std::vector<std::string> GameView::OpenWindows() {
    std::vector<std::string> out;
    for (const char* tag :
         {UIController::TAG_TUTORIAL, UIController::TAG_MENU_INFO, UIController::TAG_LIBRARY,
          UIController::TAG_CONFIRM, UIController::TAG_EXIT_INFO}) {
        // Each check adds at most one name, however many windows of that kind are open, and the
        // names come in this fixed order whatever was opened first.
        if (engine::SceneObject* o = engine::FindWithTag(tag); o && !o->IsDestroying()) out.push_back(tag);
    }
    if (!ActiveComponents<ArticlePage>().empty()) out.push_back("article");
    if (!ActiveComponents<NoticeInfo>().empty()) out.push_back("notice");
    if (!ActiveComponents<ItemInfoController>().empty()) out.push_back("iteminfo");
    if (!ActiveComponents<GirlInfoController>().empty()) out.push_back("girlinfo");
    if (GameOverShown()) out.push_back("gameover");
    return out;
}

bool GameView::GameOverShown() {
    UIController* hud = Hud();
    // The HUD can hold the screen's object while it is hidden, so having the object is not enough:
    // it must be active too.
    return hud && hud->goGameOver && hud->goGameOver->activeInHierarchy();
}

int GameView::EndedType() {
    return GameOverShown() ? EndingOnScreen() : 0;
}

std::string GameView::HeartState(int girl_id) {
    UIController* hud = Hud();
    GirlHeartController* heart = hud ? hud->GetGirlHeartController(girl_id) : nullptr;
    if (!heart) return "";
    // The order of the tests decides when several hold: a heart with its face switched off is
    // "void" even if its dead mark is active.
    if (heart->imgFace && !heart->imgFace->enabled()) return "void";
    if (heart->goDead && heart->goDead->activeSelf()) return "dead";
    // The sprite tells a rescue only when the rescued and the captive pictures differ. Where both
    // are the same sprite, the answer stays "captive".
    if (heart->imgFace && heart->spRescued && heart->imgFace->sprite == heart->spRescued &&
        heart->spRescued != heart->spDetain)
        return "rescued";
    return "captive";
}

std::vector<engine::TapTargetInfo> GameView::TargetsFor(const HandlerRef& handler) {
    std::vector<engine::TapTargetInfo> out;
    for (engine::TapTargetInfo& t : engine::Input::TapTargets())
        if (handler.Matches(t.method, t.arg)) out.push_back(std::move(t));
    // Stable, so each group keeps the order of Input: covered A, uncovered B, covered C, uncovered
    // D become B, D, A, C.
    std::stable_partition(out.begin(), out.end(), [](const engine::TapTargetInfo& t) { return !t.covered; });
    return out;
}

bool GameView::NamedBy(const engine::TapTargetInfo& target, const std::string& name) {
    const std::string& path = target.path;
    // The length test must come first, since the subtractions below would wrap around for a name
    // longer than the path.
    if (name.empty() || path.size() < name.size()) return false;
    if (path.compare(path.size() - name.size(), name.size(), name) != 0) return false;
    // The match must start at a whole path part. In Stage/DialL the name DialL follows a '/', so
    // it matches; ialL follows the 'D' and does not.
    return path.size() == name.size() || path[path.size() - name.size() - 1] == '/';
}

std::string GameView::DescribeTarget(const engine::TapTargetInfo& t) {
    std::string s = t.method.empty() ? "(no handler)" : t.method;
    // The variant's first alternative stands for no argument, so nothing is printed in brackets
    // for it.
    if (t.arg.index() != 0) s += "(" + engine::ToString(t.arg) + ")";
    s += " at " + t.path;
    if (t.leads_to > 0) s += " -> " + std::to_string(t.leads_to);
    if (t.covered) s += " [covered]";
    return s;
}

std::vector<StageWay> GameView::OpenWays() {
    std::vector<StageWay> out;
    engine::SceneObject* stage = StageRoot();
    if (!stage) return out;
    // Taken once, so that arrows and doors are judged by the same set of targets.
    const auto targets = engine::Input::TapTargets();
    auto shown = [&](const std::string& method) {
        for (const TapTargetInfo& t : targets)
            if (!t.covered && t.method == method && IsUnder(t.object.get(), stage)) return true;
        return false;
    };
    if (ArrowController* arrows = stage->GetComponentInChildren<ArrowController>()) {
        const int dest[4] = {arrows->stage_id_left(), arrows->stage_id_right(), arrows->stage_id_up(),
                             arrows->stage_id_down()};
        const bool on[4] = {arrows->enable_button_left, arrows->enable_button_right, arrows->enable_button_up,
                            arrows->enable_button_down};
        for (int d = 0; d < 4; ++d) {
            // An arrow needs the common switch, its own switch, a destination above 0 and an
            // uncovered target in this stage. With destinations 12, 0, 7, 3, only up switched off
            // and all four shown, the result is left to 12 and down to 3.
            if (!arrows->enable_all || !on[d] || dest[d] <= 0 ||
                !shown(StageWay::ArrowHandler(kDirections[d])))
                continue;
            StageWay e;
            e.kind = StageWay::Kind::Arrow;
            e.direction = kDirections[d];
            e.to = dest[d];
            out.push_back(e);
        }
    }
    for (const TapTargetInfo& t : targets) {
        if (t.covered || t.kind != TapTargetInfo::Kind::TapTarget || !IsUnder(t.object.get(), stage))
            continue;
        const int to = StageWay::DestinationOf(t.method, t.arg, t.leads_to);
        // Arrow handlers are left to the loop above. Without this test an open arrow would be
        // listed a second time as a door, and a switched-off one could come back as a door.
        if (to <= 0 || !StageWay::ArrowDirectionOf(t.method).empty()) continue;
        StageWay e;
        e.kind = StageWay::Kind::Door;
        e.handler = HandlerRef{t.method, t.arg, t.arg.index() != 0};
        e.path = t.path;
        e.to = to;
        out.push_back(e);
    }
    return out;
}

}  // namespace murkhold_app
