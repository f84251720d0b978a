/*
 * Taking the bomb has GirlBuzzsaw extract it, lowers the girl's hp and destroys the pickup, while
 * Validate reports a goGirl without that component.
 */
#include "murk_b/Item/ItemSmallBomb.h"

#include "murk_b/3F/GirlBuzzsaw.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void ItemSmallBomb::OnAcquire() {
    if (GirlBuzzsaw* rson = GirlBuzzsaw::Of(goGirl)) rson->ExtractBomb();
    PlaySound(SoundId::BOMB_PULLED_OUT);
    // Pulling the bomb out of her opened body leaves Rson one step to live.
    UserStatus& status = Progress();
    // An hp of 3 drops to 1; at 0 it stays 0 and no groan plays, so she is not revived.
    if (status.girl_rson_hp >= 1) {
        status.girl_rson_hp = 1;
        PlaySound(SoundId::RSON_GROAN);
    }
    Remove();
}

void ItemSmallBomb::Validate(engine::BindContext& ctx) {
    ItemController::Validate(ctx);
    // An unset goGirl passes the check.
    if (!goGirl || GirlBuzzsaw::Of(goGirl)) return;
    engine::Value at;
    at.where = ctx.Self().Path() + ": goGirl";
    ctx.Error(at, "'" + goGirl->name + "' has no GirlBuzzsaw");
}

void ItemSmallBomb::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
    b.field("goGirl", &ItemSmallBomb::goGirl);
}

}  // namespace Quenmark::Murkhold
