/*
 * Hands speed and power to the shader; no wave phase is kept here.
 */
#include "shader/RippleT.h"

void RippleT::UpdateMaterial() {
    m_Material->SetFloat("_Speed", speed);
    m_Material->SetFloat("_Power", power);
}

void RippleT::Reflect(engine::Binder& b) {
    b.field("speed", &RippleT::speed);
    b.field("power", &RippleT::power);
}
