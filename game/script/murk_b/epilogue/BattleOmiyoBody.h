#pragma once
// Omiyo's fighting figure in the dinner battle: her trigger collider meeting
// the teacher's plays the blow (a clash of swords, or the special hit's
// damage), at most one per tenth of a second; and the catch of the sword
// thrown to her is heard.
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class BattleOmiyoBody : public engine::Component {
public:
    // Contacts closer together than this after an accepted one are ignored.
    static constexpr float HIT_INTERVAL = 0.1f;

    engine::Ref<engine::SceneObject> goBase;       // the scene: a blow shakes it
    engine::Ref<engine::SceneObject> goSensei;     // animated: "damage"
    engine::Ref<engine::ParticleSystem> psHibana;  // sparks of a clash
    float previous_hit_time = 0;
    // The next contact is the special hit (set by the battle's button).
    bool is_special = false;

    // Animation event of Omiyo's catch.
    void EventCatchSword();

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
