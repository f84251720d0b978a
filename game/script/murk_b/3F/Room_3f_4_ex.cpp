/*
 * Keeps the bedroom's light-box socket in step with bedroom_lightbox: Start lays it out and a
 * click inserts into it, both through LightSocket with the same boxes.
 */
#include "murk_b/3F/Room_3f_4_ex.h"

#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void Room_3f_4_ex::Start() {
    LightSocket::Layout(Progress().bedroom_lightbox, goLightBoxs);
}

void Room_3f_4_ex::OnClickLightSocket() {
    LightSocket::Insert(Progress().bedroom_lightbox, goLightBoxs);
}

void Room_3f_4_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goLightBoxs", &Room_3f_4_ex::goLightBoxs);
    b.method("OnClickLightSocket", &Room_3f_4_ex::OnClickLightSocket);
}

}  // namespace Quenmark::Murkhold
