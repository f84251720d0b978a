/*
 * Reads bits 8 down to 0, so 394 gives "110001010"; bits above the ninth are dropped.
 */
#include "murk_b/blair/BridgeDigits.h"

namespace Quenmark::Murkhold {

std::string BridgeDigits::Of(int number) {
    std::string digits(MAX_DIGITS, '0');
    for (int i = 0; i < MAX_DIGITS; ++i)
        if ((number >> (MAX_DIGITS - 1 - i)) & 1) digits[static_cast<size_t>(i)] = '1';
    return digits;
}

}  // namespace Quenmark::Murkhold
