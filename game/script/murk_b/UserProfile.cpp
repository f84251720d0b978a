/*
 * Holds the one shared profile in memory and mirrors it to the preference store as text and
 * numbers. InitialLoad fills the record in play from status key 0, the slot copies from keys 1 and
 * 2, then the settings. Progress is written through CreateSaveData and read through load_status,
 * which falls back to a new record when the text does not decode. Quick-save snapshots stay in
 * memory. Endings, shelves and newly unlocked books are stored at once, while SetBookStatus, the
 * volume and the language wait for a separate save call.
 */
#include "murk_b/UserProfile.h"

#include <cstdint>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "murk_b/misc/BookData.h"
#include "murk_b/misc/Util.h"

namespace Quenmark::Murkhold {
namespace {

engine::KeyValueStore& Store() {
    return engine::Prefs::Store();
}

std::string StatusKey(int slot) {
    return "user_status_" + std::to_string(slot);
}

// The stream of one record between serializer and Base64: reused, so that a
// save or a snapshot allocates nothing but its text.
std::vector<std::uint8_t>& StreamBuffer() {
    // One buffer per thread, shared by encoding and decoding, so nothing may rely on its contents
    // between calls.
    thread_local std::vector<std::uint8_t> buffer;
    return buffer;
}

// A digit table read back. A text that is empty or longer than the table is
// ignored whole; a shorter one sets the positions it covers. A character that
// is not a decimal digit leaves its position as it was (the game only writes
// digits, so such a text is damaged; the rest of it is still good).
template <std::size_t N>
void LoadDigits(const char* key, std::array<int, N>& table) {
    const std::string text = Store().GetString(key, "");
    if (text.empty() || text.size() > N) return;
    int damaged = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            // The text "102" sets entries 0, 1 and 2 and leaves the later ones as they were.
            table[i] = c - '0';
        } else {
            ++damaged;
        }
    }
    if (damaged > 0) {
        engine::Log::Error(std::string("UserProfile: \"") + key + "\" holds " + std::to_string(damaged) +
                           " characters that are not digits; their entries keep their status");
    }
}

// One character per entry: the first character of its decimal form.
template <std::size_t N>
void SaveDigits(const char* key, const std::array<int, N>& table) {
    // The text has exactly N characters, so a character's position is its entry's id: {0, 2, 1}
    // becomes "021". Statuses must stay within 0 to 9 to be read back.
    std::string text(N, '0');
    for (std::size_t i = 0; i < N; ++i) {
        const int v = table[i];
        text[i] = (v >= 0 && v <= 9) ? static_cast<char>('0' + v) : std::to_string(v)[0];
    }
    Store().SetString(key, text);
}

const UserStatus& NewStatus() {
    // Static, so that GetUserStatus can return a reference to it that outlives the call.
    static const UserStatus status;
    return status;
}

}  // namespace

std::filesystem::path UserProfile::StoreFile(const std::filesystem::path& data_dir_override) {
    return engine::DataDirectory(data_dir_override) / kStoreFileName;
}

UserProfile& UserProfile::Instance() {
    static UserProfile instance;
    return instance;
}

// --- Lifecycle -------------------------------------------------------------

void UserProfile::InitialLoad() {
    engine::Log::Info("UserProfile.InitialLoad");
    // Key 0 is the game in play; slot n is stored under key n + 1.
    user_status = load_status(0);
    user_status_slot[0] = load_status(1);
    user_status_slot[1] = load_status(2);
    load_config();
}

void UserProfile::InitParam() {
    engine::Log::Info("Initialized Profile");
    is_disable_save = false;
    previous_stage_id = 0;
    // Snapshots of the earlier game must go, or QuickLoad could bring that game back into the new
    // one.
    DeleteQuickSave();
}

void UserProfile::reset() {
    // Changes memory alone; the stored text stays until the next save.
    user_status = UserStatus();
}

const UserStatus& UserProfile::GetUserStatus(int nNum) const {
    if (nNum < 0 || nNum >= Config::SAVE_SLOT_COUNT) {
        engine::Log::Error("UserProfile.GetUserStatus: no save slot " + std::to_string(nNum));
        // A bad slot number reads as a blank record, so the caller gets a valid reference either
        // way.
        return NewStatus();
    }
    return user_status_slot[nNum];
}

