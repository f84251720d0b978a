#pragma once
// Device services in the browser: a web address opens in a new tab, a share
// goes to the browser's share sheet where it has one, else to the clipboard
// (the front end says so with a toast).
#include <functional>
#include <string>

#include "engine/Platform.h"

namespace murkhold_app {

class WebPlatformBackend final : public engine::PlatformBackend {
public:
    // `shared` hears of every share: true when it went to the clipboard
    // (false when the browser's own share sheet took it, or nothing did).
    explicit WebPlatformBackend(std::function<void(bool copied)> shared = {});

    bool OpenURL(const std::string& url) override;
    void Share(const std::string& subject, const std::string& body) override;

private:
    std::function<void(bool)> shared_;
};

}  // namespace murkhold_app
