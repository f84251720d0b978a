#pragma once
// The gate blow-up (ending G): the main gate shows this scene when the player
// walks out of the hall with Rson, rescued the clean way, and two more girls.
// The others drop from the gate one by one and are gone; Rson floats down,
// swells, shines and bursts, and the blood rains.
#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/Girl.h"
#include "murk_b/UI/UIController.h"

namespace Quenmark::Murkhold {

class GateBlowup : public engine::Component {
public:
    static constexpr int FIGURE_COUNT = 5;
    // The falling figures: [0] Yagami, [1] the teacher, [2] Kako, [3]
    // Agatsuma, [4] J. Blair.
    static constexpr int FIGURE_GIRL[FIGURE_COUNT] = {Girl::YAGAMI, Girl::SENSEI, Girl::KAKO, Girl::AGATSUMA,
                                                      Girl::JBLAIR};

    engine::Ref<engine::SceneObject> goBase;  // the whole scene: it shakes
    std::array<engine::Ref<engine::SceneObject>, FIGURE_COUNT> goGirls;
    engine::Ref<engine::SceneObject> goRson;  // animated: "stop" when she stops falling
    engine::Ref<engine::SceneObject> goRson_shining;
    engine::Ref<engine::SceneObject> goRson_burst;
    engine::Ref<engine::SceneObject> goBloodRain;
    std::array<engine::Ref<engine::SceneObject>, 2> goLump;     // [0] before the burst, [1] after
    std::array<engine::Ref<engine::SceneObject>, 2> goTreePot;  // blown aside
    engine::Ref<engine::SceneObject> goScorchMark;
    std::array<engine::Ref<engine::SceneObject>, FIGURE_COUNT> goSandSmokeL;  // per figure
    std::array<engine::Ref<engine::SceneObject>, FIGURE_COUNT> goSandSmokeR;

    // The sand smoke of figure nGirl (an index into goGirls).
    void ShowSandSmoke(int nGirl);

    void Awake() override;
    void Start() override;
    // The blood rain's loop stops with the scene.
    void OnDisable() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    void DropFigure(int figure, float duration, float delay, int sound_id);
    void RsonStops();
    void Burst();

    engine::Ref<UIController> scUI;
};

}  // namespace Quenmark::Murkhold
