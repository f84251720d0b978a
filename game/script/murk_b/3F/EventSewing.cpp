/*
 * Finishes the suturing that GirlBuzzsaw::RepairBody starts: one event sounds the stitch, the last
 * one settles which figure is left.
 */
#include "murk_b/3F/EventSewing.h"

#include "murk_b/3F/GirlBuzzsaw.h"
#include "murk_b/Girl.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void EventSewing::Event_Sewing() {
    PlaySound(SoundId::SEWING);
}

void EventSewing::Event_Finished() {
    const UserStatus& status = Progress();
    if (status.buzzsaw_released && !status.girl_dead[Girl::RSON]) {
        Show(goGiri_bind, false);
        Show(goGiri_free, true);
        return;
    }
    // Still tied, or dead, she stays on the table. girl_rson_repair was set when the suture was
    // used, so a living one now gets the sutured picture, and a dead one keeps a dead picture.
    if (GirlBuzzsaw* figure = GirlBuzzsaw::Of(goGiri_bind)) {
        figure->SplashBloodStop();
        figure->SetBodySprite();
    }
}

void EventSewing::Reflect(engine::Binder& b) {
    b.field("goGiri_bind", &EventSewing::goGiri_bind);
    b.field("goGiri_free", &EventSewing::goGiri_free);
    b.method("Event_Sewing", &EventSewing::Event_Sewing);
    b.method("Event_Finished", &EventSewing::Event_Finished);
}

}  // namespace Quenmark::Murkhold
