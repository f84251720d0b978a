#pragma once
// Pixelates the world into square blocks of `size` canvas reference pixels.
#include "shader/CustomImageEffect.h"

class Mosaic : public CustomImageEffect {
public:
    float size = 24.0f;

    std::string ShaderName() const override { return "ImageEffect/Mosaic"; }
    static void Reflect(engine::Binder& b);

protected:
    void UpdateMaterial() override;
};
