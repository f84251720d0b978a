#pragma once
// The bridge's number as its panel and its bars show it: the nine base-2
// digits of bridge_number, the highest bit first.
#include <string>

namespace Quenmark::Murkhold {

class BridgeDigits {
public:
    static constexpr int MAX_DIGITS = 9;

    // "010101010" for 170: '0' or '1' per digit, padded on the left.
    static std::string Of(int number);
};

}  // namespace Quenmark::Murkhold
