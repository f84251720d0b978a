// Device services with headless defaults. Requests that leave the game (web
// addresses, shares) are recorded before they reach the backend, so tests and
// the headless runner can check them without a desktop.
#include "engine/Platform.h"

#include <cstdlib>
#include <optional>

#include "engine/Log.h"

namespace engine {

namespace {

struct PlatformState {
    std::unique_ptr<PlatformBackend> backend = std::make_unique<PlatformBackend>();
    bool quit_requested = false;
    std::vector<std::string> opened_urls;
    std::vector<SharedMessage> shares;
    std::optional<SystemLanguage> language;
    int target_frame_rate = 60;
    int vsync_count = 0;
    bool multi_touch = true;
    int screen_width = 1080;
    int screen_height = 1920;
    bool splash_finished = true;
    bool focused = true;
    std::function<void(bool)> focus_listener;
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Why `url` must not be opened, or empty when it may. Only web addresses
// reach the opener: a file:, javascript: or custom-scheme address from
// settings or data could start programs or read local files.
std::string UrlProblem(const std::string& url) {
    size_t scheme = 0;
    if (StartsWithNoCase(url, "https://"))
        scheme = 8;
    else if (StartsWithNoCase(url, "http://"))
        scheme = 7;
    else
        return "only http:// and https:// addresses are opened";
    if (url.size() == scheme) return "the address has no host";
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) return "the address contains a control character";
    }
    return {};
}

// The address as it may appear in a log line: control characters written as
// \xNN, so a refused address cannot forge lines of its own.
std::string Printable(const std::string& url) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The language part of a locale name: "ja" of "ja_JP.UTF-8", "C" of "C.UTF-8".
std::string LocaleLanguage(const std::string& locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

SystemLanguage LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string locale = value;
        const std::string language = LocaleLanguage(locale);
        if (language == "ja") return SystemLanguage::Japanese;
        if (language == "en" || language == "C" || language == "POSIX") return SystemLanguage::English;
        if (language == "zh") {
            // zh_CN / zh_SG write simplified characters, zh_TW / zh_HK traditional.
            std::string region = locale.size() > 3 && locale[2] == '_' ? locale.substr(3, 2) : "";
            if (region == "CN" || region == "SG") return SystemLanguage::ChineseSimplified;
            if (region == "TW" || region == "HK" || region == "MO") return SystemLanguage::ChineseTraditional;
            return SystemLanguage::Chinese;
        }
        if (language == "fr") return SystemLanguage::French;
        if (language == "de") return SystemLanguage::German;
        if (language == "ko") return SystemLanguage::Korean;
        if (language == "ru") return SystemLanguage::Russian;
        if (language == "es") return SystemLanguage::Spanish;
        return SystemLanguage::Other;
    }
    // With none of them set the process runs in the C locale.
    return SystemLanguage::English;
}

}  // namespace

const char* SystemLanguageName(SystemLanguage lang) {
    switch (lang) {
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::Other:
            return "Other";
    }
    return "Other";
}

void Platform::InstallBackend(std::unique_ptr<PlatformBackend> backend) {
    State().backend = backend ? std::move(backend) : std::make_unique<PlatformBackend>();
}

void Platform::Quit() {
    State().quit_requested = true;
    State().backend->Quit();
}

bool Platform::QuitRequested() {
    return State().quit_requested;
}

void Platform::ClearQuitRequest() {
    State().quit_requested = false;
}

bool Platform::OpenURL(const std::string& url) {
    if (std::string problem = UrlProblem(url); !problem.empty()) {
        Log::Error("OpenURL refused \"" + Printable(url) + "\": " + problem);
        return false;
    }
    PlatformState& s = State();
    s.opened_urls.push_back(url);
    Log::Info("Opening " + url);
    if (s.backend->OpenURL(url)) return true;
    Log::Error("OpenURL could not open \"" + url + "\"");
    return false;
}

void Platform::Share(const std::string& subject, const std::string& body) {
    State().shares.push_back({subject, body});
    Log::Info("Sharing \"" + Printable(subject) + "\"");
    State().backend->Share(subject, body);
}

const std::vector<std::string>& Platform::OpenedURLs() {
    return State().opened_urls;
}

const std::vector<SharedMessage>& Platform::SharedMessages() {
    return State().shares;
}

SystemLanguage Platform::GetSystemLanguage() {
    const PlatformState& s = State();
    return s.language ? *s.language : LanguageFromEnvironment();
}

void Platform::SetSystemLanguage(SystemLanguage lang) {
    State().language = lang;
}

void Platform::SetTargetFrameRate(int fps) {
    State().target_frame_rate = fps;
}

int Platform::TargetFrameRate() {
    return State().target_frame_rate;
}

void Platform::SetVSyncCount(int count) {
    State().vsync_count = count;
}

int Platform::VSyncCount() {
    return State().vsync_count;
}

void Platform::SetMultiTouchEnabled(bool on) {
    State().multi_touch = on;
}

bool Platform::MultiTouchEnabled() {
    return State().multi_touch;
}

int Platform::ScreenWidth() {
    return State().screen_width;
}

int Platform::ScreenHeight() {
    return State().screen_height;
}

void Platform::SetScreenSize(int width, int height) {
    // Every camera fit divides by these; a minimised window reporting 0 x 0
    // keeps the last real size.
    if (width <= 0 || height <= 0) {
        Log::Error("Screen size " + std::to_string(width) + " x " + std::to_string(height) + " ignored");
        return;
    }
    State().screen_width = width;
    State().screen_height = height;
}

bool Platform::SplashFinished() {
    return State().splash_finished;
}

void Platform::SetSplashFinished(bool finished) {
    State().splash_finished = finished;
}

void Platform::SetFocusListener(std::function<void(bool)> listener) {
    State().focus_listener = std::move(listener);
}

void Platform::NotifyFocusChanged(bool focused) {
    PlatformState& s = State();
    s.focused = focused;
    // A copy: the listener may replace itself while it runs.
    if (auto listener = s.focus_listener) listener(focused);
}

bool Platform::HasFocus() {
    return State().focused;
}

void Platform::ResetForTests() {
    State() = PlatformState{};
}

}  // namespace engine
