// The key–value store kept in memory: what tests and tools use, and what the
// game runs on until a front end installs the file store. It follows the same
// rules as the file store: a key holds either an integer or a string, and
// reading it as the other kind gives the caller's default.
#include <map>
#include <variant>

#include "engine/KeyValueStore.h"

namespace engine {

namespace {

class MemoryStore final : public KeyValueStore {
public:
    int GetInt(const std::string& key, int default_value) override {
        auto it = values_.find(key);
        if (it == values_.end()) return default_value;
        const int* value = std::get_if<int>(&it->second);
        return value ? *value : default_value;
    }

    void SetInt(const std::string& key, int value) override { values_[key] = value; }

    std::string GetString(const std::string& key, const std::string& default_value) override {
        auto it = values_.find(key);
        if (it == values_.end()) return default_value;
        const std::string* value = std::get_if<std::string>(&it->second);
        return value ? *value : default_value;
    }

    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }

    bool HasKey(const std::string& key) override { return values_.count(key) != 0; }

    void DeleteKey(const std::string& key) override { values_.erase(key); }

    void DeleteAll() override { values_.clear(); }

private:
    std::map<std::string, std::variant<int, std::string>> values_;
};

}  // namespace

std::unique_ptr<KeyValueStore> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace engine
