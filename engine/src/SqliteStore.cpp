/*
 * Keeps integers and strings by key in one SQLite table, behind statements that Open prepares and
 * Close finalizes. Open connects, checks the pages, sets up the journal and table when writing,
 * then prepares the statements; the reading and writing methods need that done first. A write goes
 * to the file, and one the file refuses goes to unkept_, or to unkept_delete_all_ for a refused
 * DeleteAll. Reads look at that memory before the file, so a refused write still hides the older
 * row. The next write that works sends the refused ones again.
 */
#include "SqliteStore.h"

#include <chrono>
#include <climits>
#include <system_error>
#include <thread>

#include "engine/Log.h"

namespace engine {

namespace {

// IF NOT EXISTS leaves a prefs table of another shape alone, for Prepare to find. WITHOUT ROWID
// stores the rows in key order, which suits the range scan in Keys.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'string')),"
    " int_value INTEGER,"
    " text_value TEXT"
    ") WITHOUT ROWID";

// How long a new store waits for another process to let go of the file.
constexpr int kBusyMilliseconds = 2000;
// The pause between two tries of the journal switch, which counts these pauses up to
// kBusyMilliseconds.
constexpr int kRetryMilliseconds = 20;

bool IsDamageCode(int rc) {
    // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsBusyCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A side file that is missing or cannot be looked at counts as empty.
uintmax_t SideFileSize(const std::filesystem::path& file, const char* suffix) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file.string() + suffix, ec);
    return ec ? 0 : size;
}

// The file as an SQLite URI, so that read-only opening can be asked for.
std::string FileUri(const std::filesystem::path& file, const char* query) {
    static const char* kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    // Bytes are taken as unsigned, so those above 127 shift to a valid index into kHex. A '?', '#'
    // or '%' left as it is would be read as URI syntax; a space, 0x20, becomes "%20".
    for (unsigned char c : std::filesystem::absolute(file).string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri.push_back(static_cast<char>(c));
        } else {
            uri.push_back('%');
            uri.push_back(kHex[c >> 4]);
            uri.push_back(kHex[c & 15]);
        }
    }
    return uri + "?" + query;
}

// SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive the call.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // With its length, so text with NUL bytes is stored whole.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // SQLite owns this text and may free it at the next step or reset, so it is copied out here. A
    // NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Leaves a statement reset and unbound however the call ends.
struct Reset {
    sqlite3_stmt* statement;
    explicit Reset(sqlite3_stmt* s) : statement(s) {}
    ~Reset() {
        // A SELECT stopped at its first row keeps its read transaction open until the reset, and a
        // statement takes new bindings only once it is reset.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path file) : file_(std::move(file)) {
    status_.folder = file_.parent_path();
}

SqliteStore::~SqliteStore() {
    Close();
}

SqliteStore::OpenOutcome SqliteStore::Open(Mode mode, std::string& message) {
    OpenOutcome outcome = OpenConnection(mode, message);
    if (outcome != OpenOutcome::Ok) return outcome;

    // Reading the header and every page: a file of garbage fails here with
    // "not a database", a damaged one reports what is wrong.
    std::string check;
    // quick_check answers with the single row "ok" when it finds nothing wrong.
    int rc = QueryText("PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return Fail(rc, message);
    if (check != "ok") {
        message = "integrity check failed: " + check;
        // The connection is closed before the outcome is returned, as the caller may rename a
        // damaged file and open the same store again.
        Close();
        return OpenOutcome::Damaged;
    }
    if (mode == Mode::ReadWrite) {
        // SQLite opens a file it may not write read-only without a word; the
        // caller then opens it read-only on purpose, without the journal
        // switch that would fail.
        if (sqlite3_db_readonly(db_, "main") == 1) {
            message = "the file is read-only";
            Close();
            return OpenOutcome::Failed;
        }
        std::string journal;
        rc = SwitchToWriteAheadLog(journal);
        if (rc != SQLITE_OK) return Fail(rc, message);
        if (journal != "wal")
            Log::Info("Key-value store " + file_.string() + " runs in journal mode " + journal);
        // In WAL mode FULL syncs the log at each commit; NORMAL could lose the latest commits in a
        // power cut.
        rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, message);
        rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, message);
    }
    // Read-only mode gets here without creating the table, so a file that has none is reported as
    // Damaged.
    return Prepare(message);
}

