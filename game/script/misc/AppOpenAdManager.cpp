/*
 * Keeps one app-open ad loaded and shows it when the app reaches the foreground. Initialize starts
 * the first load and registers the state listener; a foreground event runs through
 * OnAppStateChanged to ShowAdIfAvailable, which shows the held ad or asks for a new one. A load
 * ends in OnLoaded, which stores the ad, stamps its expiry and hooks its events; after a close or
 * a failed show the ad is dropped and the next is requested. The callbacks find the manager
 * through Instance() instead of capturing a pointer to it.
 */
#include "misc/AppOpenAdManager.h"

#include "engine/Log.h"
#include "misc/AdMob.h"
#include "misc/GameSettings.h"

namespace {

std::unique_ptr<AppOpenAdManager>& Slot() {
    static std::unique_ptr<AppOpenAdManager> instance;
    return instance;
}

engine::AdsSdk& Sdk() {
    return engine::AdsSdk::Current();
}

}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
    if (!Slot()) Slot().reset(new AppOpenAdManager());
    return *Slot();
}

void AppOpenAdManager::ResetInstance() {
    // The destructor drops only the ad, so the listener has to be cleared here; left registered,
    // it would create a new manager at the next state change.
    if (Slot()) Slot()->Detach();
    Slot().reset();
}

AppOpenAdManager::AppOpenAdManager() : AD_UNIT_ID(GameSettings::Instance().app_open_unit_id) {}

AppOpenAdManager::~AppOpenAdManager() {
    Forget();
}

bool AppOpenAdManager::IsAdAvailable() const {
    // An ad loaded at 10:00 counts until just before 14:00; at 14:00 exactly it has expired.
    return appOpenAd && appOpenAd->CanShowAd() && now() < appOpenExpireTime;
}

void AppOpenAdManager::Initialize() {
    if (initialized) return;
    engine::Log::Info("AppOpenAdManager Initialized");
    RequestAndLoadAppOpenAd();
    Sdk().SetAppStateListener([](engine::AppState state) { Instance().OnAppStateChanged(state); });
    initialized = true;
}

void AppOpenAdManager::RequestAndLoadAppOpenAd() {
    if (isRequesting) return;
    // Set before the SDK is called, so a second request cannot start during a load; OnLoaded
    // clears it on success and failure alike.
    isRequesting = true;
    engine::Log::Info("App Open request.");
    Forget();
    Sdk().LoadAppOpen(AD_UNIT_ID, engine::AdRequest{},
                      [](std::shared_ptr<engine::FullScreenAd> ad, const engine::AdError* error) {
                          Instance().OnLoaded(std::move(ad), error);
                      });
}

void AppOpenAdManager::OnLoaded(std::shared_ptr<engine::FullScreenAd> ad, const engine::AdError* error) {
    isRequesting = false;
    if (error) {
        engine::Log::Info("App open ad failed to load with error: " + error->message);
        // Nothing is retried here: the next ShowAdIfAvailable finds no ad and asks again.
        return;
    }
    if (!ad) {
        engine::Log::Info("App open ad failed to load.");
        return;
    }
    engine::Log::Info("App Open ad loaded.");
    appOpenAd = std::move(ad);
    appOpenExpireTime = now() + APPOPEN_TIMEOUT;
    appOpenAd->OnAdFullScreenContentOpened = [] {
        engine::Log::Info("App open ad opened.");
        Instance().isShowingAd = true;
    };
    appOpenAd->OnAdFullScreenContentClosed = [] {
        engine::Log::Info("App open ad closed.");
        AppOpenAdManager& self = Instance();
        self.Forget();
        self.isShowingAd = false;
        self.RequestAndLoadAppOpenAd();
    };
    appOpenAd->OnAdFullScreenContentFailed = [](const engine::AdError& e) {
        engine::Log::Info("App open ad failed to show with error: " + e.message);
        AppOpenAdManager& self = Instance();
        self.Forget();
        self.RequestAndLoadAppOpenAd();
    };
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!IsAdAvailable()) {
        RequestAndLoadAppOpenAd();
        return;
    }
    if (!isShowingAd) appOpenAd->Show();
}

void AppOpenAdManager::OnAppStateChanged(engine::AppState state) {
    engine::Log::Info(std::string("App State is ") + engine::AppStateName(state));
    // An interstitial on the screen keeps the app-open ad away.
    if (state == engine::AppState::Foreground && !AdMob::Instance().IsShowingAd()) ShowAdIfAvailable();
}

void AppOpenAdManager::Forget() {
    // The member is emptied before Release runs, while the local pointer keeps the ad alive
    // through the call; with no ad held nothing happens.
    if (std::shared_ptr<engine::FullScreenAd> ad = std::move(appOpenAd)) ad->Release();
}

void AppOpenAdManager::Detach() {
    Forget();
    if (initialized) Sdk().SetAppStateListener({});
}
