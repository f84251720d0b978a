#pragma once
// J. Blair clinging to the fourth floor's right wall: a physics collider
// that the thrown cocklebur strikes. Hit, she lets go, and her falling
// figure takes her place.
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class JackClining : public engine::Component {
public:
    // Her figure as she falls (animated), shown in her place once hit.
    engine::Ref<engine::SceneObject> goJack_fall;

    // The burr strikes her.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // Events of her clinging animation; nothing hangs on them.
    void jack_falling() {}
    void jack_clining() {}

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
