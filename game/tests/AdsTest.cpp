// Advertising over a scripted SDK: AdMob's interstitial (the start-up load,
// the wait after launch, reloading after a close or a failed show, no retry
// after a failed load) and banner (made once, reused after a failed load),
// and the app-open ad (its expiry, its suppression over an interstitial, the
// foreground as its trigger); on the real main scene, the pacing of the
// interstitial across scene starts.
#include <gtest/gtest.h>

#include <string>

#include "FakeAdsSdk.h"
#include "MainSceneFixture.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "misc/GameSettings.h"

namespace {

using fake_ads::FakeAd;
using fake_ads::ScopedFakeAds;
// Name the bool argument by which Asked, Fill, Pending and the failing answers of the fake SDK
// pick the ad kind.
constexpr bool kInterstitial = false;
constexpr bool kAppOpen = true;

// The SDK's answers are scripted: a test makes a request through the singletons, then plays the
// SDK's part with CompleteInitialize, Fill, FailLoad or AnswerNothing and checks counts and log
// lines. Members are destroyed in reverse order, so the capture and the fake SDK go before the
// runtime.
class Ads : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    // Past the wait after launch.
    void Launched() { rt.RunFor(AdMob::WAIT_TO_ADS + 0.1f); }

    engine::Runtime rt;
    ScopedFakeAds ads;
    engine::Log::Capture log;
};

// --- Interstitial -----------------------------------------------------------------------

TEST_F(Ads, InitialisingLoadsTheFirstInterstitialOnce) {
    AdMob& admob = AdMob::Instance();
    admob.Initialize();
    // Initialize only asks the SDK to start; the first load hangs on the SDK's answer, so neither
    // the flag nor a request may appear before CompleteInitialize.
    EXPECT_FALSE(admob.isInitialized) << "only once the SDK says it has started";
    EXPECT_EQ(ads->Asked(kInterstitial), 0);
    ads->CompleteInitialize();
    EXPECT_TRUE(admob.isInitialized);
    EXPECT_TRUE(log.Contains("AdMob - Initialized"));
    EXPECT_TRUE(log.Contains("AdMob Interstitial - LoadInterstitialAd."));
    ASSERT_EQ(ads->Asked(kInterstitial), 1);
    EXPECT_EQ(ads->loads[0].unit_id, GameSettings::Instance().interstitial_unit_id);
    EXPECT_TRUE(admob.isRequesting);

    admob.Initialize();
    admob.RequestAndLoadInterstitialAd();  // one load at a time
    // An initialised manager queues no second SDK start, and isRequesting, still true here, holds
    // back a second load: the count stays at 1.
    EXPECT_EQ(ads->initializations.size(), 0u);
    EXPECT_EQ(ads->Asked(kInterstitial), 1);
}

TEST_F(Ads, NoInterstitialInTheFirstTwentySecondsNotEvenARequest) {
    AdMob& admob = AdMob::Instance();
    rt.RunFor(AdMob::WAIT_TO_ADS - 1);
    admob.ShowInterstitial();
    EXPECT_EQ(ads->Asked(kInterstitial), 0);

    // The load started at initialisation is shown on a later start.
    admob.Initialize();
    ads->CompleteInitialize();
    std::shared_ptr<FakeAd> ad = ads->Fill(kInterstitial);
    EXPECT_TRUE(log.Contains("AdMob Interstitial - LoadInterstitialAd loaded"));
    admob.ShowInterstitial();
    EXPECT_EQ(ad->shows, 0) << "still inside the wait";
    // Adds to the time already run, WAIT_TO_ADS - 1 before and WAIT_TO_ADS + 0.1 now, so the wait
    // has passed. The ad held back above is kept and shown.
    Launched();
    admob.ShowInterstitial();
    EXPECT_EQ(ad->shows, 1);
}

