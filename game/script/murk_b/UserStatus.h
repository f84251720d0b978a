#pragma once
// The progress record of one play-through: the step counter, the current
// stage, item and girl states, and one field per puzzle or event. Exactly one
// is live (UserProfile::user_status); stage scripts read it when their stage
// is created and write it as the player changes things.
//
// The record is saved whole, as a binary object stream of the class
// "Quenmark.Murkhold.UserStatus": the field names, their declaration order
// and their types below are the saved format. Do not rename, reorder or
// retype a field; a new field goes at the end (older saves then leave it at
// its initial value).
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Nrbf.h"
#include "murk_b/Config.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"

namespace Quenmark::Murkhold {

class UserStatus {
public:
    static constexpr int ITEM_SLOT_COUNT = 4;
    static constexpr int FIELD_COUNT = 81;
    static constexpr const char* CLASS_NAME = "Quenmark.Murkhold.UserStatus";
    // The library every saved record names. Readers accept any name, so saves
    // of other builds load; this one is what the game writes.
    static constexpr const char* LIBRARY_NAME =
        "Murkhold, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    // Item status per item id: 0 not held (never picked up, or given back so
    // its pickup appears again), 1 in the inventory, 2 used up.
    std::array<int, Item::MAX_ITEM> item_status{};
    // Item ids of the four inventory slots at the last save, 0 = empty.
    std::array<int, ITEM_SLOT_COUNT> set_slot_items{};
    // 0 means no game has been started in this record.
    int step_count = 0;
    int current_stage_id = 0;
    std::array<bool, Girl::MAX_GIRL_COUNT> girl_dead{};
    std::array<bool, Girl::MAX_GIRL_COUNT> girl_rescued{};
    // Vanished; her heart shows the void state.
    std::array<bool, Girl::MAX_GIRL_COUNT> girl_void{};
    // Capsule lift: 0 down at the fourth floor, 1 up on the rooftop.
    int zombie_capsule_ev_level = 0;
    bool set_rope_ladder_rf = false;
    bool set_rope_ladder_2f = false;
    bool capsule_shutter_open_4f = false;
    bool kitchen_storage_open = false;
    bool freezer_door_open = false;
    // The bolt cutter jams the third-floor elevator shutter until pulled out.
    bool item_jammed_ev = true;
    // YAGAMI lies on the elevator's cargo platform until rescued.
    bool girl_on_evcargo = true;
    // Floor (1 to 4) of the elevator car.
    int ev_level = 3;
    bool set_window_handle = false;
    bool window_open = false;
    // The buzzsaw runs only the first time the gear lever goes on.
    bool buzzsaw_on = false;
    // RSON has been cut: her bleeding countdown runs.
    bool buzzsaw_cut_body = false;
    int cracked_vase_pos = Config::VASE_EAST_TOWER;
    bool vase_filled_blood = false;
    // Steps RSON survives after being cut.
    int girl_rson_hp = 28;
    bool girl_rson_repair = false;
    bool gear_lever_on = false;
    bool buzzsaw_released = false;
    bool projector_switch = false;
    bool video_film_set = false;
    bool someone_on_chair = false;
    bool someone_purified = false;
    bool someone_eaten_by_kako = false;
    bool use_forceps = false;
    // Light-box sockets: 0 empty, Config::LIGHTBOX_WHITE or LIGHTBOX_RED.
    int bathroom_lightbox = 0;
    int bedroom_lightbox = 0;
    int westtower_lightbox = Config::LIGHTBOX_RED;
    bool chandelier_fall = false;
    bool layout_mattress = false;
    bool fall_jack = false;
    bool set_bomb_on_wall = false;
    bool used_bomb_on_wall = false;
    int telepod_indicator_l = 3;
    int telepod_indicator_r = 4;
    int telepod_destination = 0;
    // Marker on each target of the underground panel: 0 none, 1 or 3.
    int telepod_additional_l = 0;
    int telepod_additional_r = 0;
    // Steps after YAGAMI's death before the elevator shows her remains.
    int blood_paste_ev_step = 2;
    bool standby_stage_shake = false;
    int who_zombie_capsule_inside = Config::CAPSULE_INSIDE_AGATSUMA;
    // Steps until KAKO devours the raised capsule's occupant; 0 once she has.
    int kako_prey_step = 1;
    bool sensei_lbind_cut = false;
    bool sensei_rbind_cut = false;
    bool sensei_larm_cut = false;
    bool sensei_rarm_cut = false;
    bool flybugs_to_sensei = false;
    int chain_cutter_place = Config::CHAINCUTTER_PLACE_NONE;
    bool west_tower_lockbar_release = false;
    bool bathcover_lift = false;
    bool open_door_easttower = false;
    // Correct keys pushed so far on the screw-key box.
    int screw_key_index_1 = 0;
    int screw_key_index_2 = 0;
    bool screw_cover_open = false;
    // Height of the rooftop alternator table; falls one per step under the stone.
    int alternator_table_pos = 10;
    bool alternator_set_stone = false;
    bool mining_heavy_stone = false;
    bool main_gate_open = false;
    bool sink_treepot = false;
    bool is_move_treepot = false;
    bool remove_ivy = false;
    bool bg_snow_fall = false;
    // Turns given to each chapel clock hand (position = turns % CLOCK_HAND_MAX).
    int clock_hand_1 = 0;
    int clock_hand_2 = 0;
    int clock_hand_3 = 0;
    int bridge_number = 170;
    bool landfill_light = false;
    bool mugen_entrance_open = false;
    int mugen_door_index = 0;
    bool kuma_mouth_opening = false;
    bool sensei_waiting_kako = false;
    bool someone_empty_gate = false;
    bool cson_grow_up_human = false;
    bool telepod_malfunction = false;

