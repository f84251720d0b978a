#pragma once
// Sounds for the animation events of stage objects: doors, the capsule lift
// and its levers, the teacher's laugh, the telepod shaft. Each plays one sound
// id through the audio manager; AnySound(n) plays any id the clip names.
#include "engine/Component.h"

namespace Quenmark::Murkhold {

class AudioEvent : public engine::Component {
public:
    void WoodDoor_open();
    void WoodDoor_lock();
    void Capsule_ev();
    void Capsule_ev_lever();
    void zombie_capsule_lever();
    void sensei_laughing();
    void sensei_laughing_x3();
    void telepod_shaft();
    void AnySound(int nClip);

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
