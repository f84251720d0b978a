// The key–value store: the rules both stores share, what the file store keeps
// across a restart, how it copes with a damaged file, a file or folder it may
// not write and a full disk, how it is looked at without being changed,
// where it lives and how one game holds its folder.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "engine/DataFolderLock.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::SetAlertEcho(false);
        dir_ = fs::temp_directory_path() /
               ("murkhold-kv-" + std::to_string(getpid()) + "-" +
                std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(dir_, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
        Log::SetEcho(true);
        Log::SetAlertEcho(true);
    }

    static void WriteBytes(const fs::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string ReadBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Every file under `dir` with the size and a digest of its bytes.
    static std::map<std::string, std::string> Snapshot(const fs::path& dir) {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            const std::string bytes = e.is_regular_file() ? ReadBytes(e.path()) : "";
            files[fs::relative(e.path(), dir).string()] =
                e.is_regular_file() ? std::to_string(bytes.size()) + " bytes, digest " +
                                          std::to_string(std::hash<std::string>{}(bytes))
                                    : "(folder)";
        }
        return files;
    }

    fs::path dir_;
};

// Runs `body` in a child process as a player would run the game: as an
// ordinary user. When the tests run as root (whom no file mode stops), the
// child becomes "nobody". Returns what `body` returned ("" when it passed),
// or why the child did not finish.
std::string AsPlayer(const std::function<std::string()>& body) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_fds[0]);
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        const std::string result = body();
        const ssize_t written = write(pipe_fds[1], result.data(), result.size());
        _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 4);
    }
    close(pipe_fds[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<size_t>(n));
    close(pipe_fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child ended with status " + std::to_string(status);
    return result;
}

// Every write that grows a file past `bytes` fails while it lives, as on a
// full disk (SIGXFSZ ignored, so the write fails instead of killing us).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

// Sets an environment variable (or removes it, for nullopt) for one test.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(KeyValueStoreTest, BothStoresKeepIntAndStringKeysApart) {
    const std::pair<const char*, std::function<std::unique_ptr<KeyValueStore>()>> stores[] = {
        {"memory", [] { return MakeMemoryStore(); }},
        {"sqlite", [this] { return OpenSqliteStore(dir_ / "kinds.db"); }},
    };
    for (const auto& [name, make] : stores) {
        SCOPED_TRACE(name);
        auto store = make();
        EXPECT_EQ(store->GetInt("master_volume", 3), 3);
        EXPECT_EQ(store->GetString("book_status", "none"), "none");
        EXPECT_FALSE(store->HasKey("master_volume"));

        store->SetInt("master_volume", 5);
        store->SetString("book_status", "0120");
        EXPECT_EQ(store->GetInt("master_volume", 3), 5);
        EXPECT_EQ(store->GetString("book_status"), "0120");
        // A key read as the other kind gives the default, not a conversion.
        EXPECT_EQ(store->GetInt("book_status", -1), -1);
        EXPECT_EQ(store->GetString("master_volume", "dflt"), "dflt");

        // Writing the other kind replaces the value and its kind.
        store->SetString("master_volume", "loud");
        EXPECT_EQ(store->GetInt("master_volume", 7), 7);
        EXPECT_EQ(store->GetString("master_volume"), "loud");
        store->SetInt("negative", -2147483647 - 1);
        EXPECT_EQ(store->GetInt("negative"), -2147483647 - 1);

        store->DeleteKey("master_volume");
        EXPECT_FALSE(store->HasKey("master_volume"));
        EXPECT_TRUE(store->HasKey("book_status"));
        store->DeleteKey("never_there");
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("book_status"));
        EXPECT_FALSE(store->HasKey("negative"));
    }
}

TEST_F(KeyValueStoreTest, SqliteKeepsEveryWriteAcrossReopening) {
    const fs::path file = dir_ / "nested" / "prefs.db";
    const std::string tricky_key = "it's \"quoted\"'); DROP TABLE prefs; --";
    const std::string tricky_value = "x'); DELETE FROM prefs; --\n\xe6\x97\xa5\xe6\x9c\xac";
    const std::string with_nul("a\0b", 3);
    const std::string long_value(1024, '1');
    {
        Log::Capture log;
        auto store = OpenSqliteStore(file);
        store->SetInt("ending_achievement_3", 1);
        store->SetString("user_status_0", "AAEAAAD/////");
        store->SetString(tricky_key, tricky_value);
        store->SetString("nul", with_nul);
        store->SetString("book_status", long_value);
        store->SetInt("deleted", 9);
        store->DeleteKey("deleted");
        // Writes go through the write-ahead log.
        EXPECT_TRUE(fs::exists(fs::path(file.string() + "-wal")));
        EXPECT_EQ(log.ErrorCount(), 0);
    }
    auto store = OpenSqliteStore(file);
    EXPECT_EQ(store->GetInt("ending_achievement_3"), 1);
    EXPECT_EQ(store->GetString("user_status_0"), "AAEAAAD/////");
    EXPECT_EQ(store->GetString(tricky_key), tricky_value);
    EXPECT_EQ(store->GetString("nul"), with_nul);
    EXPECT_EQ(store->GetString("book_status"), long_value);
    EXPECT_FALSE(store->HasKey("deleted"));
    EXPECT_FALSE(store->HasKey("it's"));

    store->DeleteAll();
    store.reset();
    EXPECT_FALSE(OpenSqliteStore(file)->HasKey("ending_achievement_3"));
}

