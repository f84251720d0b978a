#pragma once
// Girl id -> display name (the first line of the rescue question). The names
// are the same in every language. Created on first use; lives for the process.
#include <array>
#include <string>

#include "murk_b/Girl.h"

namespace Quenmark::Murkhold {

class GirlName {
public:
    static GirlName& Instance();

    // "" for an id outside 0..7.
    std::string GetName(int girl_id) const;

    std::array<std::string, Girl::MAX_GIRL_COUNT> girl_name;

private:
    GirlName();
};

}  // namespace Quenmark::Murkhold
