#pragma once
// The advertising SDK the game's ad classes talk to: full-screen ads
// (interstitials and app-open ads), a banner view, and an app-state notifier
// that reports the app coming to the foreground or going to the background.
// Everything answers on the main thread, between or inside frames, through
// the callbacks given; nothing is ever answered from inside the call that
// asked for it.
//
// One SDK is installed per process (AdsSdk::Install). Without one, the idle
// SDK is used: it never finishes initialising and never answers a load, like
// a phone without a network, so code that shows ads runs quietly in tools
// and tests that do not care about them. The desktop and the headless runner
// install the house ads (HouseAdsSdk.h); tests install scripted fakes.
#include <functional>
#include <memory>
#include <string>

namespace engine {

// Ads are requested without targeting: every load takes a default request.
struct AdRequest {};

struct AdError {
    std::string message;
};

enum class AppState { Foreground, Background };
// "Foreground" or "Background", for log lines.
const char* AppStateName(AppState state);

// A loaded interstitial or app-open ad. Its events are set by whoever holds
// it; the SDK calls them when the ad opens, closes or fails to show. An ad
// may be destroyed from inside its own event: the SDK keeps it alive until
// the event returns.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    // Loaded, not shown yet and not destroyed.
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    // Takes the ad off the screen without its closed event, and frees it.
    virtual void Destroy() = 0;
    // What a holder does to let an ad go: its events first, so that
    // destroying it cannot call back, then Destroy.
    void Release() {
        OnAdFullScreenContentOpened = nullptr;
        OnAdFullScreenContentClosed = nullptr;
        OnAdFullScreenContentFailed = nullptr;
        Destroy();
    }

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
};

// Where a banner sits on the screen; the game only uses the bottom edge.
enum class AdPosition { Bottom };

// A banner's size in screen pixels.
struct AdSize {
    int width = 0;
    int height = 0;
};

// A banner view: created once, loaded, then only shown and hidden. A view
// whose load failed stays, showing nothing.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual float GetHeightInPixels() const = 0;
    virtual float GetWidthInPixels() const = 0;

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
};

class AdsSdk {
public:
    // A load's answer: an ad, or an error, or (rarely) neither.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const AdError* error)>;

    virtual ~AdsSdk() = default;

    virtual void Initialize(std::function<void()> on_complete) = 0;
    virtual void LoadInterstitial(const std::string& unit_id, const AdRequest& request,
                                  LoadCallback done) = 0;
    virtual void LoadAppOpen(const std::string& unit_id, const AdRequest& request, LoadCallback done) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unit_id, AdSize size,
                                                     AdPosition position) = 0;
    // The adaptive banner size for the whole screen width in portrait.
    virtual AdSize AnchoredAdaptiveBannerSize() const = 0;
    // The app-state notifier: one listener; an empty function removes it.
    virtual void SetAppStateListener(std::function<void(AppState)> listener) = 0;

    // The installed SDK (the idle one until something is installed).
    static AdsSdk& Current();
    // Replaces the SDK; null installs the idle one again. Ads of the SDK
    // replaced must be let go by their holders first.
    static void Install(std::unique_ptr<AdsSdk> sdk);
};

}  // namespace engine
