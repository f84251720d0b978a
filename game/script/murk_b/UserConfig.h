#pragma once
// What outlives play-throughs: volume, language, ending achievements, the
// book collection and the extra shelves. The profile store keeps each under
// keys of its own.
#include <array>

#include "murk_b/Config.h"

namespace Quenmark::Murkhold {

class UserConfig {
public:
    static constexpr int MAX_MASTER_VOLUME = 5;

    // Volume step 0 to MAX_MASTER_VOLUME; the real volume is this / 5.
    int master_volume = MAX_MASTER_VOLUME;
    // Language number: 10 English, 22 Japanese.
    int language_code = 10;
    // 1 once an ending has unlocked the extra library.
    int release_ex_library = 0;
    // Per ending type (indexed by the type value itself, so entry 0 is unused).
    std::array<bool, Config::NUMBER_OF_ENDING> ending_achievement{};
    // Book status per book id: Config::BOOK_NONE, BOOK_GET or BOOK_READ.
    std::array<int, Config::NUMBER_OF_BOOK> book_ids{};
    // Config::EX_SHELF_NONE, EX_SHELF_OPEN or EX_SHELF_SOLD per shelf.
    std::array<int, Config::NUMBER_OF_SHELF> extra_shelf_status{};

    UserConfig() = default;

    // The menu's copy, taken when the menu opens so that it can tell on
    // closing whether the volume or language changed: only those two are
    // copied, everything else starts as in a new record. (The ordinary copy
    // constructor copies everything.)
    static UserConfig MenuCopy(const UserConfig& src);

    // Same volume and language.
    bool EqualsMenuConfig(const UserConfig& src) const;
};

}  // namespace Quenmark::Murkhold
