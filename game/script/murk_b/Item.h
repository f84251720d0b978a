#pragma once
// Item ids. An item id indexes UserStatus::item_status, is what an inventory
// slot holds (0 = empty), and names a pickup and its thumbnail. Ids 6, 10, 11,
// 17, 26 and 32 to 49 are not given to any item; 0 stands for no item.

namespace Quenmark::Murkhold {

class Item {
public:
    static constexpr int ROPE_LADDER = 1;
    static constexpr int ROPE_LADDER_B = 2;
    static constexpr int GLIDE_HANGER = 3;
    static constexpr int BOLT_CUTTER = 4;
    static constexpr int PICKAXE = 5;
    static constexpr int RED_KEY = 7;
    static constexpr int MATTRESS = 8;
    static constexpr int MEAT_FREEZED = 9;
    static constexpr int WINDOW_HANDLE = 12;
    static constexpr int PLASTIC_BOMB = 13;
    static constexpr int RIB_SPREADER = 14;
    static constexpr int LIGHTBOX_WHITE = 15;
    static constexpr int LIGHTBOX_RED = 16;
    static constexpr int MOTHERS_FILM = 18;
    static constexpr int COCKLEBUR = 19;
    static constexpr int CRACKED_VASE = 20;
    static constexpr int GARDEN_SCISSORS = 21;
    static constexpr int SURGICAL_SUTURE = 22;
    static constexpr int SOMEONE = 23;
    static constexpr int HANDSAW = 24;
    static constexpr int WEIGHT = 25;
    static constexpr int UNDERWEAR = 27;
    static constexpr int BLOOD_VASE = 28;
    static constexpr int WOMENS_HAIR = 29;
    static constexpr int TELEPOD_MARKER_1 = 30;
    static constexpr int TELEPOD_MARKER_3 = 31;
    // Length of item_status and of the ItemName table.
    static constexpr int MAX_ITEM = 50;
};

}  // namespace Quenmark::Murkhold
