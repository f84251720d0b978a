#pragma once
// The heart of C.SON: once she has grown up human her rescued look shows the
// grown-up face, tinted at once and then settling to teal.
#include "murk_b/UI/GirlHeartController.h"

namespace Quenmark::Murkhold {

class GirlHeartCsonController : public GirlHeartController {
public:
    engine::SpriteRef spHuman;  // the grown-up face

    void SetRescue() override;

    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
