#pragma once
// Credits roll D, over Kako on the bridge: it fades to black and leads on to
// the last moon.
#include "murk_b/epilogue/CreditRoll.h"

namespace Quenmark::Murkhold {

class CreditD_Controller : public CreditRoll {
public:
    CreditD_Controller() : CreditRoll(520, 21.0f) {}
    static void Reflect(engine::Binder& b) { CreditRoll::Reflect(b); }

protected:
    void OnScrollEnd() override;
};

}  // namespace Quenmark::Murkhold
