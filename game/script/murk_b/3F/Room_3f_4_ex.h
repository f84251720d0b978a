#pragma once
// The bedroom, behind the corridor's right door: a bed with its mattress,
// some underwear, and a light-box socket like the bathroom's.
#include "engine/Reflect.h"
#include "murk_b/StageObject.h"
#include "murk_b/common/LightSocket.h"

namespace Quenmark::Murkhold {

class Room_3f_4_ex : public StageObject {
public:
    // The light boxes in the socket: [0] white, [1] red (pickups).
    LightSocket::Boxes goLightBoxs;

    void OnClickLightSocket();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
