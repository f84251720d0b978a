/*
 * Retitles the game-over screen and opens the extra library as soon as the scene starts, then
 * swaps the intact chain for the broken one, with its sound, three seconds later. The unlock does
 * not wait for the delayed call, which is dropped if the scene goes first.
 */
#include "murk_b/epilogue/EpBreakSeal.h"

#include "engine/Reflect.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserProfile.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

namespace {
constexpr int TITLE_SEAL_BROKEN = 3;
}

void EpBreakSeal::Start() {
    SetGameOverTitle(TITLE_SEAL_BROKEN);
    UserProfile::Instance().SetExLibrary(true);
    After(*this, 3.0f, [this] {
        PlaySound(SoundId::SEAL_BREAK);
        Show(goChain[0], false);
        Show(goChain[1], true);
    });
}

void EpBreakSeal::Validate(engine::BindContext& ctx) {
    RequireObject(ctx, *this, "goChain[0]", goChain[0]);
    RequireObject(ctx, *this, "goChain[1]", goChain[1]);
}

void EpBreakSeal::Reflect(engine::Binder& b) {
    b.field("srMessage", &EpBreakSeal::srMessage);
    b.field("goChain", &EpBreakSeal::goChain);
}

}  // namespace Quenmark::Murkhold