TEST_F(Ads, ClosingAnInterstitialLoadsTheNextAtOnce) {
    AdMob& admob = AdMob::Instance();
    Launched();
    admob.ShowInterstitial();  // none loaded: it asks for one
    ASSERT_EQ(ads->Asked(kInterstitial), 1);
    std::shared_ptr<FakeAd> ad = ads->Fill(kInterstitial);
    admob.ShowInterstitial();
    ASSERT_EQ(ad->shows, 1);
    ad->Open();
    EXPECT_TRUE(admob.IsShowingAd());

    bool showing_when_asked = false;
    // Wraps the handler already installed on the ad. The init-capture copies the original before
    // the assignment replaces it, so inner() runs the manager's close handling and not this lambda
    // again. The flag is set from inside the callback: true means that the next load is already
    // pending while IsShowingAd has gone back to false.
    ad->OnAdFullScreenContentClosed = [inner = ad->OnAdFullScreenContentClosed, &showing_when_asked, this] {
        inner();
        showing_when_asked = ads->Pending(kInterstitial) == 1 && !AdMob::Instance().IsShowingAd();
    };
    ad->Close();
    EXPECT_TRUE(log.Contains("AdMob Interstitial - OnAdFullScreenContentClosed."));
    EXPECT_TRUE(showing_when_asked);
    EXPECT_TRUE(ad->destroyed) << "the shown ad goes before the next loads";
    EXPECT_EQ(admob.interstitialAd, nullptr);
    EXPECT_EQ(ads->Pending(kInterstitial), 1);
}

TEST_F(Ads, AFailedShowReloadsAFailedLoadWaitsForTheNextShow) {
    AdMob& admob = AdMob::Instance();
    Launched();
    admob.ShowInterstitial();
    ads->FailLoad(kInterstitial, "no fill");
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("interstitial ad failed to load an ad with error : no fill"));
    EXPECT_FALSE(admob.isRequesting);
    // Gives a retry on a timer the chance to show itself.
    rt.RunFor(5);
    EXPECT_EQ(ads->Asked(kInterstitial), 1) << "no retry of its own";

    admob.ShowInterstitial();
    ASSERT_EQ(ads->Asked(kInterstitial), 2);
    std::shared_ptr<FakeAd> ad = ads->Fill(kInterstitial);
    admob.ShowInterstitial();
    ad->FailToShow("the screen is busy");
    EXPECT_TRUE(log.Contains("AdMob Interstitial - OnAdFullScreenContentFailed : the screen is busy"));
    // The third request follows from the failed show alone, with no ShowInterstitial in between:
    // the first failed, the second was filled, the third waits for the answer below.
    EXPECT_EQ(ads->Asked(kInterstitial), 3);

    // A load that answers with neither an ad nor an error.
    ads->AnswerNothing(kInterstitial);
    EXPECT_TRUE(log.Contains("interstitial ad failed to load an ad with error : "));
    EXPECT_FALSE(admob.isRequesting);
}

// --- Banner -----------------------------------------------------------------------------

TEST_F(Ads, BannerIsMadeOnceAndShownAgainEvenAfterAFailedLoad) {
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed load" : "loaded");
        // Each pass needs a manager without a banner and an empty list, so that banners[0] is the
        // one made in this pass.
        AdMob::ResetInstance();
        ads->banners.clear();
        AdMob& admob = AdMob::Instance();
        admob.RequestBanner();
        ASSERT_EQ(ads->banners.size(), 1u);
        fake_ads::FakeBanner* banner = ads->banners[0];
        EXPECT_EQ(banner->loads, 1);
        EXPECT_TRUE(log.Contains("AdMob: Reqesting BannerView "));
        admob.RequestBanner();  // while it loads
        EXPECT_EQ(ads->banners.size(), 1u);
        if (fails) {
            banner->OnBannerAdLoadFailed(engine::AdError{"timeout"});
            EXPECT_TRUE(log.Contains("AdMob: BannerView load failed: timeout"));
        } else {
            banner->OnBannerAdLoaded();
            EXPECT_TRUE(log.Contains("AdMob: BannerView Loaded 168 x 1080")) << "height before width";
        }
        EXPECT_FALSE(admob.isRequesting_banner);

        // With false the view is only hidden and lives on, which lets the next RequestBanner bring
        // it back with loads still at 1, even if that load failed.
        admob.DestroyBanner(false);
        EXPECT_FALSE(banner->visible);
        EXPECT_FALSE(banner->destroyed);
        admob.RequestBanner();
        EXPECT_TRUE(banner->visible);
        EXPECT_EQ(banner->loads, 1) << "shown again, never loaded again";
        EXPECT_EQ(ads->banners.size(), 1u);

        // Compared as a difference because the loop does not reset the count. From here on the
        // banner pointer is not read again, as its view is destroyed.
        const int destroyed_before = ads->banners_destroyed;
        admob.DestroyBanner(true);
        EXPECT_EQ(ads->banners_destroyed, destroyed_before + 1);
        EXPECT_EQ(admob.bannerView, nullptr);
        admob.DestroyBanner(true);  // nothing left to destroy
        // Empties the capture, so the second pass cannot meet its Contains checks with messages of
        // the first.
        log.Clear();
    }
}

