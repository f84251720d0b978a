#pragma once
// On the face that pushes out of the wall of the chapel's top-floor passage:
// its animation breaks the wall in three stages, each with its rubble and
// its sound. Nothing happens when it is created; the animation drives it.
#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class EventFaceAppear : public engine::Component {
public:
    std::array<engine::Ref<engine::SceneObject>, 3> goEfxRubble;

    // Animation events, in the order the wall breaks.
    void Appear_1st();
    void Appear_2nd();
    void Appear_3rd();

    static void Reflect(engine::Binder& b);

private:
    void Rubble(int stage, int sound_id);
};

}  // namespace Quenmark::Murkhold
