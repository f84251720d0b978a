// The key–value store: the rules both stores share, what the file store keeps
// across a restart, how it copes with a damaged file, and where it lives.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        dir_ = fs::temp_directory_path() /
               ("murkhold-kv-" + std::to_string(getpid()) + "-" +
                std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
        Log::SetEcho(true);
    }

    static void WriteBytes(const fs::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string ReadBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
};

// Sets an environment variable (or removes it, for nullopt) for one test.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~EnvVar() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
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

TEST_F(KeyValueStoreTest, SqliteThatCannotOpenLogsAndKeepsTheGameRunning) {
    // The folder for the store is blocked by a file: nothing can be created.
    WriteBytes(dir_ / "blocked", "not a folder");
    Log::Capture log;
    auto store = OpenSqliteStore(dir_ / "blocked" / "prefs.db");
    EXPECT_TRUE(log.Contains("will not be kept"));
    EXPECT_EQ(ReadBytes(dir_ / "blocked"), "not a folder");
    store->SetInt("master_volume", 4);
    EXPECT_EQ(store->GetInt("master_volume"), 4);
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
        {"relative xdg ignored", {}, std::string("rel/data"), dir_ / "home" / ".local" / "share" / "murkhold"},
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

}  // namespace
