#pragma once
// The key–value store in one SQLite file: the player's saves and settings.
//
// One table, one row per key. A key holds either an integer or a string (the
// `kind` column says which), so reading a string key as an integer gives the
// caller's default, never a conversion of the text. Every write is its own
// transaction, committed before the call returns (WAL journal, synchronous
// FULL), so a crash or a killed app loses at most the write in progress.
// Keys and values only ever reach SQL as bound parameters.
//
// A write the file does not take (read-only, full disk) is kept in memory for
// the rest of the run, so what the game reads back matches what it wrote; it
// is counted in Status(), and tried again after the next write that works.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/KeyValueStore.h"

namespace engine {

class SqliteStore final : public KeyValueStore {
public:
    enum class Mode {
        // Created when absent, switched to the write-ahead journal.
        ReadWrite,
        // Looked at only: no side file is created and nothing is written.
        ReadOnly,
    };
    enum class OpenOutcome { Ok, Damaged, Failed };

    explicit SqliteStore(std::filesystem::path file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Opens the file and checks it is a sound store; on failure everything is
    // closed again and `message` says why.
    OpenOutcome Open(Mode mode, std::string& message);
    // Writes will not reach the file from the start (opened read-only, or the
    // folder refused a write).
    void MarkUnkept(const std::string& problem) { StartUnkept(file_.parent_path(), problem); }

    int GetInt(const std::string& key, int default_value) override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& default_value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys(const std::string& prefix) override;

private:
    // A value as written; monostate: deleted.
    using Value = std::variant<std::monostate, int, std::string>;

    struct Row {
        std::string kind;
        sqlite3_int64 int_value = 0;
        std::string text_value;
    };

    OpenOutcome OpenConnection(Mode mode, std::string& message);
    OpenOutcome Prepare(std::string& message);
    // Opens a read-only connection to the URI (closing one before).
    int OpenUri(const std::string& uri);
    // PRAGMA journal_mode=WAL, tried again while another process holds the
    // file: the busy timeout does not cover the switch.
    int SwitchToWriteAheadLog(std::string& mode);
    int QueryText(const char* sql, std::string& first_value);
    OpenOutcome Fail(int rc, std::string& message);
    void Close();

    bool Read(const std::string& key, Row& row);
    // The value written in this run that the file did not take, if any.
    const Value* Unkept(const std::string& key) const;
    // Writes `value` under `key` (deletes it for monostate); true when the
    // file took it.
    bool WriteToFile(const std::string& key, const Value& value);
    void Write(const std::string& key, Value value);
    // A DeleteAll the file refused is done first; false while it still fails.
    bool CatchUp();
    // After a write that worked: the writes the file refused before.
    void RetryUnkept();
    std::string ErrorText() const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* delete_all_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
    std::map<std::string, Value> unkept_;
    // A DeleteAll the file refused: nothing of the file counts any more.
    bool unkept_delete_all_ = false;
};

}  // namespace engine
