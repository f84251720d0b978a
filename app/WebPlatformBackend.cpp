#include "WebPlatformBackend.h"

#include <emscripten.h>

#include "engine/SdlPlatformBackend.h"

namespace murkhold_app {

namespace {

// A new tab without a handle back to the game's page ("noopener" makes
// window.open return null, so a blocked pop-up cannot be told apart).
EM_JS(int, WebOpenUrl, (const char* url), {
    try {
        window.open(UTF8ToString(url), "_blank", "noopener");
        return 1;
    } catch (e) {
        return 0;
    }
});

// 1: the browser's share sheet took it; 2: on the clipboard; 0: neither.
EM_JS(int, WebShare, (const char* subject, const char* body, const char* clipboard), {
    if (navigator.share) {
        navigator.share({title : UTF8ToString(subject), text : UTF8ToString(body)}).catch(function(){});
        return 1;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(UTF8ToString(clipboard)).catch(function(){});
        return 2;
    }
    return 0;
});

}  // namespace

WebPlatformBackend::WebPlatformBackend(std::function<void(bool)> shared) : shared_(std::move(shared)) {}

bool WebPlatformBackend::OpenURL(const std::string& url) {
    return WebOpenUrl(url.c_str()) != 0;
}

void WebPlatformBackend::Share(const std::string& subject, const std::string& body) {
    const std::string clipboard = engine::SdlPlatformBackend::ShareText(subject, body);
    const int how = WebShare(subject.c_str(), body.c_str(), clipboard.c_str());
    if (how != 1 && shared_) shared_(how == 2);
}

}  // namespace murkhold_app
