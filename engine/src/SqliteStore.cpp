// The key–value store in one SQLite file: the player's saves and settings.
//
// One table, one row per key. A key holds either an integer or a string (the
// `kind` column says which), so reading a string key as an integer gives the
// caller's default, never a conversion of the text. Every write is its own
// transaction, committed before the call returns (WAL journal, synchronous
// FULL), so a crash or a killed app loses at most the write in progress.
// Keys and values only ever reach SQL as bound parameters.
//
// A file that is not a store (not a database, damaged, or of another shape) is
// moved aside to "<file>.damaged-<n>" rather than deleted, so a player's saves
// can still be rescued by hand, and the game starts with an empty store.
#include <sqlite3.h>

#include <climits>
#include <system_error>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'string')),"
    " int_value INTEGER,"
    " text_value TEXT"
    ") WITHOUT ROWID";

// Side files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

enum class OpenOutcome { Ok, Damaged, Failed };

bool IsDamageCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

class SqliteStore final : public KeyValueStore {
public:
    explicit SqliteStore(std::filesystem::path file) : file_(std::move(file)) {}

    ~SqliteStore() override { Close(); }

    // Opens the file and checks it is a sound store; on failure everything is
    // closed again and `message` says why.
    OpenOutcome Open(std::string& message) {
        int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, message);
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, 2000);

        // Reading the header and every page: a file of garbage fails here with
        // "not a database", a damaged one reports what is wrong.
        std::string check;
        rc = QueryText("PRAGMA quick_check", check);
        if (rc != SQLITE_OK) return Fail(rc, message);
        if (check != "ok") {
            message = "integrity check failed: " + check;
            Close();
            return OpenOutcome::Damaged;
        }

        std::string mode;
        rc = QueryText("PRAGMA journal_mode=WAL", mode);
        if (rc != SQLITE_OK) return Fail(rc, message);
        if (mode != "wal") Log::Info("Key-value store " + file_.string() + " runs in journal mode " + mode);
        rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, message);
        rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, message);

        // A table named prefs of another shape fails to prepare here: the file
        // is some other database and is not ours to write into.
        const std::pair<sqlite3_stmt**, const char*> statements[] = {
            {&get_, "SELECT kind, int_value, text_value FROM prefs WHERE key = ?1"},
            {&set_, "INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4)"},
            {&has_, "SELECT 1 FROM prefs WHERE key = ?1"},
            {&delete_, "DELETE FROM prefs WHERE key = ?1"},
            {&delete_all_, "DELETE FROM prefs"},
        };
        for (auto [target, sql] : statements) {
            rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, target, nullptr);
            if (rc != SQLITE_OK) {
                bool foreign = (rc & 0xff) == SQLITE_ERROR;
                Fail(rc, message);
                if (foreign) message = "not a key-value store (" + message + ")";
                return foreign ? OpenOutcome::Damaged : OpenOutcome::Failed;
            }
        }
        return OpenOutcome::Ok;
    }

    int GetInt(const std::string& key, int default_value) override {
        Row row;
        if (!Read(key, row) || row.kind != "int") return default_value;
        // Only SetInt writes this column; a value edited in by hand beyond
        // the int range is clamped rather than wrapped.
        if (row.int_value > INT_MAX) return INT_MAX;
        if (row.int_value < INT_MIN) return INT_MIN;
        return static_cast<int>(row.int_value);
    }

    void SetInt(const std::string& key, int value) override {
        Reset reset(set_);
        BindText(set_, 1, key);
        BindText(set_, 2, "int");
        sqlite3_bind_int64(set_, 3, value);
        sqlite3_bind_null(set_, 4);
        StepWrite(set_, "write", key);
    }

    std::string GetString(const std::string& key, const std::string& default_value) override {
        Row row;
        if (!Read(key, row) || row.kind != "string") return default_value;
        return row.text_value;
    }

    void SetString(const std::string& key, const std::string& value) override {
        Reset reset(set_);
        BindText(set_, 1, key);
        BindText(set_, 2, "string");
        sqlite3_bind_null(set_, 3);
        BindText(set_, 4, value);
        StepWrite(set_, "write", key);
    }

    bool HasKey(const std::string& key) override {
        Reset reset(has_);
        BindText(has_, 1, key);
        int rc = sqlite3_step(has_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Report("read", key);
        return false;
    }

    void DeleteKey(const std::string& key) override {
        Reset reset(delete_);
        BindText(delete_, 1, key);
        StepWrite(delete_, "delete", key);
    }

    void DeleteAll() override {
        Reset reset(delete_all_);
        StepWrite(delete_all_, "delete all keys", "");
    }

private:
    struct Row {
        std::string kind;
        sqlite3_int64 int_value = 0;
        std::string text_value;
    };

    // Leaves a statement reset and unbound however the call ends.
    struct Reset {
        sqlite3_stmt* statement;
        explicit Reset(sqlite3_stmt* s) : statement(s) {}
        ~Reset() {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
    };

    static void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
        // With its length, so text with NUL bytes is stored whole.
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

    static std::string ColumnText(sqlite3_stmt* statement, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        if (!text) return {};
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }

    bool Read(const std::string& key, Row& row) {
        Reset reset(get_);
        BindText(get_, 1, key);
        int rc = sqlite3_step(get_);
        if (rc == SQLITE_ROW) {
            row.kind = ColumnText(get_, 0);
            row.int_value = sqlite3_column_int64(get_, 1);
            row.text_value = ColumnText(get_, 2);
            return true;
        }
        if (rc != SQLITE_DONE) Report("read", key);
        return false;
    }

    void StepWrite(sqlite3_stmt* statement, const char* what, const std::string& key) {
        if (sqlite3_step(statement) != SQLITE_DONE) Report(what, key);
    }

    void Report(const char* what, const std::string& key) {
        std::string text = "Key-value store " + file_.string() + ": cannot " + what;
        if (!key.empty()) text += " key \"" + key + "\"";
        Log::Error(text + ": " + sqlite3_errmsg(db_));
    }

    int QueryText(const char* sql, std::string& first_value) {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            first_value = ColumnText(statement, 0);
            // quick_check lists one problem per row; the first names the damage.
            while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
        }
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    OpenOutcome Fail(int rc, std::string& message) {
        message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close();
        return IsDamageCode(rc) ? OpenOutcome::Damaged : OpenOutcome::Failed;
    }

    void Close() {
        for (sqlite3_stmt** statement : {&get_, &set_, &has_, &delete_, &delete_all_}) {
            sqlite3_finalize(*statement);
            *statement = nullptr;
        }
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
    }

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* delete_all_ = nullptr;
};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// Moves the file and its side files to the first free "<file>.damaged-<n>".
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& moved_to) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        moved_to = WithSuffix(file, ".damaged-" + std::to_string(n));
        if (!std::filesystem::exists(moved_to, ec) && !ec) break;
        if (ec) return false;
    }
    std::filesystem::rename(file, moved_to, ec);
    if (ec) {
        Log::Error("Cannot move the damaged key-value store " + file.string() + " aside: " + ec.message());
        return false;
    }
    // A stale WAL left beside a new database would be replayed into it, so the
    // side files go with the damaged file (where SQLite finds them again if it
    // is ever opened for rescue).
    for (const char* suffix : kSideSuffixes) {
        std::filesystem::path side = WithSuffix(file, suffix);
        if (!std::filesystem::exists(side, ec)) continue;
        std::filesystem::rename(side, WithSuffix(moved_to, suffix), ec);
        if (ec) std::filesystem::remove(side, ec);
    }
    return true;
}

}  // namespace

std::unique_ptr<KeyValueStore> OpenSqliteStore(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

    auto store = std::make_unique<SqliteStore>(file);
    std::string message;
    OpenOutcome outcome = store->Open(message);
    if (outcome == OpenOutcome::Damaged) {
        std::filesystem::path moved_to;
        if (MoveAside(file, moved_to)) {
            Log::Error("Key-value store " + file.string() + " is damaged (" + message + "); moved it to " +
                       moved_to.string() + " and started an empty store");
            outcome = store->Open(message);
        } else {
            outcome = OpenOutcome::Failed;
        }
    }
    if (outcome == OpenOutcome::Ok) return store;

    // The game still runs, but the player is told in the log that nothing
    // will be kept; the file, if any, is left as it was.
    Log::Error("Cannot open the key-value store " + file.string() + " (" + message +
               "); settings and saves of this session will not be kept");
    return MakeMemoryStore();
}

}  // namespace engine
