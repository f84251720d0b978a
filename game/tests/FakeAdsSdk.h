#pragma once
// A scripted advertising SDK for tests: it records what the game asks for
// and answers only when the test says so, with an ad, an error or neither.
// Installed for the life of one object (the idle SDK comes back after);
// installing it also gives the test fresh AdMob and AppOpenAdManager objects.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AdsSdk.h"
#include "engine/Log.h"
#include "misc/AdMob.h"
#include "misc/AppOpenAdManager.h"

namespace fake_ads {

class FakeAd final : public engine::FullScreenAd, public std::enable_shared_from_this<FakeAd> {
public:
    bool can_show = true;
    bool destroyed = false;
    int shows = 0;

    bool CanShowAd() const override { return can_show && !destroyed; }
    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }

    // The SDK's events, as a real one would send them (the ad kept alive
    // while its holder lets it go from inside them).
    void Open() { Fire(OnAdFullScreenContentOpened); }
    void Close() { Fire(OnAdFullScreenContentClosed); }
    void FailToShow(const std::string& why) {
        auto keep = shared_from_this();
        if (auto fn = OnAdFullScreenContentFailed) fn(engine::AdError{why});
    }

private:
    void Fire(const std::function<void()>& event) {
        auto keep = shared_from_this();
        if (auto fn = event) fn();
    }
};

class FakeBanner final : public engine::BannerView {
public:
    explicit FakeBanner(engine::AdSize size) : size(size) {}
    engine::AdSize size;
    int loads = 0, shows = 0, hides = 0;
    bool destroyed = false;
    bool visible = true;
    // Counts Destroy in the SDK too: the view is freed right after it, so a
    // test reads the count, not the freed view.
    int* destroy_count = nullptr;

    void LoadAd(const engine::AdRequest&) override { ++loads; }
    void Show() override {
        ++shows;
        visible = true;
    }
    void Hide() override {
        ++hides;
        visible = false;
    }
    void Destroy() override {
        destroyed = true;
        if (destroy_count) ++*destroy_count;
    }
    float GetHeightInPixels() const override { return static_cast<float>(size.height); }
    float GetWidthInPixels() const override { return static_cast<float>(size.width); }
};

class FakeAdsSdk final : public engine::AdsSdk {
public:
    struct Load {
        bool app_open = false;
        std::string unit_id;
        LoadCallback done;
        bool answered = false;
    };

    std::vector<std::function<void()>> initializations;
    std::vector<Load> loads;
    std::vector<FakeBanner*> banners;  // owned by whoever holds the view
    int banners_destroyed = 0;
    std::function<void(engine::AppState)> app_state_listener;

    // Logged, so that a test can see where in an order of events it came.
    void Initialize(std::function<void()> on_complete) override {
        engine::Log::Info("AdsSdk.Initialize");
        initializations.push_back(std::move(on_complete));
    }
    void LoadInterstitial(const std::string& unit_id, const engine::AdRequest&, LoadCallback done) override {
        loads.push_back({false, unit_id, std::move(done)});
    }
    void LoadAppOpen(const std::string& unit_id, const engine::AdRequest&, LoadCallback done) override {
        loads.push_back({true, unit_id, std::move(done)});
    }
    std::unique_ptr<engine::BannerView> CreateBanner(const std::string&, engine::AdSize size,
                                                     engine::AdPosition) override {
        auto banner = std::make_unique<FakeBanner>(size);
        banner->destroy_count = &banners_destroyed;
        banners.push_back(banner.get());
        return banner;
    }
    engine::AdSize AnchoredAdaptiveBannerSize() const override { return {1080, 168}; }
    void SetAppStateListener(std::function<void(engine::AppState)> listener) override {
        app_state_listener = std::move(listener);
    }

    // --- answers ------------------------------------------------------------

    void CompleteInitialize() {
        auto pending = std::move(initializations);
        initializations.clear();
        for (auto& done : pending) done();
    }
    // Loads of one kind asked for and not answered yet.
    int Pending(bool app_open) const {
        int n = 0;
        for (const Load& l : loads) n += !l.answered && l.app_open == app_open;
        return n;
    }
    int Asked(bool app_open) const {
        int n = 0;
        for (const Load& l : loads) n += l.app_open == app_open;
        return n;
    }
    // Answers the oldest open load of the kind with an ad; returns it.
    std::shared_ptr<FakeAd> Fill(bool app_open) {
        auto ad = std::make_shared<FakeAd>();
        Answer(app_open, ad, nullptr);
        return ad;
    }
    void FailLoad(bool app_open, const std::string& why) {
        const engine::AdError error{why};
        Answer(app_open, nullptr, &error);
    }
    void AnswerNothing(bool app_open) { Answer(app_open, nullptr, nullptr); }
    void SendAppState(engine::AppState state) {
        if (auto listener = app_state_listener) listener(state);
    }

private:
    void Answer(bool app_open, std::shared_ptr<engine::FullScreenAd> ad, const engine::AdError* error) {
        for (Load& l : loads) {
            if (l.answered || l.app_open != app_open) continue;
            l.answered = true;
            LoadCallback done = l.done;
            done(std::move(ad), error);
            return;
        }
        ADD_FAILURE() << "no open " << (app_open ? "app-open" : "interstitial") << " load to answer";
    }
};

// Installs a FakeAdsSdk with fresh ad managers; the idle SDK and fresh
// managers again when it goes.
class ScopedFakeAds {
public:
    ScopedFakeAds() {
        AppOpenAdManager::ResetInstance();
        AdMob::ResetInstance();
        auto sdk = std::make_unique<FakeAdsSdk>();
        fake_ = sdk.get();
        engine::AdsSdk::Install(std::move(sdk));
    }
    ~ScopedFakeAds() {
        AppOpenAdManager::ResetInstance();
        AdMob::ResetInstance();
        engine::AdsSdk::Install(nullptr);
    }
    ScopedFakeAds(const ScopedFakeAds&) = delete;
    ScopedFakeAds& operator=(const ScopedFakeAds&) = delete;

    FakeAdsSdk& operator*() const { return *fake_; }
    FakeAdsSdk* operator->() const { return fake_; }

private:
    FakeAdsSdk* fake_;
};

}  // namespace fake_ads
