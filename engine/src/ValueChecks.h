#pragma once
// Checks shared by the readers of data files (animation clips, animator
// controllers): every error names the file and the path inside it.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace engine::value_checks {

inline void Fail(std::vector<std::string>& errors, const Value& at, const std::string& message) {
    errors.push_back(at.where + ": " + message);
}

// False, with an error per key, when the map holds a key not in `allowed`.
inline bool CheckKeys(const Value& v, std::initializer_list<const char*> allowed,
                      std::vector<std::string>& errors) {
    bool ok = true;
    for (const auto& entry : v.map) {
        const std::string& key = entry.first;
        if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }) ==
            allowed.end()) {
            Fail(errors, entry.second, "unknown key '" + key + "'");
            ok = false;
        }
    }
    return ok;
}

}  // namespace engine::value_checks
