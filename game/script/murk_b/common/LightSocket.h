#pragma once
// A light-box socket (the bathroom's, the bedroom's): it holds one light
// box, white or red, which then shows in it as a pickup; taking the box out
// again empties the socket (the light box's pickup does that). The stage
// scripts keep the socket's value in the progress record and these two
// steps in one place.
#include <array>

#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class LightSocket {
public:
    // The boxes in the socket: [0] the white one, [1] the red one.
    using Boxes = std::array<engine::Ref<engine::SceneObject>, 2>;

    // Shows the box the socket holds (Config::LIGHTBOX_WHITE or _RED).
    static void Layout(int socket, const Boxes& boxes);
    // A tap on the empty socket with a light box selected: the box goes in,
    // shows there, and the socket's value says which. Nothing while the
    // socket holds one, or with another item.
    static void Insert(int& socket, const Boxes& boxes);
};

}  // namespace Quenmark::Murkhold
