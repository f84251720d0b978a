#pragma once
// Omiyo's gun (ending E): red Omiyo glides down off her hook, catches the gun
// that flies to her and walks through the scene firing; every rescued girl
// but Kako dies, the last one seen running away. The credits roll over it.
#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/Girl.h"

namespace Quenmark::Murkhold {

class UserStatus;

class EpilogueOmiyoGun : public engine::Component {
public:
    engine::Ref<engine::SceneObject> goOmiyo;       // the figure that moves; holds the three below
    engine::Ref<engine::SceneObject> goOmiyo_Walk;  // animated: "off" when she stops to aim
    engine::Ref<engine::SceneObject> goOmiyo_Glide;
    engine::Ref<engine::SceneObject> goOmiyo_Gun;
    engine::Ref<engine::SceneObject> goOmiyo_Gun_FLyby;  // the gun flying in
    engine::Ref<engine::SceneObject> goEmptyHook;        // the hook she glided down on, left behind
    engine::Ref<engine::SceneObject> goBase;
    std::array<engine::Ref<engine::SceneObject>, 2> goGunEfx;  // muzzle flashes
    engine::Ref<engine::SceneObject> goCredit;                 // the credits roll
    std::array<engine::Ref<engine::SceneObject>, Girl::MAX_GIRL_COUNT>
        goGirlEscape;  // a fleeing figure per girl

    // The girl seen running away: the highest rescued girl id from the
    // teacher (7) down to Rson (1); 0 when none of them is rescued.
    static int EscapingGirl(const UserStatus& status);

    void Start() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    void Land();
    void Aim();
    void Fire();
};

}  // namespace Quenmark::Murkhold
