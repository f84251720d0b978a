#pragma once
// Interstitial and banner advertising: one object for the whole run of the
// app, created on first use. The title scene initialises it, the game scene
// shows an interstitial at its start, the library window shows a banner while
// it is open.
//
// No advertising SDK is wired yet: every call writes one log line
// ("AdMob.ShowInterstitial") and shows nothing.
#include <string>

class AdMob {
public:
    static AdMob& Instance();

    // Seconds after the app's launch before an interstitial may be shown.
    static constexpr float WAIT_TO_ADS = 20.0f;

    bool IsShowingAd() const { return isShowingAd; }

    void Initialize();
    void RequestAndLoadInterstitialAd();
    void ShowInterstitial();
    void DestroyInterstitial();
    void RequestBanner();
    void OnBannerAdLoaded();
    void OnBannerAdLoadFailed(const std::string& error);
    // Hides the banner, or with permanently_destroy removes it.
    void DestroyBanner(bool permanently_destroy);

private:
    AdMob() = default;
    bool isShowingAd = false;
};
