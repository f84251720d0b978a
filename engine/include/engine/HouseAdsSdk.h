#pragma once
// The house ads: an advertising SDK that serves the publisher's own ads from
// inside the game, for the desktop build and the headless runner, where no
// ad network is wired.
//
// - A full-screen ad (interstitial or app-open) is a panel over the whole
//   game screen, on a canvas above every other, with a close control in its
//   top-right corner that counts down before it takes taps
//   (HouseAdPanel.OnClickCloseAd). The panel swallows every other tap.
// - The banner is a strip along the bottom of the game screen; it takes no
//   part in play and swallows the taps that land on it.
// - A load answers after `load_seconds` of real time; with `fail_loads` it
//   answers with an error, so both paths can be seen.
// - The app-state notifier is the window's focus (Platform::SetFocusListener).
// - The panels and the strip show the publisher's drawn pictures when the
//   options name them (`picture`), the close control's countdown over them.
//
// Its panels are scene objects kept across scene loads; they belong to the
// runtime that was current when they were made, and so do pending loads.
#include <functional>
#include <memory>
#include <string>

#include "engine/AdsSdk.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class Button;
class Text;

class HouseAdsSdk final : public AdsSdk {
public:
    struct Options {
        float load_seconds = 0.5f;     // real time until a load answers
        bool fail_loads = false;       // every load answers with an error
        float close_countdown = 3.0f;  // seconds before the close control takes taps
        // The resource path of a house ad's picture by its name
        // ("interstitial", "app_open", "banner", "close"), asked each time an ad is
        // shown so that it follows the player's language. Without one, or
        // when the sprite is missing, the ad is drawn plain with its words.
        std::function<std::string(const std::string& name)> picture;
    };

    explicit HouseAdsSdk(Options options);
    ~HouseAdsSdk() override;

    void Initialize(std::function<void()> on_complete) override;
    void LoadInterstitial(const std::string& unit_id, const AdRequest& request, LoadCallback done) override;
    void LoadAppOpen(const std::string& unit_id, const AdRequest& request, LoadCallback done) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unit_id, AdSize size,
                                             AdPosition position) override;
    AdSize AnchoredAdaptiveBannerSize() const override;
    void SetAppStateListener(std::function<void(AppState)> listener) override;

    const Options& options() const { return *options_; }
    // Changes the options for the loads asked for from now on.
    void SetOptions(const Options& options) { *options_ = options; }

    // The error text of a load that fails by the options.
    static constexpr const char* kNoFill = "no house ad to show (loads set to fail)";

private:
    void Load(bool app_open, LoadCallback done);

    // Shared with the banner views and held weakly by pending answers: once
    // the SDK is replaced, nothing it started answers any more.
    std::shared_ptr<Options> options_;
};

// The panel of a shown full-screen house ad. Counts the close control down
// on real time, then lets it close the ad.
class HouseAdPanel : public Component {
public:
    Ref<Button> btnClose;
    Ref<Text> textClose;
    float countdown = 0;
    // Runs once when the player closes the panel (not when it is destroyed
    // otherwise).
    std::function<void()> onClose;

    void OnClickCloseAd();
    void Update() override;
    static void Reflect(Binder& b);

private:
    void ShowCountdown();
};

}  // namespace engine
