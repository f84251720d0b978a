#pragma once
// Credits roll F, at the end of the snow: it leads on to the satellite on a
// clock of its own, black exactly when the scroll ends, whatever happens to
// the scroll.
#include "murk_b/epilogue/CreditRoll.h"

namespace Quenmark::Murkhold {

class CreditF_Controller : public CreditRoll {
public:
    CreditF_Controller() : CreditRoll(530, 38.0f) {}
    static void Reflect(engine::Binder& b) { CreditRoll::Reflect(b); }

protected:
    void OnRollStart() override;
};

}  // namespace Quenmark::Murkhold
