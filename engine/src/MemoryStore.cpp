// The key–value store kept in memory: what tests and tools use, and what the
// game runs on until a front end installs the file store. It follows the same
// rules as the file store: a key holds either an integer or a string, and
// reading it as the other kind gives the caller's default.
#include "MemoryStore.h"

namespace engine {

int MemoryStore::GetInt(const std::string& key, int default_value) {
    auto it = values_.find(key);
    if (it == values_.end()) return default_value;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : default_value;
}

void MemoryStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
    NoteWrite(key);
}

std::string MemoryStore::GetString(const std::string& key, const std::string& default_value) {
    auto it = values_.find(key);
    if (it == values_.end()) return default_value;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : default_value;
}

void MemoryStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    NoteWrite(key);
}

bool MemoryStore::HasKey(const std::string& key) {
    return values_.count(key) != 0;
}

void MemoryStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    NoteWrite(key);
}

void MemoryStore::DeleteAll() {
    values_.clear();
    NoteWrite("");
}

std::vector<std::string> MemoryStore::Keys(const std::string& prefix) {
    std::vector<std::string> keys;
    for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix); ++it)
        keys.push_back(it->first);
    return keys;
}

void MemoryStore::StandInFor(const std::filesystem::path& folder, const std::string& problem) {
    stand_in_ = true;
    StartUnkept(folder, problem);
}

void MemoryStore::NoteWrite(const std::string& key) {
    if (stand_in_) NoteFailedWrite(key, status_.problem.empty() ? "the store is not open" : status_.problem);
}

std::unique_ptr<KeyValueStore> MakeMemoryStore() {
    return std::make_unique<MemoryStore>();
}

}  // namespace engine
