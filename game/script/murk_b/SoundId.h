#pragma once
// Sound ids: indices into the audio manager's effect table
// (AudioManager::acAudio), one name per id, named after what the player
// hears. Scripts play a sound only through these names. The clip of id N is
// named "se_NNN_..." in the clip manifest (murkhold/sound/clips.yaml) and sits
// at index N of acAudio in murkhold/ui/audio_manager.yaml; a test holds the
// three together. Ids without a name here are not played by any script and
// have no clip.

namespace Quenmark::Murkhold {

class SoundId {
public:
    // Menus, dialogs and the library.
    static constexpr int MENU_TOGGLE = 1;      // the menu opens or closes
    static constexpr int NOTICE = 2;           // a notice dialog; also the pendulum girl's creak
    static constexpr int CONFIRM = 3;          // a yes/no question
    static constexpr int GAME_OVER_STING = 4;  // after an ending's game-over screen; the pendulum girl's thud
    static constexpr int LIBRARY_OPEN = 5;
    static constexpr int ARTICLE_OPEN = 6;
    static constexpr int PAGE_SCROLL = 7;  // a tutorial page turns
    static constexpr int ITEM_FOUND = 8;   // the pick-up question
    static constexpr int ITEM_FULL = 9;    // no free inventory slot

    // Doors, levers and machinery.
    static constexpr int WOOD_DOOR_OPEN = 10;
    static constexpr int ROPE_LADDER_HOOK = 11;
    static constexpr int ZOMBIE_CAPSULE_LEVER = 12;
    static constexpr int CAPSULE_SHUTTER_MOVE = 13;
    static constexpr int CAPSULE_LIFT = 14;
    static constexpr int WOOD_DOOR_LOCK = 15;
    static constexpr int METAL_CLANK = 16;  // the lock bar comes off; the gear lever
    static constexpr int GEAR_GRIND = 17;
    static constexpr int SHUTTER_OPEN = 18;
    static constexpr int LEVER_PULL = 21;  // the capsule lever; the sink-tree lever
    static constexpr int CHAIN_CUT = 24;   // the bolt cutter bites through a chain
    static constexpr int SHUTTER_RATTLE = 25;
    static constexpr int SHUTTER_JAMMED = 26;
    static constexpr int WINDOW_HANDLE_SET = 27;
    static constexpr int KITCHEN_TABLE_DOOR = 28;
    static constexpr int BUZZSAW_DROP = 29;
    static constexpr int TIE_SNAP = 30;
    static constexpr int PROJECTOR_SWITCH = 31;
    static constexpr int RIB_SPREADER = 32;
    static constexpr int BOMB_PULLED_OUT = 33;
    static constexpr int LIGHTBOX_SET = 34;
    static constexpr int TELEPOD_DIAL = 35;
    static constexpr int CAPSULE_GLASS_POUND = 36;
    static constexpr int KAKO_DEVOURS = 37;  // Kako eats the raised capsule's occupant
    static constexpr int FREEZER_DOOR = 38;
    static constexpr int ROPE_CUT = 39;        // garden scissors through the teacher's rope
    static constexpr int MUGEN_WHISPER = 42;   // the endless corridor's scare
    static constexpr int ELEVATOR_CRUSH = 44;  // the car comes down on Yagami
    static constexpr int BURR_HIT = 45;        // the thrown burr hits J. Blair
    static constexpr int CRY_JBLAIR = 46;
    static constexpr int MATTRESS_DROP = 47;
    static constexpr int RIBS_OPEN = 49;
    static constexpr int FLESH_CUT = 50;  // the buzzsaw cuts into Rson
    static constexpr int RSON_GROAN = 51;
    static constexpr int TELEPOD_GATE_CLOSE = 52;
    static constexpr int TELEPOD_WARP = 53;
    static constexpr int CHANDELIER_CRASH = 54;
    static constexpr int SEWING = 55;
    static constexpr int CUTTER_THUD = 56;   // the chain cutter lands, shaking the stage
    static constexpr int WINCH_SWITCH = 57;  // also the dead click without power
    static constexpr int WINCH_WIND = 58;
    static constexpr int TOOL_HOLDER_SET = 59;  // a tool clicks into its holder
    static constexpr int SCREW_PULL = 60;
    static constexpr int SCREW_COVER = 61;
    static constexpr int ALTERNATOR_STONE_SET = 62;
    static constexpr int ALTERNATOR_TABLE_RISE = 63;
    static constexpr int GATE_MOVE = 64;  // the main gate slides
    static constexpr int TREE_POT_SINK = 65;
    static constexpr int EAST_TOWER_DOOR = 66;
    static constexpr int SENSEI_LAUGHING = 69;
    static constexpr int SENSEI_LAUGHING_X3 = 70;
    static constexpr int HANDSAW_CUT = 71;
    static constexpr int ARM_DROP = 72;  // the teacher's sawn-off arm falls
    static constexpr int CRY_RSON = 74;
    static constexpr int JBLAIR_FALL = 75;
    static constexpr int YAGAMI_TWITCH = 76;
    static constexpr int RSON_CALL = 78;       // Rson asks for rescue
    static constexpr int RSON_CALL_HURT = 79;  // the same, with her body cut
    static constexpr int OMIYO_FREED = 80;     // Omiyo's heart appears after the purification
    static constexpr int IVY_CUT = 81;
    static constexpr int TELEPOD_AURA = 82;
    static constexpr int TELEPOD_SHAFT = 83;
    static constexpr int CLOCK_ADJUST = 84;  // a chapel clock is set one position on
    static constexpr int DOOR_OPEN = 85;
    static constexpr int LARGE_DOOR_OPEN = 86;
    static constexpr int PANEL_BUTTON = 87;  // a bridge-panel button
    static constexpr int BRIDGE_RUMBLE = 88;
    static constexpr int CRACKED_VASE_SET = 89;
    static constexpr int YAGAMI_CALL = 90;
    static constexpr int JBLAIR_CALL = 91;
    static constexpr int AGATSUMA_CALL = 92;
    static constexpr int MUGEN_DOOR = 93;  // a corridor door opens
    static constexpr int BLOOD_VASE_SET = 94;
    static constexpr int SWITCH_ON = 95;
    static constexpr int MUGEN_SHUTTER_RISE = 99;
    static constexpr int SWITCH_OFF = 100;
    static constexpr int LOCKBAR_CLOSE = 101;
    static constexpr int BOMB_BLAST = 103;
    static constexpr int BOMB_SET = 105;
    static constexpr int COCKLEBUR_SET = 106;
    static constexpr int BATH_COVER_DROP = 107;  // the bath lid falls when the alternator stops
    static constexpr int KUMA_TOUCH = 108;
    static constexpr int BITE_1 = 111;  // the teacher's bite, two variants
    static constexpr int BITE_2 = 112;
    static constexpr int GLIDE = 113;     // a figure glides down the rope
    static constexpr int RUBBLE_1 = 114;  // a face breaks out of the wall, three stages
    static constexpr int RUBBLE_2 = 115;
    static constexpr int RUBBLE_3 = 116;
    static constexpr int GUN_LANDS = 117;  // Omiyo's gun drops into her hands
    static constexpr int GUN_COCK = 118;
    static constexpr int GATE_LEVER = 120;
    static constexpr int KUMA_MOUTH_OPEN = 122;
    static constexpr int SNOW_FOOTSTEP = 124;
    static constexpr int WIND_HOWL = 125;       // the satellite scene fades in
    static constexpr int SOMEONE_SCREAM = 126;  // the gate shuts on Someone left behind
    static constexpr int GATE_SHUT = 127;
    static constexpr int HATCH_OPEN = 128;  // the satellite rises
    static constexpr int NOZZLE_FIRE = 129;
    static constexpr int SNEEZE = 130;
    static constexpr int KAKO_JUMP = 131;
    static constexpr int CHAIR_SCRAPE = 132;
    static constexpr int SEA_SURF = 133;     // the surf at the bridge's west end, every wave
    static constexpr int PLATE_SET_1 = 134;  // dinner plates set down, two variants
    static constexpr int PLATE_SET_2 = 135;
    static constexpr int TELEPOD_MARKER_SET = 137;
    static constexpr int DOLL_SET = 138;  // Someone is set down
    static constexpr int RSON_SWELL = 139;
    static constexpr int SWORD_HIT_1 = 140;  // the dinner battle's blows, three variants
    static constexpr int SWORD_HIT_2 = 141;
    static constexpr int SWORD_HIT_SPARK = 142;
    static constexpr int PROVOKE = 143;  // Omiyo provokes the teacher
    static constexpr int SWORD_CATCH = 144;
    static constexpr int FLASH = 145;
    static constexpr int SPECIAL_HIT = 146;
    static constexpr int SEAL_BREAK = 147;
    static constexpr int KUMA_SPIT = 148;
    static constexpr int KUMA_MOUTH_CLOSE = 149;
    static constexpr int TIE_UNLOCK = 150;
    static constexpr int SCREW_BOX_SWITCH = 151;
    static constexpr int FALL_HEAVY = 152;  // Kako, the teacher or J. Blair falls from the gate
    static constexpr int FALL_LIGHT = 153;  // Yagami or Agatsuma falls from the gate
    static constexpr int SENSEI_CALL = 154;
    static constexpr int KAKO_VOICE = 155;
    static constexpr int JBLAIR_CRY = 156;  // J. Blair hanging, not restarted while it plays
    static constexpr int CRY_AGATSUMA = 157;
    static constexpr int CRY_YAGAMI = 158;
    static constexpr int KAKO_GROWL = 160;  // Kako at the gate with her prey gone
    static constexpr int CRY_CSON = 161;
    static constexpr int CRY_SENSEI = 162;
    static constexpr int KAKO_CALL = 163;
    static constexpr int YAGAMI_HELP_1 = 164;  // Yagami calls from behind the shutter
    static constexpr int YAGAMI_HELP_2 = 165;  // the rare call
    static constexpr int YAGAMI_HELP_3 = 166;
    static constexpr int CSON_HUMAN = 167;     // Cson's heart turns human
    static constexpr int ROCK_CRUSH = 168;     // the pickaxe breaks the heavy stone
    static constexpr int CSON_BREATH_1 = 169;  // Cson's breathing, four variants
    static constexpr int CSON_BREATH_2 = 170;
    static constexpr int CSON_BREATH_3 = 171;
    static constexpr int CSON_BREATH_4 = 172;

    // The highest id; acAudio has one entry more.
    static constexpr int MAX_ID = 172;
};

}  // namespace Quenmark::Murkhold
