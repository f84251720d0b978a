#pragma once
// What the running game shows now, read the way a player would see it: the
// stage up, the HUD, the open dialogs and windows, the hearts, the game-over
// screen and the tap targets. The runner's commands, its `expect` paths and
// its state dump all read the game through here, so they agree.
#include <string>
#include <vector>

#include "ScriptParser.h"
#include "StageWay.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {
class UIController;
}

namespace murkhold_app {

class GameView {
public:
    static constexpr int kTitleScene = 0;

    // The root of the stage laid out now (tagged "stage"), null between stages.
    static engine::SceneObject* StageRoot();
    // The HUD, null outside the main scene.
    static Quenmark::Murkhold::UIController* Hud();
    static int CurrentStage();
    static bool IsUnder(const engine::SceneObject* object, const engine::SceneObject* root);

    // The components of type T that are active in the scene.
    template <class T>
    static std::vector<T*> ActiveComponents() {
        std::vector<T*> out;
        for (engine::Component* c : engine::AllComponentsInScene())
            if (auto* t = dynamic_cast<T*>(c); t && t->isActiveAndEnabled() && !t->IsDestroying())
                out.push_back(t);
        return out;
    }

    // The open dialogs of the HUD: the yes/no question, the notice, the
    // pick-up and the rescue questions.
    static std::vector<engine::SceneObject*> OpenDialogs();
    // The text of the front-most open dialog, "" when none is open.
    static std::string OpenDialogText();
    // The open windows by tag, then the open dialogs by kind and "gameover".
    static std::vector<std::string> OpenWindows();
    static bool GameOverShown();
    // The ending type the game-over screen shows; 0 when it is not shown.
    static int EndedType();
    // "captive", "rescued", "dead" or "void" as the HUD shows the girl's
    // heart; "" when the HUD shows none.
    static std::string HeartState(int girl_id);

    // The ways out of the stage up that work now: its arrows shown and
    // switched on, its doors shown and not covered.
    static std::vector<StageWay> OpenWays();

    // The targets bound to the handler; the uncovered ones first.
    static std::vector<engine::TapTargetInfo> TargetsFor(const HandlerRef& handler);
    // Whether the target's object is called `name`, or its path ends with
    // it ("DialL", "Dials/DialL" for Yard_telepod_ex/Dials/DialL).
    static bool NamedBy(const engine::TapTargetInfo& target, const std::string& name);
    // "OnClickDial(2) at Stage/Dial -> 35 [covered]", for messages.
    static std::string DescribeTarget(const engine::TapTargetInfo& target);
};

}  // namespace murkhold_app
