// Fuzzes the runner's script parser: any text must parse into commands or be
// refused with a message naming the line, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    murkhold_app::Script script;
    std::string error;
    murkhold_app::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.mk", script,
                              &error);
    return 0;
}
