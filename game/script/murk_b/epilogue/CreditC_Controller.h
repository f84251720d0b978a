#pragma once
// Credits roll C, over the dinner battle: the longest roll, so the battle is
// fought under it; it leads on to Kako with Tanaka, and whatever the battle
// decided by then stands.
#include "murk_b/epilogue/CreditRoll.h"

namespace Quenmark::Murkhold {

class CreditC_Controller : public CreditRoll {
public:
    CreditC_Controller() : CreditRoll(580, 52.5f) {}
    static void Reflect(engine::Binder& b) { CreditRoll::Reflect(b); }

protected:
    void OnScrollEnd() override;
};

}  // namespace Quenmark::Murkhold
