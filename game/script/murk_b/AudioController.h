#pragma once
// Lets scene data play a sound or a music piece from a tap binding, without a
// script of its own: "PlaySound(21)" on a button or tap target.
#include "engine/Component.h"

namespace Quenmark::Murkhold {

class AudioController : public engine::Component {
public:
    void PlaySound(int nClip);
    void PlayMusic(int nClip);

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
