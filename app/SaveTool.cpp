// `murkhold save ...`: looks into saved games.
//   decode               stored text on standard input -> the record as JSON
//   encode               the record as JSON on standard input -> stored text
//   show [--data-dir D]  the current game, both slots, the records kept aside and
//                        the settings of a store; looking changes nothing
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "Commands.h"
#include "engine/KeyValueStore.h"
#include "murk_b/Config.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"

namespace murkhold_app {
namespace {

using Quenmark::Murkhold::UserProfile;
using Quenmark::Murkhold::UserStatus;

constexpr const char* kUsage = "usage: murkhold save decode|encode|show [--data-dir DIR]\n";

// Reads to the end of the input, line breaks included; Decode trims the end of the text itself,
// while Encode passes it to the JSON reader as it came.
std::string ReadStandardInput() {
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

// The line break that ends a piped text is not part of it.
std::string WithoutTrailingSpace(std::string text) {
    // The empty test comes first because back() on an empty string is undefined; a text of nothing
    // but blanks ends up empty.
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) {
        text.pop_back();
    }
    return text;
}

// The JSON goes to standard output and the reason for a failure to standard error, so a pipe never
// receives a message in place of a record. The status is 1 on failure.
int Decode() {
    UserStatus status;
    std::string error;
    if (!UserProfile::TryDecodeUserStatus(WithoutTrailingSpace(ReadStandardInput()), status, &error)) {
        std::fprintf(stderr, "murkhold save decode: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", status.ToJson().c_str());
    return 0;
}

// The way back from Decode: JSON in, stored text out, with the same split of output and errors.
// The line break printed after the text is one that Decode drops again.
int Encode() {
    UserStatus status;
    std::string error;
    if (!UserStatus::FromJson(ReadStandardInput(), status, &error)) {
        std::fprintf(stderr, "murkhold save encode: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", UserProfile::EncodeUserStatus(status).c_str());
    return 0;
}

// Prints one of three results for a key: "none" when it is not stored, the record as JSON, or the
// reason it does not decode. A damaged record is reported and the listing goes on, so one bad slot
// does not hide the others.
void ShowRecord(engine::KeyValueStore& store, const char* label, const std::string& key) {
    std::printf("%s (%s): ", label, key.c_str());
    if (!store.HasKey(key)) {
        std::printf("none\n");
        return;
    }
    UserStatus status;
    std::string error;
    if (UserProfile::TryDecodeUserStatus(store.GetString(key), status, &error)) {
        std::printf("%s\n", status.ToJson().c_str());
    } else {
        std::printf("does not decode: %s\n", error.c_str());
    }
}

// Asks HasKey first, so that a setting that was never stored is told apart from one stored with
// some number.
void ShowInt(engine::KeyValueStore& store, const std::string& key) {
    if (store.HasKey(key)) {
        std::printf("%s: %d\n", key.c_str(), store.GetInt(key));
    } else {
        std::printf("%s: not stored\n", key.c_str());
    }
}

// The stored text has one character per book, and its position is the book's id. '0' is not
// collected, '1' is new and a higher digit is read: "0120" prints 4 characters, 2 collected (1
// new, 1 read): 1 2.
void ShowBooks(engine::KeyValueStore& store) {
    if (!store.HasKey("book_status")) {
        std::printf("book_status: not stored\n");
        return;
    }
    const std::string text = store.GetString("book_status");
    int fresh = 0, read = 0, damaged = 0;
    std::string ids;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            // A character that is no digit still takes up its position, so the ids after it do not
            // shift; it is counted apart and not as collected.
            ++damaged;
        } else if (c != '0') {
            (c == '1' ? fresh : read) += 1;
            ids += ' ' + std::to_string(i);
        }
    }
    std::printf("book_status: %zu characters, %d collected (%d new, %d read):%s\n", text.size(), fresh + read,
                fresh, read, ids.c_str());
    if (damaged > 0) std::printf("book_status: %d characters are not digits\n", damaged);
}

// What the game kept aside: the records copied because they did not decode,
// and the damaged store files moved beside the store.
void ShowKeptAside(engine::KeyValueStore& store, const std::filesystem::path& file) {
    int shown = 0;
    // The bound is inclusive because number 0 is the current game and the slots use 1 to
    // SAVE_SLOT_COUNT.
    for (int n = 0; n <= Config::SAVE_SLOT_COUNT; ++n) {
        const std::string key = "user_status_" + std::to_string(n);
        for (const std::string& k : store.Keys(key + UserProfile::kAsideSuffix)) {
            std::printf("kept aside (%s): %zu characters that do not decode\n", k.c_str(),
                        store.GetString(k).size());
            ++shown;
        }
    }
    // With an error code, a folder that cannot be opened gives an empty listing instead of an
    // exception.
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    const std::string damaged = file.filename().string() + ".damaged-";
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path(), ec)) {
        // What follows "damaged-" may hold digits alone: a name ending in "damaged-12" is listed,
        // and "damaged-12-wal" is not, because of its second dash.
        const std::string name = e.path().filename().string();
        // Its side files (-wal, -shm) belong to it and are not listed apart.
        if (name.starts_with(damaged) &&
            name.find_first_not_of("0123456789", damaged.size()) == std::string::npos)
            files.push_back(e.path());
    }
    // A directory is listed in no particular order; sorting keeps the output the same from run to
    // run. The order is that of text, so "10" comes before "9".
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::printf("kept aside (file %s): a damaged store of %ju bytes\n", f.filename().string().c_str(),
                    static_cast<uintmax_t>(std::filesystem::file_size(f, ec)));
        ++shown;
    }
    if (shown == 0) std::printf("kept aside: none\n");
}

