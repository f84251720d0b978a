#pragma once
// Reading the small fixture files under game/tests/data.
#include <fstream>
#include <sstream>
#include <string>

inline std::string ReadFixture(const std::string& relative) {
    std::ifstream in(std::string(MURKHOLD_TEST_DATA) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
