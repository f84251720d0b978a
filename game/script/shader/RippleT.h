#pragma once
// Makes the world ripple: bands of rows swing sideways by up to `power`
// canvas reference pixels on a wave whose phase runs at `speed` radians per
// second.
#include "shader/CustomImageEffect.h"

class RippleT : public CustomImageEffect {
public:
    float speed = 2.0f;
    float power = 10.0f;

    std::string ShaderName() const override { return "ImageEffect/RippleT"; }
    static void Reflect(engine::Binder& b);

protected:
    void UpdateMaterial() override;
};
