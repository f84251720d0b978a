#include "engine/SdlPlatformBackend.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/Log.h"

extern char** environ;

namespace engine {

SdlPlatformBackend::SdlPlatformBackend(std::function<void(bool)> shared) : shared_(std::move(shared)) {}

SdlPlatformBackend::~SdlPlatformBackend() {
    // Openers still running are left to finish on their own; their exit is
    // collected by whoever adopts them once this process ends.
    ReapOpeners();
}

bool SdlPlatformBackend::OpenURL(const std::string& url) {
    ReapOpeners();
    // The address is one argument of the opener: nothing in it is read by a
    // shell, and it cannot start with '-' (Platform passes only http/https).
    std::string program = opener_;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Error("Cannot start " + program + " to open the address: " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void SdlPlatformBackend::ReapOpeners() {
    std::erase_if(children_, [](int pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

std::string SdlPlatformBackend::ShareText(const std::string& subject, const std::string& body) {
    if (subject.empty()) return body;
    if (body.empty()) return subject;
    return subject + "\n" + body;
}

void SdlPlatformBackend::Share(const std::string& subject, const std::string& body) {
    const std::string text = ShareText(subject, body);
    const bool copied = SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0;
    if (!copied) Log::Error(std::string("Cannot put the shared text on the clipboard: ") + SDL_GetError());
    if (shared_) shared_(copied);
}

}  // namespace engine
