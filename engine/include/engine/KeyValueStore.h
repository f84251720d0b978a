#pragma once
// The key–value store of integers and strings under string keys, the game's
// only durable memory. Every write is committed at once.
//
// A store that cannot keep what is written (opened read-only, a full disk,
// a folder it could not open) still answers with what was written in this
// run, so play goes on consistently; it counts each write that did not reach
// the file in Status(), logs it, and says so on the terminal (Log::Alert)
// when keeping stops, so no lost write passes for a kept one.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What a store can say about keeping the writes.
struct StoreStatus {
    // Where the store lives; empty for a store that never had a file.
    std::filesystem::path folder;
    // False while writes are not reaching the file: opened read-only, the
    // file could not be opened, or the folder could not take a write.
    bool keeps_writes = true;
    // Why writes are not kept, in words; empty while they are.
    std::string problem;
    // Writes (and deletions) that did not reach the file since it opened,
    // with the key and the reason of the latest.
    int failed_writes = 0;
    std::string failed_key;
    std::string failure;
};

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
    // Every key beginning with `prefix`, in ascending order.
    virtual std::vector<std::string> Keys(const std::string& prefix) = 0;

    const StoreStatus& Status() const { return status_; }

    // Hears of every write (and deletion) that reached a store's file, in
    // any store: the web front end copies the file to the browser's lasting
    // storage then. One listener for the process; empty: none.
    static void SetKeptWriteListener(std::function<void()> listener);

protected:
    // The store's file could not take writes from the start (`problem`).
    void StartUnkept(const std::filesystem::path& folder, const std::string& problem);
    // A write of `key` did not reach the file. The first failure after kept
    // writes (or at the start) is said on the terminal, every one is logged.
    void NoteFailedWrite(const std::string& key, const std::string& reason);
    // A write reached the file: whatever stopped writes before has passed.
    void NoteKeptWrite();

    StoreStatus status_;

private:
    bool alerted_ = false;
};

// A store kept in memory only (tests, tools). It keeps every write.
std::unique_ptr<KeyValueStore> MakeMemoryStore();

// A store in the SQLite file `file` (created with its folder when absent).
// A file that is not a database or is damaged is logged, moved aside to
// "<file>.damaged-<n>", and replaced by an empty store. A key holds either an
// integer or a string: reading it as the other kind gives the default.
//
// A file that cannot be written (read-only file or folder) is opened
// read-only, so the saves in it can be continued; a folder where nothing can
// be opened gives a store in memory. Either way Status() says writes are not
// kept, and why, from the start.
std::unique_ptr<KeyValueStore> OpenSqliteStore(const std::filesystem::path& file);

// Opens `file` only to look: nothing is created, moved or written, and the
// file (with its side files) stays byte for byte as it was. Null with the
// reason in `error` when there is no file or it is not a sound store.
std::unique_ptr<KeyValueStore> OpenSqliteStoreToRead(const std::filesystem::path& file, std::string* error);

// The folder the game keeps its store in: `override_dir` when given, else
// $XDG_DATA_HOME/murkhold, else ~/.local/share/murkhold; created when absent.
std::filesystem::path DataDirectory(const std::filesystem::path& override_dir = {});
// The same folder, not created (for tools that only look).
std::filesystem::path DataDirectoryPath(const std::filesystem::path& override_dir = {});

// The process-wide store the game reads and writes (an in-memory one until a
// front end installs another). Install replaces, and closes, the store that
// Store() returned before; installing null goes back to an empty memory store.
class Prefs {
public:
    static KeyValueStore& Store();
    static void Install(std::unique_ptr<KeyValueStore> store);
};

}  // namespace engine