SqliteStore::OpenOutcome SqliteStore::OpenConnection(Mode mode, std::string& message) {
    int rc = SQLITE_OK;
    if (mode == Mode::ReadWrite) {
        rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    } else {
        // Read-only SQLite still makes the shared-memory and log files of a
        // write-ahead journal when they are missing. With no log holding
        // writes nobody is writing the file now, and it is read as it lies;
        // so is a file whose log cannot be read (a full disk, a read-only
        // folder without the shared-memory file), the best there is then.
        const bool log_holds_writes = SideFileSize(file_, "-wal") > 0;
        if (log_holds_writes) {
            rc = OpenUri(FileUri(file_, "mode=ro"));
            std::string version;
            // Opening alone does not read the file. This query does, so an unreadable log shows
            // here, while there is still another way to open.
            if (rc == SQLITE_OK && QueryText("PRAGMA schema_version", version) != SQLITE_OK) {
                Log::Error("Key-value store " + file_.string() + ": its log cannot be read (" + ErrorText() +
                           "); reading the file without it");
                Close();
                // Any code but SQLITE_OK leads to the immutable opening below, which ignores the
                // log and any writes still in it.
                rc = SQLITE_CANTOPEN;
            }
        }
        if (!log_holds_writes || rc != SQLITE_OK) rc = OpenUri(FileUri(file_, "immutable=1"));
    }
    if (rc != SQLITE_OK) return Fail(rc, message);
    // From here on result codes carry extra detail above the low byte, hence the masking wherever
    // they are compared.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    return OpenOutcome::Ok;
}

int SqliteStore::OpenUri(const std::string& uri) {
    // A failed open can still leave a handle in db_, which the next open would overwrite and leak.
    if (db_) Close();
    return sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
}

SqliteStore::OpenOutcome SqliteStore::Prepare(std::string& message) {
    // A table named prefs of another shape, or none, fails to prepare here:
    // the file is some other database and is not ours to write into.
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&get_, "SELECT kind, int_value, text_value FROM prefs WHERE key = ?1"},
        {&set_, "INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4)"},
        {&has_, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&delete_all_, "DELETE FROM prefs"},
        {&keys_, "SELECT key FROM prefs WHERE key >= ?1 ORDER BY key"},
    };
    for (auto [target, sql] : statements) {
        const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, target, nullptr);
        if (rc != SQLITE_OK) {
            // SQLITE_ERROR is what a missing table or column gives. Other codes, such as a busy
            // file, say nothing about the shape and must not get the file reported as another
            // database.
            const bool foreign = (rc & 0xff) == SQLITE_ERROR;
            Fail(rc, message);
            if (foreign) message = "not a key-value store (" + message + ")";
            return foreign ? OpenOutcome::Damaged : OpenOutcome::Failed;
        }
    }
    return OpenOutcome::Ok;
}

int SqliteStore::SwitchToWriteAheadLog(std::string& mode) {
    // Only the pauses are counted, not the time the tries take: with 2000 and 20 the last of 101
    // tries returns whatever it gets, busy or not.
    for (int waited = 0;; waited += kRetryMilliseconds) {
        const int rc = QueryText("PRAGMA journal_mode=WAL", mode);
        if (!IsBusyCode(rc) || waited >= kBusyMilliseconds) return rc;
        std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMilliseconds));
    }
}

