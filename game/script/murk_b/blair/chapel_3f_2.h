#pragma once
// The top floor's chest room. The chest stays shut until the teacher waits
// for Kako on the rope's floor and Kako has been rescued; then it stands
// open, holding the women's hair unless Someone has been purified.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class UserStatus;

class chapel_3f_2 : public StageObject {
public:
    // The shut chest (the player taps it) and the open one.
    engine::Ref<engine::SceneObject> goChestClose;
    engine::Ref<engine::SceneObject> goChestOpen;
    // The pickup of the women's hair inside the open chest.
    engine::Ref<engine::SceneObject> goHair;

    static bool IsChestOpen(const UserStatus& status);

    // Tap on the chest.
    void OnClickChest();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
