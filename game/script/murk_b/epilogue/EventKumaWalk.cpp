#include "murk_b/epilogue/EventKumaWalk.h"

#include "engine/Reflect.h"
#include "engine/SpriteRenderer.h"
#include "murk_b/SoundId.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

void EventKumaWalk::OnFootStep_1() {
    Step();
    PlaySound(SoundId::SNOW_FOOTSTEP);
}

void EventKumaWalk::OnFootStep_2() {
    Step();
}

// The trail grows while it is shorter than MAX_WIDTH, so its last step takes
// it just past: 22, 32, ... 202.
void EventKumaWalk::Step() {
    if (width < MAX_WIDTH) width += STEP_WIDTH;
    if (engine::SpriteRenderer* trail = SpriteOf(goFootstep)) trail->size = {width, trail->size.y};
}

void EventKumaWalk::Validate(engine::BindContext& ctx) {
    RequireSprite(ctx, *this, "goFootstep", goFootstep);
}

void EventKumaWalk::Reflect(engine::Binder& b) {
    b.field("goFootstep", &EventKumaWalk::goFootstep);
    b.field("width", &EventKumaWalk::width);
    b.method("OnFootStep_1", &EventKumaWalk::OnFootStep_1);
    b.method("OnFootStep_2", &EventKumaWalk::OnFootStep_2);
}

}  // namespace Quenmark::Murkhold
