#pragma once
// One of the two doors at the end of the endless corridor. Seven right
// choices in a row lead through to the landfill; a wrong one starts the
// count again, and the corridor gives no sign of it. Every choice is a step.
#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "murk_b/Config.h"

namespace engine {
class SpriteRenderer;
}

namespace Quenmark::Murkhold {

class MugenDoor : public engine::Component {
public:
    // The corridor entered again after each choice, and where seven right
    // choices lead.
    static constexpr int STAGE_ID_CORRIDOR = 70;
    static constexpr int STAGE_ID_LANDFILL = 71;
    static constexpr float FADE_OUT_TIME = 0.5f;
    // The right door for each choice, by mugen_door_index: true is the
    // right-hand door.
    static constexpr std::array<bool, Config::MAX_MUGEN_DOOR> MUGEN_DOOR_CORRECT = {false, false, true, true,
                                                                                    true,  false, true};

    // The corridor's fade sprite.
    engine::Ref<engine::SpriteRenderer> srFade;
    // False once this door was the wrong choice; a fresh door (with each
    // corridor) starts true.
    bool root_correct = true;

    // Tap on the door: 0 the left one, 1 the right one.
    void OnClickDoor(int is_right);
    // Judges the choice against the sequence.
    void SelectDoor(int is_right);
    // Animation event at the end of the opening.
    void EventOpened();

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
