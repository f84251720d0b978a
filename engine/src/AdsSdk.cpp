#include "engine/AdsSdk.h"

namespace engine {

namespace {

// An SDK with no way to reach an ad server: initialisation never completes
// and loads are never answered. Whatever asks stays waiting, quietly.
class IdleAdsSdk final : public AdsSdk {
public:
    void Initialize(std::function<void()>) override {}
    void LoadInterstitial(const std::string&, const AdRequest&, LoadCallback) override {}
    void LoadAppOpen(const std::string&, const AdRequest&, LoadCallback) override {}
    std::unique_ptr<BannerView> CreateBanner(const std::string&, AdSize size, AdPosition) override {
        return std::make_unique<IdleBanner>(size);
    }
    AdSize AnchoredAdaptiveBannerSize() const override { return {}; }
    void SetAppStateListener(std::function<void(AppState)>) override {}

private:
    class IdleBanner final : public BannerView {
    public:
        explicit IdleBanner(AdSize size) : size_(size) {}
        void LoadAd(const AdRequest&) override {}
        void Show() override {}
        void Hide() override {}
        void Destroy() override {}
        // The banner reports the size it was asked for, though it never shows anything.
        float GetHeightInPixels() const override { return static_cast<float>(size_.height); }
        float GetWidthInPixels() const override { return static_cast<float>(size_.width); }

    private:
        AdSize size_;
    };
};

std::unique_ptr<AdsSdk>& Installed() {
    // Built on first use, so Current has an SDK to return even before Install is called.
    static std::unique_ptr<AdsSdk> sdk = std::make_unique<IdleAdsSdk>();
    return sdk;
}

}  // namespace

const char* AppStateName(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

AdsSdk& AdsSdk::Current() {
    return *Installed();
}

void AdsSdk::Install(std::unique_ptr<AdsSdk> sdk) {
    // Passing null puts the idle SDK back, so the slot is never empty. The previous SDK is
    // destroyed here, which ends references obtained earlier from Current.
    Installed() = sdk ? std::move(sdk) : std::make_unique<IdleAdsSdk>();
}

}  // namespace engine
