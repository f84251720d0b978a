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

    // The ending scenes, entered only from a sequence that is already
    // playing; they have no arrows.
    static constexpr int EP_BREAK_SEAL = 77;        // EpBreakSeal: the seal breaks after ending F
    static constexpr int EP_OMIYO_DIED = 79;        // EpOmiyoDied: Omiyo fades after ending F
    static constexpr int EP_TELEPOD_ERROR = 80;     // EpilogueTelepodError: a face in the telepod
    static constexpr int EP_OMIYO_GUN = 81;         // EpilogueOmiyoGun
    static constexpr int EP_SNOW_LOAD = 82;         // EpSnowLoad: the bear carries Jack
    static constexpr int EP_SNOW_END = 83;          // EpSnowEnd
    static constexpr int EP_KAKO_WITH_TANAKA = 84;  // KakoWithTanaka
    static constexpr int EP_KAKO_BRIDGE = 85;       // KakoBridge
    static constexpr int EP_KAKO_LAST_MOON = 86;    // KakoLastMoon
    static constexpr int EP_DINNER_BATTLE = 87;     // DinnerBattle
    static constexpr int EP_DINNER_TABLE = 88;      // DinnerTable
    static constexpr int EP_SERVER_ROOM = 90;       // EpServerRoom: the satellite

    // Length of the stage-template table: the scripts use ids up to 90.
    static constexpr int STAGE_COUNT = 91;
};

}  // namespace Quenmark::Murkhold
