#pragma once
// The owner of the game's memory: the live progress record, the two save
// slots, the quick-save snapshots and the settings record, kept in the
// key–value store (engine::Prefs::Store()), plus a few run-time flags that
// scenes hand to each other. One instance for the process (Instance()).
//
// Stored keys:
//   "user_status_0"                    the current game (Base64 of the record's stream)
//   "user_status_1", "user_status_2"   save slots 0 and 1
//   "master_volume", "language_code", "release_ex_library",
//   "ending_achievement_0" .. "_15"    integers
//   "book_status"                      1024 characters, one digit per book id
//   "extra_shelf_status"               4 characters, one digit per shelf
//   "user_status_N.damaged-K"          a record of "user_status_N" that did not
//                                      decode, kept aside before a new game replaced it
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "murk_b/Config.h"
#include "murk_b/UserConfig.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

class UserProfile {
public:
    // The file the front ends open as the key–value store, inside the data
    // directory (engine::DataDirectory).
    static constexpr const char* kStoreFileName = "prefs.sqlite3";
    static std::filesystem::path StoreFile(const std::filesystem::path& data_dir_override = {});

    // Snapshots kept by QuickSave: the latest step and the ten before it.
    static constexpr int MAX_QUICK_STATUS = Config::QUICK_SAVE_STEP + 1;

    static UserProfile& Instance();
    // The game uses Instance(); tests and tools may keep one of their own.
    UserProfile() = default;

    // --- Lifecycle ---------------------------------------------------------

    // When the title scene is created: the current game, both slots and the
    // settings from the store.
    void InitialLoad();
    // At every main-scene start: saving on, no previous stage, no snapshots.
    void InitParam();
    // A new game: a new live record; nothing is written.
    void reset();

    UserStatus& GetUserStatus() { return user_status; }
    // The cached copy of save slot nNum (the menu shows its step count). A
    // slot number outside 0..1 yields a new record.
    const UserStatus& GetUserStatus(int nNum) const;
    UserConfig& GetUserConfig() { return user_config; }

    // --- Progress records --------------------------------------------------

    // The record stored under "user_status_" + nSlotNo; a new record (and an
    // "ERROR: " log line) when there is none or it does not decode. A stored
    // text that does not decode is first copied aside (KeepAside), so the
    // new game that replaces it at the next save cannot destroy it.
    UserStatus load_status(int nSlotNo);
    // The keys a record that does not decode is copied to: key + ".damaged-" + n.
    static constexpr const char* kAsideSuffix = ".damaged-";
    // Copies `text` of `key` to the first free aside key, unless a copy of
    // the same text is there already; the new key joins kept_aside.
    void KeepAside(const std::string& key, const std::string& text);
    // Stores CreateSaveData() under "user_status_" + nSlotNo; returns the text.
    std::string save_status(int nSlotNo);
    // PreSaveProcess on the live record, then its stored text.
    std::string CreateSaveData();
    // The record of a stored text; on any failure logs "ERROR: " + the reason
    // and returns a new record. An empty text takes that path.
    UserStatus DecodeUserStatus(std::string_view str_data);

    // The stored text of a record as it is (no PreSaveProcess). Writing
    // cannot fail: the record holds only ints, bools and fixed-length arrays
    // of them, so a save never has an "ENC ERROR: " case to recover from.
    static std::string EncodeUserStatus(const UserStatus& status);
    // Decodes a stored text into `out` (which should start as a new record);
    // false with the reason on failure, nothing logged.
    static bool TryDecodeUserStatus(std::string_view text, UserStatus& out, std::string* error = nullptr);

    void load_current();
    // Quitting from the back-key dialog or returning to the title: stores the
    // current game when one is running and saving is on; otherwise drops the
    // live record for the stored current game.
    void SaveCurrentStatus();
    // Saves the live record to slot nSlotNum (0 or 1) and refreshes the
    // slot's cached copy; nothing when no game runs or saving is off.
    void SaveUserStatusSlot(int nSlotNum);

    // --- Quick saves (memory only) ----------------------------------------

