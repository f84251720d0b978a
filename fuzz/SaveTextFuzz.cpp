// Fuzzes the reading of a stored saved game: any text must decode to a record
// or fail with a message, never crash, hang or allocate without bound.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Quenmark::Murkhold::UserStatus status;
    std::string error;
    Quenmark::Murkhold::UserProfile::TryDecodeUserStatus(
        std::string_view(reinterpret_cast<const char*>(data), size), status, &error);
    return 0;
}
