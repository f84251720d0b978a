/*
 * Fills a table of display names once, in the private constructor, and hands out copies by girl
 * id.
 */
#include "murk_b/GirlName.h"

namespace Quenmark::Murkhold {

GirlName& GirlName::Instance() {
    static GirlName instance;
    return instance;
}

GirlName::GirlName() {
    girl_name[Girl::KAKO] = "A.KAKO";
    girl_name[Girl::RSON] = "R.SON";
    girl_name[Girl::CSON] = "C.SON";
    girl_name[Girl::AGATSUMA] = "N.AGATSUMA";
    girl_name[Girl::JBLAIR] = "J.BLAIR";
    girl_name[Girl::YAGAMI] = "K.YAGAMI";
    girl_name[Girl::OMIYO] = "OMIYO";
    girl_name[Girl::SENSEI] = "SENSEI";
}

std::string GirlName::GetName(int girl_id) const {
    // Checked first because the array's own indexing has no bounds check; id 8 already gives "".
    if (girl_id < 0 || girl_id >= Girl::MAX_GIRL_COUNT) return "";
    return girl_name[girl_id];
}

}  // namespace Quenmark::Murkhold
