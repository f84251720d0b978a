#pragma once
// The dinner battle (ending F): after the teacher's entrance and Omiyo's
// provocation the two trade blows by themselves while Omiyo's sword charges.
// Each full charge puts Omiyo in her special pose for half a second: a tap on
// the special button then sends her through the teacher, and three such hits
// defeat her. A tap outside the window throws the charge away. The credits
// roll over the fight and move the game on; the battle never ends by itself.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class DinnerBattle : public engine::Component {
public:
    static constexpr int PHASE_INTRO = 0;
    static constexpr int PHASE_FIGHT = 1;    // trading blows, charging
    static constexpr int PHASE_WINDOW = 2;   // the special pose: a tap now hits
    static constexpr int PHASE_SPECIAL = 3;  // the special strike plays

    static constexpr float INIT_SENSEI_X = -40;
    static constexpr float INIT_OMIYO_X = 40;
    static constexpr float WAZA_CHARGE_TIME = 7;
    // How long the special pose waits for the tap.
    static constexpr float WAZA_WINDOW = 0.5f;

    engine::Ref<engine::SceneObject> goOmiyo;   // BattleOmiyoBody and a trigger collider; hidden at first
    engine::Ref<engine::SceneObject> goSensei;  // hidden at first
    engine::Ref<engine::SceneObject> goSenseiEnter;
    engine::Ref<engine::SceneObject> goOmiyoProvoke;
    engine::Ref<engine::SceneObject> goMosaic;       // over the provocation for a second
    engine::Ref<engine::SceneObject> goSword;        // thrown to Omiyo
    engine::Ref<engine::SceneObject> goSwordZanzou;  // its after-image in a strike
    engine::Ref<engine::SceneObject> goCredit;
    engine::Ref<engine::SceneObject> goFade;
    engine::Ref<engine::ParticleSystem> psSwordPower;    // the charge glowing on the sword
    engine::Ref<engine::ParticleSystem> psPowerDiscard;  // the charge thrown away

    int phase = PHASE_INTRO;
    float time_to_waza = WAZA_CHARGE_TIME;
    float turn_omiyo = 0;        // seconds to the next exchange of blows
    float waza_cancel_wait = 0;  // game time the special pose began
    int sensei_hp = 3;

    // The special-attack button.
    void OnClickSpecial();

    void Start() override;
    void Update() override;
    // The tweens and calls still pending die with the scene.
    void OnDisable() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    void start_battle();
    void Exchange();
    void Strike();
    void Return();
};

}  // namespace Quenmark::Murkhold
