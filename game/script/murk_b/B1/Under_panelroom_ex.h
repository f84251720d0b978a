#pragma once
// The underground panel room: two sockets for the telepod markers. A marker
// set in a socket adds its number (1 or 3) to that side's dial reading of
// the yard telepod.
#include <array>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Under_panelroom_ex : public StageObject {
public:
    // The markers in the left and the right socket (pickups): [0] marker 1,
    // [1] marker 3.
    std::array<engine::Ref<engine::SceneObject>, 2> goMarker_L;
    std::array<engine::Ref<engine::SceneObject>, 2> goMarker_R;

    void OnClickMarkerTarget_L();
    void OnClickMarkerTarget_R();

    void Start() override;
    static void Reflect(engine::Binder& b);

private:
    using Markers = std::array<engine::Ref<engine::SceneObject>, 2>;
    static void ShowMarker(const Markers& markers, int value, bool is_right);
    static void SetMarker(const Markers& markers, int& additional, bool is_right);
};

}  // namespace Quenmark::Murkhold
