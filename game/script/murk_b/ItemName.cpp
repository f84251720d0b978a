/*
 * Fills a table of text tags once, when the single instance is first asked for, and uses it to
 * turn an item id into a display name. GetName looks the tag up in the system texts. The language
 * code is read again at each call, so no translated name is kept here.
 */
#include "murk_b/ItemName.h"

#include "murk_b/UserProfile.h"
#include "murk_b/misc/SystemLang.h"

namespace Quenmark::Murkhold {

ItemName& ItemName::Instance() {
    static ItemName instance;
    return instance;
}

// Ids not assigned here keep the empty string they were constructed with, which GetName takes as
// having no name.
ItemName::ItemName() {
    item_tag[Item::ROPE_LADDER] = "rope_ladder";
    item_tag[Item::ROPE_LADDER_B] = "rope_ladder";
    item_tag[Item::GLIDE_HANGER] = "glide_hanger";
    item_tag[Item::BOLT_CUTTER] = "bolt_cutter";
    item_tag[Item::PICKAXE] = "pickaxe";
    item_tag[Item::RED_KEY] = "red_key";
    item_tag[Item::MATTRESS] = "mattress";
    item_tag[Item::WINDOW_HANDLE] = "window_handle";
    item_tag[Item::PLASTIC_BOMB] = "plastic_bomb";
    item_tag[Item::RIB_SPREADER] = "rib_spreader";
    item_tag[Item::LIGHTBOX_WHITE] = "lightbox_white";
    item_tag[Item::LIGHTBOX_RED] = "lightbox_blue";
    item_tag[Item::MOTHERS_FILM] = "mothers_film";
    item_tag[Item::COCKLEBUR] = "cocklebur";
    item_tag[Item::CRACKED_VASE] = "cracked_vase";
    item_tag[Item::GARDEN_SCISSORS] = "garden_scissors";
    item_tag[Item::SURGICAL_SUTURE] = "surgical_suture";
    item_tag[Item::SOMEONE] = "someone";
    item_tag[Item::HANDSAW] = "hand_saw";
    item_tag[Item::WEIGHT] = "weight";
    item_tag[Item::UNDERWEAR] = "underwear";
    item_tag[Item::BLOOD_VASE] = "blood_vase";
    item_tag[Item::WOMENS_HAIR] = "womens_hair";
    item_tag[Item::TELEPOD_MARKER_1] = "telepod_marker_1";
    item_tag[Item::TELEPOD_MARKER_3] = "telepod_marker_3";
}

std::string ItemName::GetName(int item_id) const {
    // The range tests stand first because || stops at the first true one, so item_tag is not
    // indexed with a negative id or one past its end.
    if (item_id < 0 || item_id >= Item::MAX_ITEM || item_tag[item_id].empty()) return "";
    return SystemLang::Instance().GetItemText(item_tag[item_id], UserProfile::Instance().GetLanguageCode());
}

}  // namespace Quenmark::Murkhold
