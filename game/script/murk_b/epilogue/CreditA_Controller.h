#pragma once
// Credits roll A, at the yard telepod when it malfunctions: starts the
// credits music; at its end, ending A is recorded when nobody is left whose
// face the broken telepod could show; otherwise the roll fades to the broken
// telepod's scene.
#include "murk_b/epilogue/CreditRoll.h"

namespace Quenmark::Murkhold {

class UserStatus;

class CreditA_Controller : public CreditRoll {
public:
    CreditA_Controller() : CreditRoll(520, 25.0f) {}

    // Whether the roll ends the game here: the teacher waits for Kako and
    // Kako is not rescued, or the teacher does not wait and nobody is.
    static bool EndsHere(const UserStatus& status);

    static void Reflect(engine::Binder& b) { CreditRoll::Reflect(b); }

protected:
    void OnRollStart() override;
    void OnScrollEnd() override;

private:
    // The progress record the roll found when it started.
    const UserStatus* status_ = nullptr;
};

}  // namespace Quenmark::Murkhold
