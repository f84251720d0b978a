#pragma once
// Credits roll B, on the chapel's top floor after the girls glide down: the
// credits music a moment in, and ending B at its end.
#include "murk_b/epilogue/CreditRoll.h"

namespace Quenmark::Murkhold {

class CreditB_Controller : public CreditRoll {
public:
    CreditB_Controller() : CreditRoll(510, 24.0f) {}
    static void Reflect(engine::Binder& b) { CreditRoll::Reflect(b); }

protected:
    void OnRollStart() override;
    void OnScrollEnd() override;
};

}  // namespace Quenmark::Murkhold