// --- Progress records ------------------------------------------------------

UserStatus UserProfile::load_status(int nSlotNo) {
    const std::string key = StatusKey(nSlotNo);
    const std::string text = Store().GetString(key, "");
    UserStatus status;
    std::string error;
    if (TryDecodeUserStatus(text, status, &error)) return status;
    engine::Log::Error("ERROR: " + error);
    // The next save to this key would overwrite the damaged text, so it is copied first. An empty
    // text has nothing to keep.
    if (!text.empty()) KeepAside(key, text);
    // A fresh record rather than `status`, which a failed read may have left partly filled.
    return UserStatus();
}

void UserProfile::KeepAside(const std::string& key, const std::string& text) {
    const std::string prefix = key + kAsideSuffix;
    // Read again at every title: the same damaged text is kept once.
    for (const std::string& kept : Store().Keys(prefix)) {
        if (Store().GetString(kept) == text) return;
    }
    // Takes the first free number: with copies 1 and 2 present, the new one is 3.
    int n = 1;
    while (Store().HasKey(prefix + std::to_string(n))) ++n;
    const std::string aside = prefix + std::to_string(n);
    Store().SetString(aside, text);
    engine::Log::Error("UserProfile: \"" + key + "\" does not decode; kept a copy under \"" + aside + "\"");
    // Lists just the copies made in this run; a text that was already kept returns above.
    kept_aside.push_back(aside);
}

std::string UserProfile::save_status(int nSlotNo) {
    std::string text = CreateSaveData();
    Store().SetString(StatusKey(nSlotNo), text);
    // Handed back so that SaveUserStatusSlot can decode it without reading the store again.
    return text;
}

std::string UserProfile::CreateSaveData() {
    // Must run before the encoding, so that what it changes in the live record reaches the text.
    user_status.PreSaveProcess();
    return EncodeUserStatus(user_status);
}

std::string UserProfile::EncodeUserStatus(const UserStatus& status) {
    std::string text;
    UserStatus::SerialClass().WriteText(status, text, StreamBuffer());
    return text;
}

bool UserProfile::TryDecodeUserStatus(std::string_view text, UserStatus& out, std::string* error) {
    return UserStatus::SerialClass().ReadText(text, out, StreamBuffer(), error);
}

UserStatus UserProfile::DecodeUserStatus(std::string_view str_data) {
    UserStatus status;
    std::string error;
    if (!TryDecodeUserStatus(str_data, status, &error)) {
        engine::Log::Error("ERROR: " + error);
        return UserStatus();
    }
    return status;
}

void UserProfile::load_current() {
    user_status = load_status(0);
}

void UserProfile::SaveCurrentStatus() {
    // A game without a step, or with saving disabled, is not written. The live record is then
    // replaced by the stored one, so its unsaved changes are lost after this call.
    if (user_status.step_count > 0 && !is_disable_save) {
        save_status(0);
    } else {
        // Nothing worth keeping: the title's Continue resumes the last stored game.
        user_status = load_status(0);
    }
}

void UserProfile::SaveUserStatusSlot(int nSlotNum) {
    if (nSlotNum < 0 || nSlotNum >= Config::SAVE_SLOT_COUNT) {
        engine::Log::Error("UserProfile.SaveUserStatusSlot: no save slot " + std::to_string(nSlotNum));
        return;
    }
    // Unlike SaveCurrentStatus, this leaves the live record alone when there is nothing to save.
    if (user_status.step_count <= 0 || is_disable_save) return;
    // Decoded again, so the cached copy does not follow the live record.
    user_status_slot[nSlotNum] = DecodeUserStatus(save_status(nSlotNum + 1));
}

// --- Quick saves -----------------------------------------------------------

void UserProfile::QuickSave() {
    if (is_disable_save) return;
    // Room for one more than the limit, because the new snapshot is added before the oldest is
    // dropped; the list then never has to grow again.
    if (list_quick_status.capacity() < MAX_QUICK_STATUS + 1) list_quick_status.reserve(MAX_QUICK_STATUS + 1);
    // Takes the same path as a real save, including PreSaveProcess, but writes nothing to the
    // store.
    list_quick_status.push_back(DecodeUserStatus(CreateSaveData()));
    if (list_quick_status.size() > static_cast<std::size_t>(MAX_QUICK_STATUS)) {
        // The oldest snapshot is at the front; dropping it keeps the list at the limit and in
        // order of age.
        list_quick_status.erase(list_quick_status.begin());
    }
}

