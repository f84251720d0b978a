#include "engine/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// The file to lock: the lock file, or the folder itself where the file
// cannot be made (a read-only folder), so two games on a read-only folder
// still exclude each other.
int OpenLockTarget(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / DataFolderLock::kFileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd;
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, Outcome& outcome,
                                                     std::string& message) {
    const int fd = OpenLockTarget(folder);
    if (fd < 0) {
        outcome = Outcome::Unavailable;
        message = "cannot open " + folder.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // flock, not fcntl: SQLite's own fcntl locks on the store are separate,
    // and closing any other descriptor of the file does not drop this one.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        outcome = err == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
        message = err == EWOULDBLOCK ? "another game is running with the data folder " + folder.string()
                                     : "cannot lock " + folder.string() + ": " + std::strerror(err);
        return nullptr;
    }
    outcome = Outcome::Taken;
    message.clear();
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    ::close(fd_);
}

}  // namespace engine
