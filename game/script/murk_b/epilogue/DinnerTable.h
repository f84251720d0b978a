#pragma once
// The dinner table (ending F, after Tanaka): the teacher serves the table in
// five entrances, each leaving a plate (the last one moves the chair), then
// Kako comes in, looks the table over and walks off; the screen fades to the
// dinner battle.
#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class DinnerTable : public engine::Component {
public:
    static constexpr int ENTRANCES = 5;

    engine::Ref<engine::SceneObject> goFade;
    engine::Ref<engine::SceneObject> goKako;  // animated: "check", "walk", "turn"
    // The teacher's five entrances; [0] to [3] each carry a child "plate".
    std::array<engine::Ref<engine::SceneObject>, ENTRANCES> goSensei;
    engine::Ref<engine::SceneObject> goChair;

    void Awake() override;
    void Start() override;
    // The five entrances and Kako's walk, by delayed calls 2 s apart.
    void DoAnimation();
    // The tweens and calls still pending die with the scene.
    void OnDisable() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    void Serve(int entrance);
    void KakoChecks();
    void KakoLeaves();
};

}  // namespace Quenmark::Murkhold