bool UserProfile::IsReadyQuickLoad() const {
    return list_quick_status.size() >= static_cast<std::size_t>(Config::QUICK_SAVE_STEP);
}

void UserProfile::QuickLoad() {
    if (!IsReadyQuickLoad()) return;
    // Goes back to the oldest snapshot, not the latest. It is copied, so the list keeps it, and
    // the record is in place before the scene load is requested.
    user_status = list_quick_status.front();
    engine::SceneManager::LoadScene(Config::MAIN_SCENE_ID);
}

void UserProfile::DeleteQuickSave() {
    list_quick_status.clear();
}

// --- Settings ----------------------------------------------------------------

void UserProfile::load_config() {
    // A volume outside the scale can only come from a damaged store; it would
    // drive the listener above full volume.
    const int volume = Store().GetInt("master_volume", UserConfig::MAX_MASTER_VOLUME);
    // A stored -2 becomes 0 and a stored 9 becomes 5.
    user_config.master_volume = volume < 0                               ? 0
                                : volume > UserConfig::MAX_MASTER_VOLUME ? UserConfig::MAX_MASTER_VOLUME
                                                                         : volume;
    // The fallback language applies when none has been stored yet.
    user_config.language_code = Store().GetInt("language_code", Util::GetValidLanguageID());
    user_config.release_ex_library = Store().GetInt("release_ex_library", 0);
    for (int i = 0; i < Config::NUMBER_OF_ENDING; ++i) {
        // Just the value 1 counts as reached; a missing key reads as 0.
        user_config.ending_achievement[i] = Store().GetInt("ending_achievement_" + std::to_string(i), 0) == 1;
    }
    load_book_status();
    load_extra_shelf_status();
}

void UserProfile::save_config() {
    // Writes two values only; endings, books and shelves are stored by their own methods.
    Store().SetInt("master_volume", user_config.master_volume);
    Store().SetInt("language_code", user_config.language_code);
}

float UserProfile::GetMasterVolumeReal() const {
    // Step 3 gives 0.6; without the casts, integer division would turn every step below 5 into 0.
    return static_cast<float>(user_config.master_volume) / static_cast<float>(UserConfig::MAX_MASTER_VOLUME);
}

void UserProfile::SetLanguageCode(int lang) {
    // Not stored until save_config runs.
    user_config.language_code = lang;
}

std::string UserProfile::GetLanguageCode() const {
    return Util::GetLanguageCode(user_config.language_code);
}

// --- Endings and the extra library ------------------------------------------

bool UserProfile::GetEndingAchievement(int nEndType) const {
    // An unknown ending type reads as not reached, without an error in the log.
    if (nEndType < 0 || nEndType >= Config::NUMBER_OF_ENDING) return false;
    return user_config.ending_achievement[nEndType];
}

void UserProfile::SetEndingAchievement(int nEndType, bool val) {
    if (nEndType < 0 || nEndType >= Config::NUMBER_OF_ENDING) {
        engine::Log::Error("UserProfile.SetEndingAchievement: no ending type " + std::to_string(nEndType));
        return;
    }
    user_config.ending_achievement[nEndType] = val;
    // Stored under a key of its own at once, so save_config is not needed afterwards.
    Store().SetInt("ending_achievement_" + std::to_string(nEndType), val ? 1 : 0);
}

bool UserProfile::isCleared() const {
    for (bool reached : user_config.ending_achievement) {
        if (reached) return true;
    }
    return false;
}

void UserProfile::SetExLibrary(bool is_release) {
    user_config.release_ex_library = is_release ? 1 : 0;
    Store().SetInt("release_ex_library", user_config.release_ex_library);
}

// --- Books -------------------------------------------------------------------

int UserProfile::GetBookStatus(int book_id) const {
    if (book_id < 0 || book_id >= Config::NUMBER_OF_BOOK) return Config::BOOK_NONE;
    return user_config.book_ids[book_id];
}

