#include "misc/AdMob.h"

#include "engine/Log.h"

AdMob& AdMob::Instance() {
    static AdMob instance;
    return instance;
}

void AdMob::Initialize() { engine::Log::Info("AdMob.Initialize"); }

void AdMob::RequestAndLoadInterstitialAd() { engine::Log::Info("AdMob.RequestAndLoadInterstitialAd"); }

void AdMob::ShowInterstitial() { engine::Log::Info("AdMob.ShowInterstitial"); }

void AdMob::DestroyInterstitial() { engine::Log::Info("AdMob.DestroyInterstitial"); }

void AdMob::RequestBanner() { engine::Log::Info("AdMob.RequestBanner"); }

void AdMob::OnBannerAdLoaded() { engine::Log::Info("AdMob.OnBannerAdLoaded"); }

void AdMob::OnBannerAdLoadFailed(const std::string& error) {
    engine::Log::Info("AdMob.OnBannerAdLoadFailed " + error);
}

void AdMob::DestroyBanner(bool permanently_destroy) {
    engine::Log::Info(permanently_destroy ? "AdMob.DestroyBanner(true)" : "AdMob.DestroyBanner(false)");
}
