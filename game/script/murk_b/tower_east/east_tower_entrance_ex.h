#pragma once
// The east tower's entrance, on the ground below the fourth floor's right
// wall. A mattress laid out here catches J. Blair when the cocklebur knocks
// her off the wall; she is rescued where she lies. The tower door opens
// with a tap.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class east_tower_entrance_ex : public StageObject {
public:
    // J. Blair lying on the mattress: the tap target of her rescue.
    engine::Ref<engine::SceneObject> goJack;
    // Her body, when the fall killed her.
    engine::Ref<engine::SceneObject> goJackBody;
    // The mattress with her on it, and without.
    engine::Ref<engine::SceneObject> goMattress_OnJack;
    engine::Ref<engine::SceneObject> goMattress_Empty;
    // The tower door, with an animator whose trigger "open" swings it open.
    engine::Ref<engine::SceneObject> goDoor;

    // Lays the mattress out on the ground.
    void OnClickGround();
    // Offers J. Blair's rescue.
    void OnClickGirl();
    // Opens the tower door; no key needed.
    void OnClickDoor();

    void Start() override;
    static void Reflect(engine::Binder& b);

private:
    void ShowWayUp();
};

}  // namespace Quenmark::Murkhold
