#pragma once
// On the bear at the terminal: the sounds and the film of its animations
// (the mouth opening on the hair, the film pushed out into it, the touch
// that stands it up, the mouth closing once the film is taken).
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class KumaController : public engine::Component {
public:
    // The pickup of the film in the bear's mouth.
    engine::Ref<engine::SceneObject> goItemFilm;

    // Animation events.
    void OnMouthOpen();
    void OnMouthOpened();
    void OnTouch();
    void OnSpitoutFilm();
    void OnMouthClose();

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
