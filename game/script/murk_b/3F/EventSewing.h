#pragma once
// The events of the suture being sewn into Rson's cut: a stitch, and the
// end, when a freed Rson climbs off the table and a tied one is left
// sutured.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class EventSewing : public engine::Component {
public:
    // The tied figure (it carries GirlBuzzsaw) and the freed one.
    engine::Ref<engine::SceneObject> goGiri_bind;
    engine::Ref<engine::SceneObject> goGiri_free;

    void Event_Sewing();
    void Event_Finished();

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
