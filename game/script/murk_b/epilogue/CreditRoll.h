#pragma once
// A credits roll: the staff credits laid out in the template of its credits
// object (one of the parts murkhold/parts/credit_a ... credit_f), scrolling up
// the screen from the moment its scene first shows it. The six rolls
// (CreditA_Controller ... CreditF_Controller) differ in how far and how long
// they scroll, whether they start the credits music, and what they do when
// the scroll is over: record an ending or lead on to the next ending scene.
// A roll takes no taps and leaves input and saving as its scene left them.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class CreditRoll : public engine::Component {
public:
    // A full-screen fade inside the credits object, transparent at the start,
    // tall enough to cover the screen wherever the roll has got to.
    engine::Ref<engine::SceneObject> goFade;

    void Start() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

protected:
    // The world y the credits object scrolls to, linearly, in `scroll_time`.
    CreditRoll(float target_y, float scroll_time) : target_y_(target_y), scroll_time_(scroll_time) {}

    // When the roll starts, before it scrolls: the music, what to remember.
    virtual void OnRollStart() {}
    // When the scroll is over.
    virtual void OnScrollEnd() {}

    // Fades goFade to black in `seconds` (after `delay`), then changes at
    // once to the stage.
    void FadeToStage(float seconds, int stage_id, float delay = 0);

private:
    float target_y_;
    float scroll_time_;
};

}  // namespace Quenmark::Murkhold
