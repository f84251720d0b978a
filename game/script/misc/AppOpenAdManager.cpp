#include "misc/AppOpenAdManager.h"

#include <string>

#include "engine/Log.h"

const char* AppStateName(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

AppOpenAdManager& AppOpenAdManager::Instance() {
    static AppOpenAdManager instance;
    return instance;
}

bool AppOpenAdManager::IsAdAvailable() const { return false; }

void AppOpenAdManager::Initialize() { engine::Log::Info("AppOpenAdManager.Initialize"); }

void AppOpenAdManager::RequestAndLoadAppOpenAd() { engine::Log::Info("AppOpenAdManager.RequestAndLoadAppOpenAd"); }

void AppOpenAdManager::ShowAdIfAvailable() { engine::Log::Info("AppOpenAdManager.ShowAdIfAvailable"); }

void AppOpenAdManager::OnAppStateChanged(AppState state) {
    engine::Log::Info(std::string("AppOpenAdManager.OnAppStateChanged ") + AppStateName(state));
}

void AppOpenAdManager::Detach() { engine::Log::Info("AppOpenAdManager.Detach"); }
