#pragma once
// The eight captive girls. A girl id indexes every per-girl array of the
// progress record (girl_dead, girl_rescued, girl_void) and the HUD's row of
// hearts.

namespace Quenmark::Murkhold {

class Girl {
public:
    static constexpr int KAKO = 0;
    static constexpr int RSON = 1;
    static constexpr int CSON = 2;
    static constexpr int AGATSUMA = 3;
    static constexpr int JBLAIR = 4;
    static constexpr int YAGAMI = 5;
    static constexpr int OMIYO = 6;
    static constexpr int SENSEI = 7;
    // Length of every per-girl array.
    static constexpr int MAX_GIRL_COUNT = 8;
};

}  // namespace Quenmark::Murkhold