TEST_F(KeyValueStoreTest, SqliteMovesAGarbageFileAsideAndStartsEmpty) {
    const fs::path file = dir_ / "prefs.db";
    std::mt19937 bytes(7);
    std::string garbage;
    for (int i = 0; i < 5000; ++i) garbage.push_back(static_cast<char>(bytes()));
    WriteBytes(file, garbage);

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        Log::Capture log;
        auto store = OpenSqliteStore(file);
        const fs::path aside = file.string() + ".damaged-" + std::to_string(round);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains(file.string()));
        EXPECT_TRUE(log.Contains(aside.string()));
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadBytes(aside), garbage);

        EXPECT_FALSE(store->HasKey("master_volume"));
        store->SetInt("master_volume", round);
        store.reset();
        EXPECT_EQ(OpenSqliteStore(file)->GetInt("master_volume"), round);
        // The same damage again goes to the next free name.
        WriteBytes(file, garbage);
        fs::remove(file.string() + "-wal");
        fs::remove(file.string() + "-shm");
    }
}

TEST_F(KeyValueStoreTest, SqliteMovesADamagedDatabaseAside) {
    const fs::path file = dir_ / "prefs.db";
    {
        auto store = OpenSqliteStore(file);
        for (int i = 0; i < 150; ++i) store->SetString("key_" + std::to_string(i), std::string(400, 'v'));
    }
    ASSERT_FALSE(fs::exists(file.string() + "-wal"));  // checkpointed on close
    // Overwrite pages in the middle of the file, as a torn write would.
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 4u * 4096u);
    for (size_t i = 2 * 4096; i < 4 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
    WriteBytes(file, bytes);

    Log::Capture log;
    auto store = OpenSqliteStore(file);
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_TRUE(fs::exists(file.string() + ".damaged-1"));
    EXPECT_FALSE(store->HasKey("key_0"));
    store->SetInt("fresh", 1);
    EXPECT_EQ(store->GetInt("fresh"), 1);
}

TEST_F(KeyValueStoreTest, DataDirectoryFollowsOverrideThenXdgThenHome) {
    struct Case {
        const char* name;
        fs::path override_dir;
        std::optional<std::string> xdg;
        fs::path expected;
    };
    const std::string home = (dir_ / "home").string();
    const Case cases[] = {
        {"override wins", dir_ / "custom", (dir_ / "xdg").string(), dir_ / "custom"},
        {"xdg", {}, (dir_ / "xdg").string(), dir_ / "xdg" / "murkhold"},
        {"empty xdg", {}, std::string(), dir_ / "home" / ".local" / "share" / "murkhold"},
        {"relative xdg ignored",
         {},
         std::string("rel/data"),
         dir_ / "home" / ".local" / "share" / "murkhold"},
        {"no xdg", {}, std::nullopt, dir_ / "home" / ".local" / "share" / "murkhold"},
    };
    EnvVar home_var("HOME", home);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnvVar xdg_var("XDG_DATA_HOME", c.xdg);
        const fs::path dir = DataDirectory(c.override_dir);
        EXPECT_EQ(dir, c.expected);
        EXPECT_TRUE(fs::is_directory(dir));
        fs::remove_all(dir);
    }
}

TEST_F(KeyValueStoreTest, PrefsUsesTheInstalledStore) {
    Prefs::Install(nullptr);
    Prefs::Store().SetInt("language_code", 22);
    EXPECT_EQ(Prefs::Store().GetInt("language_code"), 22);

    Prefs::Install(OpenSqliteStore(dir_ / "prefs.db"));
    EXPECT_FALSE(Prefs::Store().HasKey("language_code"));
    Prefs::Store().SetInt("language_code", 10);
    Prefs::Install(nullptr);  // closes the file, back to memory
    EXPECT_FALSE(Prefs::Store().HasKey("language_code"));
    EXPECT_EQ(OpenSqliteStore(dir_ / "prefs.db")->GetInt("language_code"), 10);
}

