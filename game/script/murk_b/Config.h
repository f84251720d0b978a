#pragma once
// Game-wide constants: sizes of the saved tables, save and quick-save
// parameters, book and extra-shelf status codes, ending types, and the values
// several puzzles compare against.

class Config {
public:
    // Target frame rate set when the title scene starts.
    static constexpr int SCREEN_FRAME_RATE = 60;

    // Lengths of the settings record's tables.
    static constexpr int NUMBER_OF_ENDING = 16;
    static constexpr int NUMBER_OF_BOOK = 1024;
    static constexpr int NUMBER_OF_SHELF = 4;

    static constexpr int SAVE_SLOT_COUNT = 2;
    // Step snapshots that must exist before the quick load is offered.
    static constexpr int QUICK_SAVE_STEP = 10;
    // The main game scene; the title is scene 0.
    static constexpr int MAIN_SCENE_ID = 1;

    // Book status.
    static constexpr int BOOK_NONE = 0;
    static constexpr int BOOK_GET = 1;   // found, not yet read
    static constexpr int BOOK_READ = 2;  // its article page has been opened

    // Extra-shelf status.
    static constexpr int EX_SHELF_NONE = 0;  // locked
    static constexpr int EX_SHELF_OPEN = 1;  // opened by an ending, not yet taken
    static constexpr int EX_SHELF_SOLD = 2;  // taken by the player

    // Ending types, A to P; the value given to the game-over screen and the
    // index into UserConfig::ending_achievement.
    static constexpr int END_TYPE_A = 1;
    static constexpr int END_TYPE_B = 2;
    static constexpr int END_TYPE_C = 3;
    static constexpr int END_TYPE_D = 4;
    static constexpr int END_TYPE_E = 5;
    static constexpr int END_TYPE_F = 6;
    static constexpr int END_TYPE_G = 7;
    static constexpr int END_TYPE_H = 8;
    static constexpr int END_TYPE_I = 9;
    static constexpr int END_TYPE_J = 10;
    static constexpr int END_TYPE_K = 11;
    static constexpr int END_TYPE_L = 12;
    static constexpr int END_TYPE_M = 13;
    static constexpr int END_TYPE_N = 14;
    static constexpr int END_TYPE_O = 15;
    static constexpr int END_TYPE_P = 16;

    // Store link scheme of the other mobile platform; this build never uses it.
    static constexpr const char* PROTOCOL_ITMS = "itms-apps://";
    // Put before the store review page address.
    static constexpr const char* PROTOCOL_HTTPS = "https://";

    // Light-box socket contents (0 = empty socket).
    static constexpr int LIGHTBOX_WHITE = 1;
    static constexpr int LIGHTBOX_RED = 2;

    // Who is in the zombie capsule (who_zombie_capsule_inside).
    static constexpr int CAPSULE_INSIDE_EMPTY = 0;
    static constexpr int CAPSULE_INSIDE_AGATSUMA = 1;
    static constexpr int CAPSULE_INSIDE_SOMEONE = 2;

    // Where the chain cutter is (chain_cutter_place).
    static constexpr int CHAINCUTTER_PLACE_NONE = 0;
    static constexpr int CHAINCUTTER_PLACE_SLOT = 1;
    static constexpr int CHAINCUTTER_PLACE_UNDER = 2;
    static constexpr int CHAINCUTTER_PLACE_TOWER = 3;

    // alternator_table_pos once the alternator table is raised empty.
    static constexpr int ALTERNATOR_STEP_MAX = 11;

    // Where the cracked vase is (cracked_vase_pos).
    static constexpr int VASE_IN_SLOT = 0;
    static constexpr int VASE_EAST_TOWER = 1;  // where it starts
    static constexpr int VASE_3F_EV = 2;

    // The chapel clock: each hand has eight positions, 45 degrees apart; these
    // positions solve the puzzle.
    static constexpr int CLOCK_HAND_MAX = 8;
    static constexpr int CLOCK_OFFSET_1 = 3;
    static constexpr int CLOCK_OFFSET_2 = 7;
    static constexpr int CLOCK_OFFSET_3 = 2;

    // The bridge-panel number that lowers the bridge.
    static constexpr int BRIDGE_NUMBER_TRUE = 394;
    // Doors in the endless corridor's sequence.
    static constexpr int MAX_MUGEN_DOOR = 7;
};
