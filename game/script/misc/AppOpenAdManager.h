#pragma once
// The app-open advertisement, shown when the app comes back to the
// foreground: one object for the whole run of the app, created on first use
// and initialised at every game-scene start (only the first call does
// anything). A loaded ad may be shown for APPOPEN_TIMEOUT; an older one is
// replaced by a fresh load the next time showing is tried. Never shown over
// an interstitial.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/AdsSdk.h"

class AppOpenAdManager {
public:
    using Clock = std::chrono::system_clock;

    static AppOpenAdManager& Instance();
    // A new launch of the app: the ad held goes, the notifier is left and
    // every flag starts over.
    static void ResetInstance();

    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

    // An ad is held, the SDK can show it and it has not expired.
    bool IsAdAvailable() const;

    void Initialize();
    void RequestAndLoadAppOpenAd();
    void ShowAdIfAvailable();
    void OnAppStateChanged(engine::AppState state);
    // Lets the ad go and stops hearing the app-state notifier.
    void Detach();

    // The app-open ad unit id (a setting).
    std::string AD_UNIT_ID;
    Clock::time_point appOpenExpireTime{};
    std::shared_ptr<engine::FullScreenAd> appOpenAd;
    bool isShowingAd = false;
    bool initialized = false;
    bool isRequesting = false;

    // The local date and time; tests set a clock of their own.
    std::function<Clock::time_point()> now = [] { return Clock::now(); };

    ~AppOpenAdManager();

private:
    AppOpenAdManager();
    void OnLoaded(std::shared_ptr<engine::FullScreenAd> ad, const engine::AdError* error);
    // Drops the ad held, its events first.
    void Forget();
};
