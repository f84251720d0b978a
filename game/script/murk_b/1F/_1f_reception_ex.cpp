/*
 * Rebuilds the fallen chandelier and the way up from flags that the gallery sets, and picks the
 * phone's answer from the telepod dials. Nothing here changes progress: Start and OnClickPhone
 * read it and switch objects, the arrow or an animator trigger to match.
 */
#include "murk_b/1F/_1f_reception_ex.h"

#include "engine/Animator.h"
#include "murk_b/ArrowController.h"
#include "murk_b/Config.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void _1f_reception_ex::Start() {
    const UserStatus& status = Progress();
    if (status.chandelier_fall) {
        Show(goChandelier_fall, true);
        // Until the white box is taken or set into one of the sockets, it
        // lies where it fell.
        const bool in_a_socket = status.bathroom_lightbox == Config::LIGHTBOX_WHITE ||
                                 status.bedroom_lightbox == Config::LIGHTBOX_WHITE ||
                                 status.westtower_lightbox == Config::LIGHTBOX_WHITE;
        if (!status.IsAcquisitionItem(Item::LIGHTBOX_WHITE) && !in_a_socket) Show(goLightBox_White, true);
    }
    if (status.set_rope_ladder_2f)
        if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Up(true);
}

// The phone connects after the telepod dials, each with its extra marker.
void _1f_reception_ex::OnClickPhone() {
    const UserStatus& status = Progress();
    // Marker and indicator are summed for each side, so 1 + 1 and 0 + 2 both count as 2.
    const int left = status.telepod_additional_l + status.telepod_indicator_l;
    const int right = status.telepod_additional_r + status.telepod_indicator_r;
    const char* answer = "call";
    // Left 2 with right 4 gives "conn". Left 3 with right 7 gives "mugen" until Cson is rescued;
    // after that, like the remaining pairs, it gives "call".
    if (left == 2 && right == 4)
        answer = "conn";
    else if (left == 3 && right == 7 && !status.girl_rescued[Girl::CSON])
        answer = "mugen";
    if (engine::Animator* phone = animPhone.get()) phone->SetTrigger(answer);
}

void _1f_reception_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goLightBox_White", &_1f_reception_ex::goLightBox_White);
    b.field("goChandelier_fall", &_1f_reception_ex::goChandelier_fall);
    b.field("animPhone", &_1f_reception_ex::animPhone);
    b.method("OnClickPhone", &_1f_reception_ex::OnClickPhone);
}

}  // namespace Quenmark::Murkhold
