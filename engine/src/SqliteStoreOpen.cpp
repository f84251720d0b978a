// Opening the player's store, from the best case down:
//   1. the file, for reading and writing (created with its folder when absent);
//   2. a file that is not a store (not a database, damaged, or of another
//      shape) is moved aside to "<file>.damaged-<n>" rather than deleted, so
//      the saves in it can still be rescued by hand, and an empty store
//      starts in its place;
//   3. a file that cannot be written (read-only file, folder or disk) is
//      opened read-only, so the saves in it can be continued;
//   4. a folder where nothing opens gives a store in memory.
// From 3 on, and when the folder refuses a small write at the start (a full
// disk), the store says from the start that writes are not kept.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "MemoryStore.h"
#include "SqliteStore.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Side files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};
// The size of the write that tells whether the folder takes data at all: a
// page, as the store's next write would need.
constexpr size_t kProbeBytes = 4096;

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

// Whether the folder takes a page of new data now: a full disk shows here,
// before the player has played anything that would be lost. The probe file
// goes again at once.
bool FolderTakesWrites(const std::filesystem::path& folder, std::string& problem) {
    const std::filesystem::path probe = folder / (".write-check-" + std::to_string(getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        problem = std::string("cannot write to the folder: ") + std::strerror(errno);
        return false;
    }
    const std::string page(kProbeBytes, '\0');
    const ssize_t written = ::write(fd, page.data(), page.size());
    const int write_errno = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (written == static_cast<ssize_t>(page.size())) return true;
    problem = std::string("cannot write to the folder: ") +
              (written < 0 ? std::strerror(write_errno) : "No space left on device");
    return false;
}

// Why a store cannot live in `folder`, or empty when it can try.
std::string FolderProblem(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (std::filesystem::is_directory(folder)) return {};
    if (std::filesystem::exists(folder)) return folder.string() + " is not a folder";
    return "cannot create the folder: " + (ec ? ec.message() : std::string("unknown reason"));
}

std::unique_ptr<KeyValueStore> StandIn(const std::filesystem::path& file, const std::string& problem) {
    Log::Error("Cannot open the key-value store " + file.string() + " (" + problem +
               "); settings and saves of this session will not be kept");
    auto memory = std::make_unique<MemoryStore>();
    memory->StandInFor(file.parent_path(), problem);
    return memory;
}

}  // namespace

std::unique_ptr<KeyValueStore> OpenSqliteStore(const std::filesystem::path& file) {
    if (std::string problem = FolderProblem(file.parent_path()); !problem.empty())
        return StandIn(file, problem);

    auto store = std::make_unique<SqliteStore>(file);
    std::string message;
    // A file the player may not write is not opened for writing at all:
    // SQLite would open it read-only anyway, after making side files.
    std::error_code ec;
    const bool read_only_file = std::filesystem::exists(file, ec) && ::access(file.c_str(), W_OK) != 0;
    SqliteStore::OpenOutcome outcome = SqliteStore::OpenOutcome::Failed;
    if (read_only_file) {
        message = "the file is read-only";
    } else {
        outcome = store->Open(SqliteStore::Mode::ReadWrite, message);
    }
    if (outcome == SqliteStore::OpenOutcome::Damaged) {
        std::filesystem::path moved_to;
        if (MoveAside(file, moved_to)) {
            Log::Error("Key-value store " + file.string() + " is damaged (" + message + "); moved it to " +
                       moved_to.string() + " and started an empty store");
            outcome = store->Open(SqliteStore::Mode::ReadWrite, message);
        } else {
            outcome = SqliteStore::OpenOutcome::Failed;
        }
    }
    if (outcome == SqliteStore::OpenOutcome::Ok) {
        std::string problem;
        if (!FolderTakesWrites(file.parent_path().empty() ? "." : file.parent_path(), problem))
            store->MarkUnkept(problem);
        return store;
    }

    if (std::filesystem::exists(file, ec)) {
        std::string read_message;
        if (store->Open(SqliteStore::Mode::ReadOnly, read_message) == SqliteStore::OpenOutcome::Ok) {
            Log::Error("Key-value store " + file.string() + " opened read-only: " + message);
            store->MarkUnkept(message);
            return store;
        }
        message += "; reading it: " + read_message;
    }
    return StandIn(file, message);
}

std::unique_ptr<KeyValueStore> OpenSqliteStoreToRead(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (error) *error = "no store at " + file.string();
        return nullptr;
    }
    auto store = std::make_unique<SqliteStore>(file);
    std::string message;
    if (store->Open(SqliteStore::Mode::ReadOnly, message) != SqliteStore::OpenOutcome::Ok) {
        if (error) *error = file.string() + ": " + message;
        return nullptr;
    }
    return store;
}

}  // namespace engine
