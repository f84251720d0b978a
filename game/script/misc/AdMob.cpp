/*
 * Runs one interstitial and one banner on top of the ads SDK. Initialize requests the first
 * interstitial, and each one that closes or fails to show requests its successor. ShowInterstitial
 * shows a ready ad or else asks for one. The banner view is created once, then hidden and shown
 * again until it is permanently destroyed. SDK callbacks come in through Instance(), and the
 * isRequesting flags keep loads from overlapping.
 */
#include "misc/AdMob.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "misc/GameSettings.h"

namespace {

std::unique_ptr<AdMob>& Slot() {
    static std::unique_ptr<AdMob> instance;
    return instance;
}

engine::AdsSdk& Sdk() {
    return engine::AdsSdk::Current();
}

}  // namespace

AdMob& AdMob::Instance() {
    // Built on first use; after ResetInstance the next call builds a new one, which reads the unit
    // ids from GameSettings again.
    if (!Slot()) Slot().reset(new AdMob());
    return *Slot();
}

void AdMob::ResetInstance() {
    Slot().reset();
}

AdMob::AdMob()
    : unit_id_a(GameSettings::Instance().interstitial_unit_id),
      unit_id_banner(GameSettings::Instance().banner_unit_id) {}

AdMob::~AdMob() {
    // The SDK may still hold the events of these ads: they must not reach
    // an AdMob that is gone.
    DestroyInterstitial();
    if (bannerView) {
        bannerView->OnBannerAdLoaded = nullptr;
        bannerView->OnBannerAdLoadFailed = nullptr;
        bannerView->Destroy();
    }
}

void AdMob::Initialize() {
    if (isInitialized) return;
    Sdk().Initialize([] {
        AdMob& self = Instance();
        engine::Log::Info("AdMob - Initialized");
        self.RequestAndLoadInterstitialAd();
        self.isInitialized = true;
    });
}

// --- Interstitial -------------------------------------------------------------

void AdMob::RequestAndLoadInterstitialAd() {
    if (isRequesting) return;
    isRequesting = true;
    DestroyInterstitial();
    engine::Log::Info("AdMob Interstitial - LoadInterstitialAd.");
    // The callback captures no pointer, so the result goes to whichever AdMob Instance() returns
    // at that moment.
    Sdk().LoadInterstitial(unit_id_a, engine::AdRequest{},
                           [](std::shared_ptr<engine::FullScreenAd> ad, const engine::AdError* error) {
                               Instance().OnInterstitialLoaded(std::move(ad), error);
                           });
}

void AdMob::OnInterstitialLoaded(std::shared_ptr<engine::FullScreenAd> ad, const engine::AdError* error) {
    if (!ad || error) {
        // No retry: the next ShowInterstitial asks again.
        engine::Log::Error("interstitial ad failed to load an ad with error : " +
                           (error ? error->message : std::string()));
        // Left set, this flag would make RequestAndLoadInterstitialAd turn away every later
        // request.
        isRequesting = false;
        return;
    }
    engine::Log::Info("AdMob Interstitial - LoadInterstitialAd loaded");
    interstitialAd = std::move(ad);
    // Cleared before the ad can be shown, because the closed and failed handlers below request the
    // next ad and would be refused otherwise.
    isRequesting = false;
    interstitialAd->OnAdFullScreenContentOpened = [] {
        engine::Log::Info("AdMob Interstitial - OnAdFullScreenContentOpened.");
        Instance().isShowingAd = true;
    };
    interstitialAd->OnAdFullScreenContentClosed = [] {
        engine::Log::Info("AdMob Interstitial - OnAdFullScreenContentClosed.");
        // The next one loads at once, while the flag still says one is up.
        Instance().RequestAndLoadInterstitialAd();
        Instance().isShowingAd = false;
    };
    interstitialAd->OnAdFullScreenContentFailed = [](const engine::AdError& e) {
        engine::Log::Error("AdMob Interstitial - OnAdFullScreenContentFailed : " + e.message);
        Instance().RequestAndLoadInterstitialAd();
    };
}

void AdMob::ShowInterstitial() {
    // Before WAIT_TO_ADS has passed since startup, a call neither shows nor loads an ad.
    if (engine::Time::realtimeSinceStartup() < WAIT_TO_ADS) return;
    if (interstitialAd && interstitialAd->CanShowAd()) {
        interstitialAd->Show();
        return;
    }
    // This call shows nothing; the ad it loads is there for a later one. With a load already
    // running, the request does nothing.
    RequestAndLoadInterstitialAd();
}

void AdMob::DestroyInterstitial() {
    // The move empties interstitialAd before Release runs, so the member never points to a
    // released ad. With no ad held, nothing happens.
    if (std::shared_ptr<engine::FullScreenAd> ad = std::move(interstitialAd)) ad->Release();
}

// --- Banner -------------------------------------------------------------------

void AdMob::RequestBanner() {
    // Also brings back a view that DestroyBanner(false) has hidden, without a new load.
    if (bannerView) {
        bannerView->Show();
        return;
    }
    if (isRequesting_banner) return;
    isRequesting_banner = true;
    engine::Log::Info("AdMob: Reqesting BannerView ");
    bannerView =
        Sdk().CreateBanner(unit_id_banner, Sdk().AnchoredAdaptiveBannerSize(), engine::AdPosition::Bottom);
    // Both handlers are set before LoadAd, so even an immediate result reaches them.
    bannerView->OnBannerAdLoaded = [] { Instance().OnBannerAdLoaded(); };
    bannerView->OnBannerAdLoadFailed = [](const engine::AdError& e) {
        Instance().OnBannerAdLoadFailed(e.message);
    };
    // A new view shows by itself once it holds an ad.
    bannerView->LoadAd(engine::AdRequest{});
}

void AdMob::OnBannerAdLoaded() {
    // Rounds to whole pixels for the log: 49.6 becomes 50.
    const auto px = [](float v) { return std::to_string(static_cast<long>(std::lround(v))); };
    const std::string height = bannerView ? px(bannerView->GetHeightInPixels()) : "0";
    const std::string width = bannerView ? px(bannerView->GetWidthInPixels()) : "0";
    engine::Log::Info("AdMob: BannerView Loaded " + height + " x " + width);
    isRequesting_banner = false;
}

void AdMob::OnBannerAdLoadFailed(const std::string& error) {
    // The view stays: a later RequestBanner only shows it again.
    engine::Log::Error("AdMob: BannerView load failed: " + error);
    isRequesting_banner = false;
}

void AdMob::DestroyBanner(bool permanently_destroy) {
    if (!bannerView) return;
    if (!permanently_destroy) {
        bannerView->Hide();
        return;
    }
    // The handlers go first, so a late load event cannot call back for a view that is being
    // destroyed.
    bannerView->OnBannerAdLoaded = nullptr;
    bannerView->OnBannerAdLoadFailed = nullptr;
    bannerView->Destroy();
    bannerView.reset();
}
