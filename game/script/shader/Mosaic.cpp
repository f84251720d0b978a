/*
 * Hands the block size to the shader as _Size.
 */
#include "shader/Mosaic.h"

void Mosaic::UpdateMaterial() {
    m_Material->SetFloat("_Size", size);
}

void Mosaic::Reflect(engine::Binder& b) {
    b.field("size", &Mosaic::size);
}
