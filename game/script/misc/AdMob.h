#pragma once
// Interstitial and banner advertising over the advertising SDK
// (engine::AdsSdk): one object for the whole run of the app, created on first
// use. The title scene initialises it, every game-scene start but the first
// shows an interstitial, and the library window shows the banner while it
// is open.
//
// At most one interstitial is held; it is loaded when the SDK has started,
// and again as soon as one has been closed. The banner view is made once and
// afterwards only shown and hidden, even when its load failed.
#include <memory>
#include <string>

#include "engine/AdsSdk.h"

class AdMob {
public:
    static AdMob& Instance();
    // A new launch of the app: the ads held go and every flag starts over.
    static void ResetInstance();

    // Seconds after the app's launch before an interstitial may be shown.
    static constexpr float WAIT_TO_ADS = 20.0f;

    bool IsShowingAd() const { return isShowingAd; }

    void Initialize();
    void RequestAndLoadInterstitialAd();
    // Shows the loaded interstitial, or asks for one; nothing in the first
    // WAIT_TO_ADS seconds after launch.
    void ShowInterstitial();
    void DestroyInterstitial();
    // Shows the banner view, making and loading it the first time.
    void RequestBanner();
    void OnBannerAdLoaded();
    void OnBannerAdLoadFailed(const std::string& error);
    // Hides the banner, or with permanently_destroy removes it.
    void DestroyBanner(bool permanently_destroy);

    // The ad unit ids (settings).
    std::string unit_id_a;
    std::string unit_id_banner;

    std::unique_ptr<engine::BannerView> bannerView;
    std::shared_ptr<engine::FullScreenAd> interstitialAd;
    bool isInitialized = false;
    bool isRequesting = false;
    bool isRequesting_banner = false;
    bool isShowingAd = false;

    ~AdMob();

private:
    AdMob();
    void OnInterstitialLoaded(std::shared_ptr<engine::FullScreenAd> ad, const engine::AdError* error);
};