void UserProfile::SetBookStatus(int book_id, int status) {
    if (book_id < 0 || book_id >= Config::NUMBER_OF_BOOK) return;
    // Setting the same status again does not raise the flag, so it causes no store write.
    if (user_config.book_ids[book_id] == status) return;
    user_config.book_ids[book_id] = status;
    // The caller must see to the write later, through SaveBookStatusUpdate or the closing of the
    // library window.
    update_book_status = true;
}

void UserProfile::SaveBookStatusUpdate() {
    if (update_book_status) save_book_status();
}

void UserProfile::save_book_status() {
    SaveDigits("book_status", user_config.book_ids);
    update_book_status = false;
}

void UserProfile::load_book_status() {
    LoadDigits("book_status", user_config.book_ids);
}

bool UserProfile::SetBookUnlocked(int book_id) {
    // Id 0 is refused here, although SetBookStatus accepts it.
    if (book_id <= 0 || book_id >= Config::NUMBER_OF_BOOK) return false;
    // A book already collected or read keeps its status. True is therefore returned once per book,
    // when it is really new.
    if (user_config.book_ids[book_id] != Config::BOOK_NONE) return false;
    user_config.book_ids[book_id] = Config::BOOK_GET;
    // Writes the whole table, so status changes still waiting are stored along with this one.
    save_book_status();
    return true;
}

int UserProfile::RegistNewBook(int stage_id) {
    const auto related =
        BookData::Instance().GetRelatedID(stage_id, [this](int id) { return GetBookStatus(id); });
    int count = 0;
    for (int id : related) {
        // An id listed twice counts once, as the first pass has already changed its status. With
        // related ids 3, 4 and 9 and book 4 collected, the result is 2.
        if (id >= 1 && id < Config::NUMBER_OF_BOOK && user_config.book_ids[id] == Config::BOOK_NONE) {
            SetBookStatus(id, Config::BOOK_GET);
            ++count;
        }
    }
    // The flag may have been raised before this call, so a write can happen even when the count is
    // 0.
    if (update_book_status) save_book_status();
    return count;
}

std::vector<int> UserProfile::GetCollectedBookIDs() const {
    std::vector<int> ids;
    for (int i = 0; i < Config::NUMBER_OF_BOOK; ++i) {
        // Goes through the table in order, so the ids come out ascending and without duplicates.
        if (user_config.book_ids[i] != 0) ids.push_back(i);
    }
    return ids;
}

int UserProfile::GetCollectedBookCount() const {
    int n = 0;
    // Same test as in GetCollectedBookIDs, so the count equals that list's size.
    for (int status : user_config.book_ids) n += status != 0 ? 1 : 0;
    return n;
}

// --- Extra shelves -----------------------------------------------------------

bool UserProfile::ExpandExtraShelf() {
    // Opens the lowest-numbered closed shelf, one per call: sold, none, none becomes sold, open,
    // none. Taken by reference so that the change reaches the table. False means no closed shelf
    // was left.
    for (int& status : user_config.extra_shelf_status) {
        if (status == Config::EX_SHELF_NONE) {
            status = Config::EX_SHELF_OPEN;
            save_extra_shelf_status();
            return true;
        }
    }
    return false;
}

bool UserProfile::SetShelfSold(int shelf_id) {
    if (shelf_id < 0 || shelf_id >= Config::NUMBER_OF_SHELF) return false;
    // Only an open shelf can be sold; a closed one must be opened first, and a second sale returns
    // false without a write.
    if (user_config.extra_shelf_status[shelf_id] != Config::EX_SHELF_OPEN) return false;
    user_config.extra_shelf_status[shelf_id] = Config::EX_SHELF_SOLD;
    save_extra_shelf_status();
    return true;
}

int UserProfile::GetShelfStatus(int shelf_id) const {
    if (shelf_id < 0 || shelf_id >= Config::NUMBER_OF_SHELF) return Config::EX_SHELF_NONE;
    return user_config.extra_shelf_status[shelf_id];
}

void UserProfile::save_extra_shelf_status() {
    SaveDigits("extra_shelf_status", user_config.extra_shelf_status);
}

void UserProfile::load_extra_shelf_status() {
    // Entries the stored text does not cover keep the value they have in memory.
    LoadDigits("extra_shelf_status", user_config.extra_shelf_status);
}

}  // namespace Quenmark::Murkhold
