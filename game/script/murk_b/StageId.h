#pragma once
// Stage ids: the index of a stage in the stage-template table
// (StageTemplateManager::pfObject). Scripts name a stage only through these.
// The ids the game's scripts depend on are fixed; the rest of the world map
// is content of the stage templates and grows here as stages are built.

namespace Quenmark::Murkhold {

class StageId {
public:
    // No stage: an arrow with this destination leads nowhere.
    static constexpr int NONE = 0;

    // Elevator halls, first to fourth floor.
    static constexpr int EV_1F = 1;
    static constexpr int EV_2F = 5;
    static constexpr int EV_3F = 17;
    static constexpr int EV_4F = 26;

    static constexpr int EXTRA_LIBRARY = 7;
    static constexpr int EXTRA_LIBRARY_RETURN = 10;
    static constexpr int BATHROOM = 12;
    static constexpr int WEST_TOWER_3F = 20;
    static constexpr int BEDROOM = 25;
    // The fourth floor's wooden doors open onto these.
    static constexpr int OUTSIDE_4F_RIGHT = 27;  // _4f_outside_r_ex, J. Blair on the wall
    static constexpr int SCREWBOX_ROOM = 30;

    // The rooftop. A new game begins on ROOFTOP_START; its gray door opens
    // onto ROOFTOP_KITCHEN, whose own gray door leads back.
    static constexpr int ROOFTOP_START = 32;       // Rooftop_3_ex
    static constexpr int ROOFTOP_CAPSULE = 33;     // Rooftop_1_ex, the capsule lift's upper end
    static constexpr int ROOFTOP_ALTERNATOR = 34;  // RoofTop_4_ex
    static constexpr int ROOFTOP_KITCHEN = 35;     // Rooftop_2_ex, behind the starting rooftop's door
    static constexpr int ROOFTOP_EDGE = 36;        // Rooftop_5_ex, where the rope ladder is hooked

    static constexpr int YARD_TELEPOD = 55;
    // Where the telepods send the player.
    static constexpr int TELEPOD_BLAIR = 61;
    static constexpr int TELEPOD_MUGEN = 73;

    // Length of the stage-template table: the scripts use ids up to 90.
    static constexpr int STAGE_COUNT = 91;
};

}  // namespace Quenmark::Murkhold
