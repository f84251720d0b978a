/*
 * Keeps one telepod dial's face in step with its reading in the player's progress record. Start
 * shows the stored reading, and a tap advances it and shows the new one. Both go through Reading,
 * which picks the left or right field by nLR, so the component holds no copy of its own.
 */
#include "murk_b/common/TelepodIndicator.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Value.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void TelepodIndicator::Start() {
    const int reading = Reading();
    ShowReading(reading);
    // A dial still at 0 gets no trigger here.
    if (reading > 0) SetTrigger(&gameObject(), "init");
}

void TelepodIndicator::OnClickTelepodWay() {
    PlaySound(SoundId::TELEPOD_DIAL);
    SetTrigger(&gameObject(), "on");
    int& reading = Reading();
    // Writes straight into the progress record through the reference: 3 becomes 4, and 4 becomes 5
    // % 5 = 0.
    reading = (reading + 1) % READING_COUNT;
    ShowReading(reading);
}

// Returns a reference, not a value, so that OnClickTelepodWay can store through it. An nLR that is
// neither constant falls to the left dial.
int& TelepodIndicator::Reading() const {
    UserStatus& status = Progress();
    return nLR == DIAL_RIGHT ? status.telepod_indicator_r : status.telepod_indicator_l;
}

// A reading outside the dial's faces (a damaged record) leaves the face as it is.
void TelepodIndicator::ShowReading(int reading) {
    engine::SpriteRenderer* face = srIndicator.get();
    if (!face || reading < 0 || reading >= static_cast<int>(spIndicators.size())) return;
    face->sprite = spIndicators[reading];
}

void TelepodIndicator::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().Path() + ": TelepodIndicator";
    if (nLR != DIAL_LEFT && nLR != DIAL_RIGHT)
        ctx.Error(at, "nLR " + std::to_string(nLR) + " is neither dial (0 left, 1 right)");
    if (spIndicators.size() != READING_COUNT)
        ctx.Error(at, "spIndicators holds " + std::to_string(spIndicators.size()) +
                          " faces, not one for each reading 0 to 4");
}

void TelepodIndicator::Reflect(engine::Binder& b) {
    b.field("spIndicators", &TelepodIndicator::spIndicators);
    b.field("srIndicator", &TelepodIndicator::srIndicator);
    b.field("nLR", &TelepodIndicator::nLR);
    b.method("OnClickTelepodWay", &TelepodIndicator::OnClickTelepodWay);
}

}  // namespace Quenmark::Murkhold
