#pragma once
// The key–value store of integers and strings under string keys, the game's
// only durable memory. Every write is committed at once.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual int GetInt(const std::string& key, int default_value = 0) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& default_value = "") = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
};

// A store kept in memory only (tests, tools).
std::unique_ptr<KeyValueStore> MakeMemoryStore();

// A store in the SQLite file `file` (created with its folder when absent). A
// file that is not a database or is damaged is logged, moved aside to
// "<file>.damaged-<n>", and replaced by an empty store. A key holds either an
// integer or a string: reading it as the other kind gives the default. When
// the file cannot be opened at all (no permission, no space) the error is
// logged and a memory store is returned, so the game runs without saving.
std::unique_ptr<KeyValueStore> OpenSqliteStore(const std::filesystem::path& file);

// The folder the game keeps its store in: `override_dir` when given, else
// $XDG_DATA_HOME/murkhold, else ~/.local/share/murkhold.
std::filesystem::path DataDirectory(const std::filesystem::path& override_dir = {});

// The process-wide store the game reads and writes (an in-memory one until a
// front end installs another). Install replaces, and closes, the store that
// Store() returned before; installing null goes back to an empty memory store.
class Prefs {
public:
    static KeyValueStore& Store();
    static void Install(std::unique_ptr<KeyValueStore> store);
};

}  // namespace engine