    // A snapshot of the live record, slots included; the oldest is dropped
    // beyond MAX_QUICK_STATUS. Nothing while saving is off.
    void QuickSave();
    // At least QUICK_SAVE_STEP snapshots exist.
    bool IsReadyQuickLoad() const;
    // The oldest snapshot becomes the live record and the main scene loads
    // again; nothing when not ready.
    void QuickLoad();
    void DeleteQuickSave();

    // --- Settings ----------------------------------------------------------

    void load_config();
    // Writes "master_volume" and "language_code".
    void save_config();
    // master_volume / 5: 0.0 to 1.0 in steps of 0.2.
    float GetMasterVolumeReal() const;
    // Not written until save_config.
    void SetLanguageCode(int lang);
    // The two-letter code every text lookup uses ("en", "ja").
    std::string GetLanguageCode() const;

    // --- Endings and the extra library ------------------------------------

    // Indexed by the ending type value; outside 0..15 nothing is reached.
    bool GetEndingAchievement(int nEndType) const;
    // Sets and writes "ending_achievement_" + nEndType as 1 or 0.
    void SetEndingAchievement(int nEndType, bool val);
    // Any ending reached.
    bool isCleared() const;
    // Sets and writes "release_ex_library".
    void SetExLibrary(bool is_release);

    // --- Books -------------------------------------------------------------

    // A book id outside 0..1023 has status BOOK_NONE.
    int GetBookStatus(int book_id) const;
    int GetkBookStatus(int book_id) const { return GetBookStatus(book_id); }
    // Changes the status in memory and raises update_book_status when it
    // differs; written later (SaveBookStatusUpdate, save_book_status).
    void SetBookStatus(int book_id, int status);
    void SaveBookStatusUpdate();
    // Writes "book_status": per book the first character of its status's
    // decimal form. Clears update_book_status.
    void save_book_status();
    // Reads "book_status". A text that is empty or longer than the table is
    // ignored whole; a shorter one sets only the books it covers. A character
    // that is not a decimal digit leaves its book as it was (logged once per
    // load); the game only writes digits, so such a text is damaged, and the
    // rest of it is still good. The same holds for the shelf text.
    void load_book_status();
    // Book 1..1023 still uncollected: it becomes BOOK_GET, the table is
    // written, true. Otherwise false and nothing changes.
    bool SetBookUnlocked(int book_id);
    // Collects every uncollected book the book data relates to the stage;
    // writes the table when anything changed. Returns how many were new.
    int RegistNewBook(int stage_id);
    // Every book id with a status other than 0, ascending.
    std::vector<int> GetCollectedBookIDs() const;
    int GetCollectedBookCount() const;

    // --- Extra shelves -----------------------------------------------------

    // The first locked shelf opens and the shelves are written; false when
    // none is locked.
    bool ExpandExtraShelf();
    // An open shelf becomes taken and the shelves are written; false (and no
    // change) for any other shelf.
    bool SetShelfSold(int shelf_id);
    // EX_SHELF_NONE for a shelf outside 0..3.
    int GetShelfStatus(int shelf_id) const;
    void save_extra_shelf_status();
    void load_extra_shelf_status();

    // --- State ---------------------------------------------------------------

    UserStatus user_status;
    std::array<UserStatus, Config::SAVE_SLOT_COUNT> user_status_slot;
    // Oldest first.
    std::vector<UserStatus> list_quick_status;
    UserConfig user_config;

    // Run-time flags; none of them is stored.
    bool is_caution_shown = false;
    // Set by sequences that lead into an ending; cleared when they hand back
    // to play and at every main-scene start.
    bool is_disable_save = false;
    int previous_stage_id = 0;
    bool first_interstitial_skip = true;
    bool winner_is_omiyo = false;
    bool mugen_want_to_die = false;
    // A book status changed since the book table was last written.
    bool update_book_status = false;
    // Keys of the records kept aside in this run that the player has not
    // been told about yet (the title tells, then clears the list).
    std::vector<std::string> kept_aside;
};

}  // namespace Quenmark::Murkhold
