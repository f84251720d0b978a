#pragma once
// Device services of the desktop window. Opening a web address starts the
// desktop's opener (xdg-open) directly, with the address as its one argument
// and no shell, and reports failure when there is no opener. Sharing puts the
// subject and body on the clipboard and tells the front end, which says so
// with a toast. A quit request is seen by the front end's frame loop through
// Platform::QuitRequested.
#include <functional>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace engine {

class SdlPlatformBackend final : public PlatformBackend {
public:
    // `shared` hears of every share: true when the text is on the clipboard.
    explicit SdlPlatformBackend(std::function<void(bool copied)> shared = {});
    ~SdlPlatformBackend() override;

    bool OpenURL(const std::string& url) override;
    void Share(const std::string& subject, const std::string& body) override;

    // The program started for web addresses (tests point it elsewhere).
    void SetOpener(std::string program) { opener_ = std::move(program); }
    // Collects openers that have exited, so none is left a zombie.
    void ReapOpeners();

    // The text put on the clipboard for a share.
    static std::string ShareText(const std::string& subject, const std::string& body);

private:
    std::function<void(bool)> shared_;
    std::string opener_ = "xdg-open";
    std::vector<int> children_;
};

}  // namespace engine