// --- App-open ad ------------------------------------------------------------------------

class AppOpenAds : public Ads {
protected:
    void SetUp() override {
        Ads::SetUp();
        // The manager reads the time through this function, so expiry follows the fixture's clock,
        // which stands still until a test adds to it; hours pass without running the runtime.
        AppOpenAdManager::Instance().now = [this] { return clock; };
    }
    AppOpenAdManager::Clock::time_point clock = AppOpenAdManager::Clock::now();
};

TEST_F(AppOpenAds, LoadedAdShowsWhenTheAppComesBack) {
    AppOpenAdManager& manager = AppOpenAdManager::Instance();
    manager.Initialize();
    EXPECT_TRUE(log.Contains("AppOpenAdManager Initialized"));
    EXPECT_TRUE(log.Contains("App Open request."));
    ASSERT_EQ(ads->Asked(kAppOpen), 1);
    EXPECT_EQ(ads->loads[0].unit_id, GameSettings::Instance().app_open_unit_id);
    manager.Initialize();
    EXPECT_EQ(ads->Asked(kAppOpen), 1);

    std::shared_ptr<FakeAd> ad = ads->Fill(kAppOpen);
    EXPECT_TRUE(log.Contains("App Open ad loaded."));
    EXPECT_TRUE(manager.IsAdAvailable());
    ads->SendAppState(engine::AppState::Background);
    EXPECT_TRUE(log.Contains("App State is Background"));
    EXPECT_EQ(ad->shows, 0);
    ads->SendAppState(engine::AppState::Foreground);
    EXPECT_TRUE(log.Contains("App State is Foreground"));
    EXPECT_EQ(ad->shows, 1);
    // The shows counter goes up with the call to show, while Open plays the SDK reporting the ad
    // on screen. That raises isShowingAd, and the next Foreground must then be turned away.
    ad->Open();
    EXPECT_TRUE(manager.isShowingAd);
    ads->SendAppState(engine::AppState::Foreground);
    EXPECT_EQ(ad->shows, 1) << "not over itself";

    ad->Close();
    EXPECT_TRUE(log.Contains("App open ad closed."));
    EXPECT_FALSE(manager.isShowingAd);
    EXPECT_EQ(manager.appOpenAd, nullptr);
    EXPECT_EQ(ads->Pending(kAppOpen), 1) << "the next one loads";
}

TEST_F(AppOpenAds, NoAppOpenAdOverAnInterstitial) {
    AppOpenAdManager& manager = AppOpenAdManager::Instance();
    manager.Initialize();
    std::shared_ptr<FakeAd> app_open = ads->Fill(kAppOpen);
    Launched();
    // Two calls are needed: the first finds nothing loaded and only requests, the second shows
    // what Fill delivered. Launched comes before them, as ShowInterstitial does nothing inside the
    // wait.
    AdMob::Instance().ShowInterstitial();
    std::shared_ptr<FakeAd> interstitial = ads->Fill(kInterstitial);
    AdMob::Instance().ShowInterstitial();
    interstitial->Open();
    ads->SendAppState(engine::AppState::Foreground);
    EXPECT_EQ(app_open->shows, 0);
    interstitial->Close();
    ads->SendAppState(engine::AppState::Foreground);
    // The suppressed ad was held, not dropped: the same object shows on the next return to the
    // foreground.
    EXPECT_EQ(app_open->shows, 1);
}

