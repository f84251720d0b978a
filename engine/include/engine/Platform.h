#pragma once
// Services of the device the game runs on. A front end installs a backend; the
// default one is headless: it records requests and opens nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The device languages the game tells apart (store country, default language).
enum class SystemLanguage {
    English,
    Japanese,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Korean,
    Russian,
    Spanish,
    Other
};
// "English", "Japanese" or "Other", for log lines.
const char* SystemLanguageName(SystemLanguage lang);

struct SharedMessage {
    std::string subject;
    std::string body;
};

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;
    virtual void Quit() {}
    // Opens a web address with the desktop's opener (no shell).
    virtual bool OpenURL(const std::string& url) { return true; }
    virtual void Share(const std::string& subject, const std::string& body) {}
};

class Platform {
public:
    static void InstallBackend(std::unique_ptr<PlatformBackend> backend);

    static void Quit();
    static bool QuitRequested();
    static void ClearQuitRequest();
    // Only http:// and https:// addresses are opened; anything else is refused
    // and logged. Returns whether it was handed to the opener. Each address
    // opened and each share is logged ("Opening URL", "Sharing \"SUBJECT\"").
    static bool OpenURL(const std::string& url);
    static void Share(const std::string& subject, const std::string& body);
    // Every address accepted and every share, in order, for tests and the
    // headless runner.
    static const std::vector<std::string>& OpenedURLs();
    static const std::vector<SharedMessage>& SharedMessages();

    // The device language: set by a front end (--lang), else read from the
    // first non-empty of LC_ALL / LC_MESSAGES / LANG ("ja..." Japanese;
    // "en...", "C", "POSIX" or none set English; anything else Other).
    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(SystemLanguage lang);

    static void SetTargetFrameRate(int fps);
    static int TargetFrameRate();
    static void SetVSyncCount(int count);
    static int VSyncCount();
    static void SetMultiTouchEnabled(bool on);
    static bool MultiTouchEnabled();

    // The screen in pixels (the window's drawable size on the desktop;
    // 1080 x 1920 headless).
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);

    // The start-up splash: headless it is finished at once.
    static bool SplashFinished();
    static void SetSplashFinished(bool finished);

    // The app gaining (true) or losing (false) the focus: a front end reports
    // it, one listener hears it (the ads SDK's app-state notifier). Setting a
    // listener replaces the one before; an empty function removes it.
    static void SetFocusListener(std::function<void(bool)> listener);
    static void NotifyFocusChanged(bool focused);
    // The last focus state reported (true until a front end says otherwise).
    static bool HasFocus();

    // Headless backend and defaults again: 1080 x 1920, splash finished, 60
    // fps, no vsync, multi-touch on, no quit request, nothing opened or
    // shared, language from the environment, focused, no focus listener.
    static void ResetForTests();
};

}  // namespace engine
