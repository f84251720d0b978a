#pragma once
// The app-open advertisement shown when the app comes back to the
// foreground: one object for the whole run of the app, created on first use
// and initialised at every game-scene start.
//
// No advertising SDK is wired yet: every call writes one log line
// ("AppOpenAdManager.Initialize") and shows nothing.
#include <string>

// What the platform's app-state notifier reports.
enum class AppState { Foreground, Background };
const char* AppStateName(AppState state);

class AppOpenAdManager {
public:
    static AppOpenAdManager& Instance();

    // False while no ad can be loaded.
    bool IsAdAvailable() const;

    void Initialize();
    void RequestAndLoadAppOpenAd();
    void ShowAdIfAvailable();
    void OnAppStateChanged(AppState state);
    void Detach();

private:
    AppOpenAdManager() = default;
};
