#pragma once
// Credits roll E, after Omiyo's gun: ending E a moment after its end.
#include "murk_b/epilogue/CreditRoll.h"

namespace Quenmark::Murkhold {

class CreditE_Controller : public CreditRoll {
public:
    CreditE_Controller() : CreditRoll(520, 25.0f) {}
    static void Reflect(engine::Binder& b) { CreditRoll::Reflect(b); }

protected:
    void OnScrollEnd() override;
};

}  // namespace Quenmark::Murkhold