// A store the player may not write opens with what it holds: Continue still
// finds the saved game. It says from the start that nothing is kept, answers
// with what this run wrote, counts each refused write with its key, and the
// file is left as it was.
TEST_F(KeyValueStoreTest, AStoreThatCannotBeWrittenSaysSoAndKeepsWhatItHolds) {
    struct Case {
        const char* name;
        fs::perms folder;
        fs::perms file;
    };
    const Case cases[] = {
        {"read-only file", fs::perms::all,
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
        {"read-only folder",
         fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
             fs::perms::others_read | fs::perms::others_exec,
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = dir_ / c.name;
        const fs::path file = folder / "prefs.db";
        fs::create_directories(folder);
        OpenSqliteStore(file)->SetString("user_status_0", "the saved game");
        fs::permissions(file, c.file);
        fs::permissions(folder, c.folder);
        const auto before = Snapshot(folder);

        const std::string failure = AsPlayer([&]() -> std::string {
            auto store = OpenSqliteStore(file);
            if (store->GetString("user_status_0") != "the saved game") return "the saved game is not read";
            if (store->Status().keeps_writes || store->Status().problem.empty())
                return "the store claims to keep writes";
            if (store->Status().folder != folder) return "the store names " + store->Status().folder.string();
            store->SetString("user_status_0", "this run's game");
            if (store->GetString("user_status_0") != "this run's game")
                return "this run's write is not read back";
            if (store->Status().failed_writes != 1 || store->Status().failed_key != "user_status_0")
                return "the refused write is not counted with its key";
            return "";
        });
        EXPECT_EQ(failure, "");
        EXPECT_EQ(Snapshot(folder), before);
    }
}

TEST_F(KeyValueStoreTest, AFolderThatIsNotAFolderGivesAStoreThatSaysNothingIsKept) {
    WriteBytes(dir_ / "blocked", "not a folder");
    Log::Capture log;
    auto store = OpenSqliteStore(dir_ / "blocked" / "prefs.db");
    EXPECT_TRUE(log.Contains("will not be kept"));
    EXPECT_EQ(ReadBytes(dir_ / "blocked"), "not a folder");
    EXPECT_FALSE(store->Status().keeps_writes);
    EXPECT_NE(store->Status().problem.find("is not a folder"), std::string::npos) << store->Status().problem;
    // The run goes on with what it wrote, but no write passes for kept.
    store->SetInt("master_volume", 4);
    store->SetString("user_status_0", "game");
    EXPECT_EQ(store->GetInt("master_volume"), 4);
    EXPECT_EQ(store->Status().failed_writes, 2);
    EXPECT_EQ(store->Status().failed_key, "user_status_0");
    // Said on the terminal once, when keeping stopped; logged every time.
    int alerts = 0;
    for (const LogLine& line : log.Lines()) alerts += line.alert ? 1 : 0;
    EXPECT_EQ(alerts, 1);
}

// A full disk: the write that does not fit is refused and counted; the file
// keeps the value before it; once there is room again, the next write goes
// through and takes the refused one with it.
TEST_F(KeyValueStoreTest, AFullDiskRefusesTheWriteAndTheNextWriteWithRoomCatchesUp) {
    const fs::path file = dir_ / "prefs.db";
    auto store = OpenSqliteStore(file);
    store->SetString("user_status_0", "step 5");
    ASSERT_TRUE(store->Status().keeps_writes);
    {
        FileSizeLimit full(1);
        store->SetString("user_status_0", "step 6");
    }
    EXPECT_EQ(store->Status().failed_writes, 1);
    EXPECT_EQ(store->Status().failed_key, "user_status_0");
    EXPECT_FALSE(store->Status().keeps_writes);
    EXPECT_EQ(store->GetString("user_status_0"), "step 6");
    std::string error;
    EXPECT_EQ(OpenSqliteStoreToRead(file, &error)->GetString("user_status_0"), "step 5") << error;

    store->SetInt("master_volume", 2);
    EXPECT_TRUE(store->Status().keeps_writes);
    store.reset();
    auto reopened = OpenSqliteStore(file);
    EXPECT_EQ(reopened->GetString("user_status_0"), "step 6");
    EXPECT_EQ(reopened->GetInt("master_volume"), 2);
}

TEST_F(KeyValueStoreTest, AFolderFullAtTheStartIsSaidAtOnce) {
    const fs::path file = dir_ / "prefs.db";
    OpenSqliteStore(file)->SetInt("master_volume", 3);
    FileSizeLimit full(1);
    auto store = OpenSqliteStore(file);
    EXPECT_FALSE(store->Status().keeps_writes);
    EXPECT_FALSE(store->Status().problem.empty());
    EXPECT_EQ(store->GetInt("master_volume"), 3);
}

// Looking into a store changes nothing: no side file is made, nothing is
// moved aside, not even for a damaged file, which is reported instead.
TEST_F(KeyValueStoreTest, LookingLeavesTheStoreByteForByte) {
    const fs::path file = dir_ / "prefs.db";
    {
        auto store = OpenSqliteStore(file);
        store->SetString("user_status_0", "game");
        store->SetString("user_status_0.damaged-1", "old");
        store->SetInt("master_volume", 2);
    }
    const auto before = Snapshot(dir_);
    {
        std::string error;
        auto look = OpenSqliteStoreToRead(file, &error);
        ASSERT_NE(look, nullptr) << error;
        EXPECT_EQ(look->GetString("user_status_0"), "game");
        EXPECT_EQ(look->Keys("user_status_0"),
                  (std::vector<std::string>{"user_status_0", "user_status_0.damaged-1"}));
        EXPECT_EQ(look->Keys("user_status_0."), std::vector<std::string>{"user_status_0.damaged-1"});
    }
    EXPECT_EQ(Snapshot(dir_), before);

    WriteBytes(file, std::string(5000, '\x5a'));
    const auto damaged = Snapshot(dir_);
    std::string error;
    EXPECT_EQ(OpenSqliteStoreToRead(file, &error), nullptr);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(Snapshot(dir_), damaged);
    EXPECT_EQ(OpenSqliteStoreToRead(dir_ / "absent.db", &error), nullptr);
    EXPECT_FALSE(fs::exists(dir_ / "absent.db"));
}

// First launches at the same moment: each opens the file store, none falls
// back to memory while another holds the file for its journal switch.
TEST_F(KeyValueStoreTest, FirstLaunchesAtOnceAllOpenTheFile) {
    constexpr int kRounds = 6, kLaunches = 4;
    for (int round = 0; round < kRounds; ++round) {
        const fs::path file = dir_ / ("first-" + std::to_string(round) + ".db");
        std::vector<std::unique_ptr<KeyValueStore>> stores(kLaunches);
        std::vector<std::thread> launches;
        for (int i = 0; i < kLaunches; ++i)
            launches.emplace_back([&, i] {
                stores[i] = OpenSqliteStore(file);
                stores[i]->SetInt("launch_" + std::to_string(i), i);
            });
        for (std::thread& t : launches) t.join();
        for (int i = 0; i < kLaunches; ++i) {
            SCOPED_TRACE("round " + std::to_string(round) + ", launch " + std::to_string(i));
            EXPECT_TRUE(stores[i]->Status().keeps_writes) << stores[i]->Status().problem;
            EXPECT_EQ(stores[i]->Status().failed_writes, 0) << stores[i]->Status().failure;
        }
    }
}

TEST_F(KeyValueStoreTest, OneGameHoldsItsDataFolder) {
    DataFolderLock::Outcome outcome;
    std::string message;
    auto first = DataFolderLock::Take(dir_, outcome, message);
    ASSERT_NE(first, nullptr) << message;
    EXPECT_EQ(outcome, DataFolderLock::Outcome::Taken);

    EXPECT_EQ(DataFolderLock::Take(dir_, outcome, message), nullptr);
    EXPECT_EQ(outcome, DataFolderLock::Outcome::HeldElsewhere);
    EXPECT_NE(message.find(dir_.string()), std::string::npos) << message;

    first.reset();
    EXPECT_NE(DataFolderLock::Take(dir_, outcome, message), nullptr);
    EXPECT_EQ(DataFolderLock::Take(dir_ / "absent", outcome, message), nullptr);
    EXPECT_EQ(outcome, DataFolderLock::Outcome::Unavailable);
}

}  // namespace

// The web front end copies the store's file to the browser's storage when it
// hears of a kept write: every kind of write is heard, a refused one is not
// (there is nothing new in the file to copy).
TEST_F(KeyValueStoreTest, TheKeptWriteListenerHearsEveryKeptWriteAndNoRefusedOne) {
    int heard = 0;
    KeyValueStore::SetKeptWriteListener([&heard] { ++heard; });
    auto store = OpenSqliteStore(dir_ / "prefs.db");
    store->SetInt("master_volume", 3);
    store->SetString("user_status_0", "step 5");
    store->DeleteKey("master_volume");
    store->DeleteAll();
    EXPECT_EQ(heard, 4);
    {
        FileSizeLimit full(1);
        store->SetString("user_status_0", std::string(100000, 'x'));
    }
    EXPECT_EQ(store->Status().failed_writes, 1);
    EXPECT_EQ(heard, 4);
    KeyValueStore::SetKeptWriteListener({});
    store->SetInt("master_volume", 1);
    EXPECT_EQ(heard, 4);
}