// Prints the whole store in a fixed order and returns 0 even when some records do not decode; 1 is
// for a store that cannot be opened. An empty `data_dir` selects the default folder.
int Show(const std::filesystem::path& data_dir) {
    // Looking must not create anything: a given folder is taken as it is
    // (DataDirectory would create it), and the store is only read.
    const std::filesystem::path file = data_dir.empty()
                                           ? engine::DataDirectoryPath() / UserProfile::kStoreFileName
                                           : data_dir / UserProfile::kStoreFileName;
    std::string error;
    auto store = engine::OpenSqliteStoreToRead(file, &error);
    if (!store) {
        std::fprintf(stderr, "murkhold save show: %s\n", error.c_str());
        return 1;
    }
    std::printf("store: %s\n", file.string().c_str());
    ShowRecord(*store, "current game", "user_status_0");
    // Slot numbers are printed from 0 but stored one higher, since user_status_0 is the current
    // game: slot 0 is read from user_status_1.
    for (int slot = 0; slot < Config::SAVE_SLOT_COUNT; ++slot) {
        ShowRecord(*store, ("slot " + std::to_string(slot)).c_str(),
                   "user_status_" + std::to_string(slot + 1));
    }
    ShowKeptAside(*store, file);
    ShowInt(*store, "master_volume");
    ShowInt(*store, "language_code");
    ShowInt(*store, "release_ex_library");
    std::string reached;
    for (int type = 0; type < Config::NUMBER_OF_ENDING; ++type) {
        // Each ending type has a key of its own, numbered from 0, and just the value 1 counts as
        // reached.
        if (store->GetInt("ending_achievement_" + std::to_string(type)) == 1)
            reached += ' ' + std::to_string(type);
    }
    std::printf("ending_achievement:%s\n", reached.empty() ? " none" : reached.c_str());
    ShowBooks(*store);
    if (store->HasKey("extra_shelf_status")) {
        std::printf("extra_shelf_status: %s\n", store->GetString("extra_shelf_status").c_str());
    } else {
        std::printf("extra_shelf_status: not stored\n");
    }
    return 0;
}

}  // namespace

// Returns 2 with the usage text for arguments it does not accept, which keeps that apart from the
// 1 of a command that failed. Extra arguments are refused, not ignored.
int RunSaveCommand(const std::vector<std::string>& args) {
    if (args.size() == 1 && args[0] == "decode") return Decode();
    if (args.size() == 1 && args[0] == "encode") return Encode();
    if (!args.empty() && args[0] == "show") {
        if (args.size() == 1) return Show({});
        // An empty folder name is refused here because Show would take it to mean the default
        // folder.
        if (args.size() == 3 && args[1] == "--data-dir" && !args[2].empty()) return Show(args[2]);
    }
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace murkhold_app
