/*
 * Starts the music, uncovers the scene over two seconds and shows the credits object at 5.5 s,
 * which leaves 3.5 s of clear view in between. The cover keeps the colour its template gives it,
 * since only its alpha is driven here.
 */
#include "murk_b/epilogue/EpSnowEnd.h"

#include "engine/Reflect.h"
#include "murk_b/MusicId.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

void EpSnowEnd::Start() {
    PlayMusic(MusicId::SNOW_END);
    Show(goFade, true);
    FadeSprite(goFade, 0, 2.0f);
    After(*this, 5.5f, [this] { Show(goCredit, true); });
}

void EpSnowEnd::Validate(engine::BindContext& ctx) {
    RequireSprite(ctx, *this, "goFade", goFade);
    RequireObject(ctx, *this, "goCredit", goCredit);
}

void EpSnowEnd::Reflect(engine::Binder& b) {
    b.field("goFade", &EpSnowEnd::goFade);
    b.field("goBase", &EpSnowEnd::goBase);
    b.field("goCredit", &EpSnowEnd::goCredit);
    b.field("psSnow", &EpSnowEnd::psSnow);
}

}  // namespace Quenmark::Murkhold