    bool operator==(const UserStatus&) const = default;

    // Only the inventory calls it: 1 on acquiring, the discard status (0 or 2)
    // on discarding. Ids outside the table are ignored.
    void SetItemStatus(int item_id, int val);
    // The item has been picked up and not given back (status 1 or 2).
    bool IsAcquisitionItem(int item_id) const;
    int GetRescueCount() const;
    int GetDeadCount() const;

    // `counter` + `by`, held at the int range instead of wrapping. Every
    // counter the game counts up goes through it: a saved record may hold
    // any value (2147483647 steps), and the next step must not overflow.
    static int AddSaturated(int counter, int by);

    // Before every encoding: takes the inventory's slots as set_slot_items.
    // Without an inventory (at the title) set_slot_items stays as it is.
    void PreSaveProcess();
    // When a saved game continues: every non-empty saved slot, in slot order,
    // goes back into the inventory (first empty slot, status 1).
    void SetRecoverItemSlot() const;

    // The inventory of the main scene, as the record reaches it. The inventory
    // installs the link when it is created and clears it when it is
    // destroyed; while there is none, PreSaveProcess and SetRecoverItemSlot
    // touch nothing.
    struct InventoryLink {
        std::function<std::array<int, ITEM_SLOT_COUNT>()> slot_items;  // item id per slot, 0 = empty
        std::function<void(int item_id)> acquire;                      // InventoryController::Acquire
    };
    static void SetInventoryLink(InventoryLink link);
    static void ClearInventoryLink();

    // The record's members (name, type, place), in declaration order, as the
    // stream serializer and the JSON form see them.
    static const engine::NrbfClass& SerialClass();

    // One JSON object on one line: every field in declaration order, ints in
    // decimal, bools as true / false, arrays at their full length.
    std::string ToJson() const;
    // Reads such an object into `out`: fields it lacks keep the values `out`
    // holds. An unknown or repeated field, a value of the wrong type or
    // length, an int outside 32 bits, or anything that is not strict JSON is
    // an error naming the field or the offset (and `out` may then be partly
    // filled).
    static bool FromJson(std::string_view text, UserStatus& out, std::string* error = nullptr);
};

}  // namespace Quenmark::Murkhold
