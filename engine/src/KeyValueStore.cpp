// The part every store shares: keeping count of the writes that did not reach
// the file, and saying so once when keeping stops.
#include "engine/KeyValueStore.h"

#include "engine/Log.h"

namespace engine {

namespace {

std::string Where(const StoreStatus& status) {
    return status.folder.empty() ? std::string("this run") : status.folder.string();
}

std::function<void()>& KeptWriteListener() {
    static std::function<void()> listener;
    return listener;
}

}  // namespace

void KeyValueStore::StartUnkept(const std::filesystem::path& folder, const std::string& problem) {
    status_.folder = folder;
    status_.keeps_writes = false;
    status_.problem = problem;
    alerted_ = true;
    Log::Alert("Progress cannot be saved in " + Where(status_) + ": " + problem);
}

void KeyValueStore::NoteFailedWrite(const std::string& key, const std::string& reason) {
    ++status_.failed_writes;
    status_.failed_key = key;
    status_.failure = reason;
    const std::string text =
        "Progress cannot be saved in " + Where(status_) + ": key \"" + key + "\" not written: " + reason;
    if (status_.keeps_writes || !alerted_) {
        status_.keeps_writes = false;
        status_.problem = reason;
        alerted_ = true;
        Log::Alert(text);
    } else {
        Log::Error(text);
    }
}

void KeyValueStore::SetKeptWriteListener(std::function<void()> listener) {
    KeptWriteListener() = std::move(listener);
}

void KeyValueStore::NoteKeptWrite() {
    if (const auto& listener = KeptWriteListener()) listener();
    if (status_.keeps_writes) return;
    // Space was freed, or the file became writable again: the next failure
    // is news again.
    status_.keeps_writes = true;
    status_.problem.clear();
    alerted_ = false;
    Log::Info("Saving works again in " + Where(status_));
}

}  // namespace engine
