#pragma once
// Item id -> text tag of the item's name in the system text resource, and the
// name itself in the current language (the first line of the pick-up
// question). Created on first use; lives for the process.
#include <array>
#include <string>

#include "murk_b/Item.h"

namespace Quenmark::Murkhold {

class ItemName {
public:
    static ItemName& Instance();

    // The item's name in the language the settings record holds. An id that
    // has no tag (0, 6, 9, 10, 11, 17, 26, 32 to 49) or lies outside the table
    // has no name: "".
    std::string GetName(int item_id) const;

    // Text tag per item id; "" where an id has none. Both rope ladders share
    // a tag, and LIGHTBOX_RED is keyed "lightbox_blue" in the texts.
    std::array<std::string, Item::MAX_ITEM> item_tag;

private:
    ItemName();
};

}  // namespace Quenmark::Murkhold