// Runs the statement to its end, so an error after the first row is still returned. Success is
// SQLITE_OK, not SQLITE_DONE, and first_value is left alone when no row comes.
int SqliteStore::QueryText(const char* sql, std::string& first_value) {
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

SqliteStore::OpenOutcome SqliteStore::Fail(int rc, std::string& message) {
    // The text belongs to the connection, so it is copied before Close.
    message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    Close();
    return IsDamageCode(rc) ? OpenOutcome::Damaged : OpenOutcome::Failed;
}

void SqliteStore::Close() {
    // The statements go first, since sqlite3_close refuses a connection that still has some.
    // Finalizing a null one does nothing, so Close can be called at any stage of opening and more
    // than once.
    for (sqlite3_stmt** statement : {&get_, &set_, &has_, &delete_, &delete_all_, &keys_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// --- Reading ------------------------------------------------------------------

const SqliteStore::Value* SqliteStore::Unkept(const std::string& key) const {
    // A refused deletion is found too, as a monostate: only nullptr sends the caller on to the
    // file. The pointer lasts until the entry is erased.
    auto it = unkept_.find(key);
    return it == unkept_.end() ? nullptr : &it->second;
}

bool SqliteStore::Read(const std::string& key, Row& row) {
    // The rows are still in the file after a refused DeleteAll, but must no longer be seen.
    if (unkept_delete_all_) return false;
    Reset reset(get_);
    BindText(get_, 1, key);
    const int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW) {
        row.kind = ColumnText(get_, 0);
        row.int_value = sqlite3_column_int64(get_, 1);
        row.text_value = ColumnText(get_, 2);
        return true;
    }
    // A key that is not there ends in SQLITE_DONE and is no error. Callers treat a failed read
    // like a missing key.
    if (rc != SQLITE_DONE)
        Log::Error("Key-value store " + file_.string() + ": cannot read key \"" + key + "\": " + ErrorText());
    return false;
}

int SqliteStore::GetInt(const std::string& key, int default_value) {
    // A refused deletion or a string gives the default here and does not fall through to the older
    // row.
    if (const Value* v = Unkept(key))
        return std::holds_alternative<int>(*v) ? std::get<int>(*v) : default_value;
    Row row;
    if (!Read(key, row) || row.kind != "int") return default_value;
    // Only SetInt writes this column; a value edited in by hand beyond
    // the int range is clamped rather than wrapped.
    if (row.int_value > INT_MAX) return INT_MAX;
    if (row.int_value < INT_MIN) return INT_MIN;
    return static_cast<int>(row.int_value);
}

std::string SqliteStore::GetString(const std::string& key, const std::string& default_value) {
    if (const Value* v = Unkept(key))
        return std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : default_value;
    Row row;
    if (!Read(key, row) || row.kind != "string") return default_value;
    return row.text_value;
}

bool SqliteStore::HasKey(const std::string& key) {
    if (const Value* v = Unkept(key)) return !std::holds_alternative<std::monostate>(*v);
    Row row;
    return Read(key, row);
}

std::vector<std::string> SqliteStore::Keys(const std::string& prefix) {
    std::map<std::string, bool> present;
    if (!unkept_delete_all_) {
        Reset reset(keys_);
        BindText(keys_, 1, prefix);
        while (sqlite3_step(keys_) == SQLITE_ROW) {
            std::string key = ColumnText(keys_, 0);
            // Keys come in byte order, so those with the prefix lie together: for "save." the scan
            // reads "save.1" and "save.2" and stops at "score".
            if (!key.starts_with(prefix)) break;
            present[std::move(key)] = true;
        }
    }
    // Refused writes are laid over the file's keys: a value adds its key, a deletion marks it
    // false and so hides the row. The map keeps the result sorted and free of duplicates.
    for (const auto& [key, value] : unkept_)
        if (key.starts_with(prefix)) present[key] = !std::holds_alternative<std::monostate>(value);
    std::vector<std::string> keys;
    for (const auto& [key, here] : present)
        if (here) keys.push_back(key);
    return keys;
}

// --- Writing ------------------------------------------------------------------

std::string SqliteStore::ErrorText() const {
    return db_ ? sqlite3_errmsg(db_) : "the store is closed";
}

bool SqliteStore::WriteToFile(const std::string& key, const Value& value) {
    // Both statements take the key as ?1; only set_ has the other three parameters.
    sqlite3_stmt* statement = std::holds_alternative<std::monostate>(value) ? delete_ : set_;
    Reset reset(statement);
    BindText(statement, 1, key);
    if (const int* i = std::get_if<int>(&value)) {
        BindText(statement, 2, "int");
        sqlite3_bind_int64(statement, 3, *i);
        // The replacement is a whole row, so a key that changes from string to integer keeps no
        // old text.
        sqlite3_bind_null(statement, 4);
    } else if (const std::string* s = std::get_if<std::string>(&value)) {
        BindText(statement, 2, "string");
        sqlite3_bind_null(statement, 3);
        BindText(statement, 4, *s);
    }
    return sqlite3_step(statement) == SQLITE_DONE;
}

bool SqliteStore::CatchUp() {
    if (!unkept_delete_all_) return true;
    Reset reset(delete_all_);
    // The pending deletion has to come before any new write, or it would wipe that write when it
    // finally worked.
    if (sqlite3_step(delete_all_) != SQLITE_DONE) return false;
    unkept_delete_all_ = false;
    return true;
}

void SqliteStore::Write(const std::string& key, Value value) {
    if (CatchUp() && WriteToFile(key, value)) {
        // An older refused value of this key must go before RetryUnkept runs, or it would
        // overwrite the one just stored.
        unkept_.erase(key);
        NoteKeptWrite();
        RetryUnkept();
        return;
    }
    const std::string reason = ErrorText();
    unkept_[key] = std::move(value);
    NoteFailedWrite(key, reason);
}

void SqliteStore::RetryUnkept() {
    for (auto it = unkept_.begin(); it != unkept_.end();) {
        // The first refusal ends the round, and the entries not yet written wait for the next
        // write that works. Key order will do, as the map holds only the last value of each key.
        if (!WriteToFile(it->first, it->second)) return;
        it = unkept_.erase(it);
    }
}

void SqliteStore::SetInt(const std::string& key, int value) {
    Write(key, value);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    Write(key, value);
}

void SqliteStore::DeleteKey(const std::string& key) {
    Write(key, std::monostate{});
}

void SqliteStore::DeleteAll() {
    Reset reset(delete_all_);
    if (sqlite3_step(delete_all_) == SQLITE_DONE) {
        // Refused writes made before the deletion are void whether or not the file takes it, so
        // both paths drop them.
        unkept_.clear();
        unkept_delete_all_ = false;
        NoteKeptWrite();
        return;
    }
    const std::string reason = ErrorText();
    unkept_.clear();
    unkept_delete_all_ = true;
    NoteFailedWrite("(every key)", reason);
}

}  // namespace engine
