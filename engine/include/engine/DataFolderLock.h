#pragma once
// One game per data folder: an advisory lock on a file in the folder, held
// for as long as the object lives (and let go by the system when the process
// ends, however it ends). A second game on the same folder finds it held and
// leaves the folder alone, instead of both writing the same store.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
public:
    enum class Outcome {
        // The lock is ours.
        Taken,
        // Another process holds it: the game is already running there.
        HeldElsewhere,
        // The folder cannot hold a lock (it does not exist, or is not a
        // folder); nothing can be written there either, so the caller may go on.
        Unavailable,
    };

    static constexpr const char* kFileName = "murkhold.lock";

    // Tries to take the lock of `folder` without waiting. `message` says why
    // when it is not Taken. The lock is null unless the outcome is Taken.
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder, Outcome& outcome,
                                                std::string& message);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