TEST_F(AppOpenAds, AnAdOlderThanFourHoursIsReplacedNotShown) {
    AppOpenAdManager& manager = AppOpenAdManager::Instance();
    manager.Initialize();
    std::shared_ptr<FakeAd> ad = ads->Fill(kAppOpen);
    EXPECT_EQ(manager.appOpenExpireTime, clock + std::chrono::hours(4));
    // Checks both sides of the limit: 3 h 59 min 59 s after loading the ad is available, and 2 s
    // later, at 4 h 0 min 1 s, it is not.
    clock += std::chrono::hours(4) - std::chrono::seconds(1);
    EXPECT_TRUE(manager.IsAdAvailable());
    clock += std::chrono::seconds(2);
    EXPECT_FALSE(manager.IsAdAvailable());

    // With an expired ad the return to the foreground leads to a request instead of a show; the
    // replacement is shown on the return after it.
    ads->SendAppState(engine::AppState::Foreground);
    EXPECT_EQ(ad->shows, 0);
    EXPECT_TRUE(ad->destroyed) << "the old one goes when the new one is asked for";
    EXPECT_EQ(ads->Pending(kAppOpen), 1);
    std::shared_ptr<FakeAd> fresh = ads->Fill(kAppOpen);
    ads->SendAppState(engine::AppState::Foreground);
    EXPECT_EQ(fresh->shows, 1);
}

TEST_F(AppOpenAds, LoadAndShowFailuresAreLoggedAndLeaveTheGameRunning) {
    AppOpenAdManager& manager = AppOpenAdManager::Instance();
    manager.Initialize();
    ads->FailLoad(kAppOpen, "no network");
    EXPECT_TRUE(log.Contains("App open ad failed to load with error: no network"));
    EXPECT_FALSE(manager.isRequesting);
    manager.ShowAdIfAvailable();  // nothing held: it asks again
    ads->AnswerNothing(kAppOpen);
    // The full stop matters: the message of the earlier failure goes on with "with error", so it
    // cannot satisfy this check.
    EXPECT_TRUE(log.Contains("App open ad failed to load."));

    manager.ShowAdIfAvailable();
    std::shared_ptr<FakeAd> ad = ads->Fill(kAppOpen);
    manager.ShowAdIfAvailable();
    ad->FailToShow("window lost");
    EXPECT_TRUE(log.Contains("App open ad failed to show with error: window lost"));
    EXPECT_EQ(manager.appOpenAd, nullptr);
    EXPECT_EQ(ads->Pending(kAppOpen), 1);

    manager.Detach();
    // Detach must leave an empty callable behind, or state changes would still reach the manager.
    EXPECT_FALSE(static_cast<bool>(ads->app_state_listener)) << "the notifier is left";
}

}  // namespace

// --- On the main scene ------------------------------------------------------------------

namespace murkhold_test {
namespace {

using AdPacing = MainSceneTest;

TEST_F(AdPacing, InterstitialAtEveryStartButTheFirstAndNotBeforeTheWait) {
    ScopedFakeAds ads;
    StartMain();  // the first start of the run
    AdMob::Instance().Initialize();
    ads->CompleteInitialize();
    std::shared_ptr<FakeAd> ad = ads->Fill(kInterstitial);

    // A second start within the wait after launch (a quick load, say).
    engine::SceneManager::LoadScene(Config::MAIN_SCENE_ID);
    StartMain();
    EXPECT_EQ(ad->shows, 0);

    // This full wait comes on top of the time the first two starts took, so the third start lies
    // past it and shows the ad held since the first.
    rt.RunFor(AdMob::WAIT_TO_ADS);
    engine::SceneManager::LoadScene(Config::MAIN_SCENE_ID);
    StartMain();
    EXPECT_EQ(ad->shows, 1);
}

}  // namespace
}  // namespace murkhold_test
