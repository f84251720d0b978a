/*
 * Copies and compares the volume and language alone, so records that differ in anything else still
 * count as equal here.
 */
#include "murk_b/UserConfig.h"

namespace Quenmark::Murkhold {

UserConfig UserConfig::MenuCopy(const UserConfig& src) {
    UserConfig copy;
    copy.master_volume = src.master_volume;
    copy.language_code = src.language_code;
    return copy;
}

bool UserConfig::EqualsMenuConfig(const UserConfig& src) const {
    return master_volume == src.master_volume && language_code == src.language_code;
}

}  // namespace Quenmark::Murkhold
