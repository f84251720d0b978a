#pragma once
// On each girl's gliding figure on the chapel's rope: its glide animation
// plays the glide's sound as she pushes off, and when she has gone down, a
// girl who leaves the story with the glide has her heart turn to the gone
// look.
#include "engine/Component.h"
#include "engine/Reflect.h"

namespace Quenmark::Murkhold {

class EventGirlGlide : public engine::Component {
public:
    // The girl this figure is (Girl.h), set in the template.
    int girl_id = 0;

    // Animation events of the glide.
    void OnStartGlide();
    void OnEndGlide();

    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
