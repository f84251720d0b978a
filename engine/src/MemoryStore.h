#pragma once
// The key–value store kept in memory. As a stand-in for a file store that
// could not be opened it keeps the run going, but counts every write as one
// that was not kept.
#include <map>
#include <variant>

#include "engine/KeyValueStore.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
public:
    int GetInt(const std::string& key, int default_value) override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& default_value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys(const std::string& prefix) override;

    // From now on this store stands in for the file store of `folder` that
    // could not be opened (`problem`).
    void StandInFor(const std::filesystem::path& folder, const std::string& problem);

private:
    void NoteWrite(const std::string& key);

    std::map<std::string, std::variant<int, std::string>> values_;
    bool stand_in_ = false;
};

}  // namespace engine
