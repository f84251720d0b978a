// The house ads, the SDK of the desktop and the headless runner, under the
// game's own ad classes: loads answer after their time or fail by the
// setting, a full-screen ad is a panel over everything that closes only after
// its countdown, the banner is a strip along the bottom shown only with an ad
// in it, and the window's focus is the app state.
#include <gtest/gtest.h>

#include <memory>

#include "engine/AdsSdk.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/HouseAdsSdk.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "misc/AdMob.h"
#include "misc/AppOpenAdManager.h"
#include "misc/GameSettings.h"
#include "murk_b/UserProfile.h"

namespace {

// Each test runs the game's real ad classes on a newly installed house SDK, with a plain game
// button underneath. Time passes through rt, taps go through the engine's input, and the results
// are read from the scene, the managers' fields and the captured log.
class HouseAds : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Platform::ResetForTests();
        Install({});
        // Something of the game under the ads, to be covered.
        engine::SceneObject* hud = engine::SceneObject::Create("Hud");
        hud->AddComponent<engine::Canvas>();
        // Kept so that tests can compare it with Middle(): the button is hit when no ad covers the
        // screen.
        game_button = hud->AddComponent<engine::Image>();
        hud->AddComponent<engine::Button>();
    }
    void TearDown() override {
        // The managers hold ads made by the SDK, so they are reset before it is replaced. Install
        // keeps the same order.
        AppOpenAdManager::ResetInstance();
        AdMob::ResetInstance();
        engine::AdsSdk::Install(nullptr);
        engine::Platform::ResetForTests();
    }
    // Tests call this again to swap in their own options. It resets both managers, so a reference
    // to either must be fetched after the call.
    void Install(engine::HouseAdsSdk::Options options) {
        AppOpenAdManager::ResetInstance();
        AdMob::ResetInstance();
        engine::AdsSdk::Install(std::make_unique<engine::HouseAdsSdk>(options));
    }
    // Finds the close control by its handler. While there is none to tap, as during the countdown,
    // the result has no component, which tests read as "not closable yet".
    static engine::TapTargetInfo Close() {
        for (const engine::TapTargetInfo& t : engine::Input::TapTargets())
            if (t.method == "OnClickCloseAd") return t;
        return {};
    }
    // What a tap in the middle of the screen would reach.
    static engine::SceneObject* Middle() {
        const engine::Vec2 centre{engine::Platform::ScreenWidth() / 2.0f,
                                  engine::Platform::ScreenHeight() / 2.0f};
        // Probe reports what lies under the point without tapping it, so asking changes nothing.
        // The result can be null.
        return engine::Input::Probe(centre).hit.get();
    }

    engine::Runtime rt;
    engine::Image* game_button = nullptr;
    engine::Log::Capture log;
};

TEST_F(HouseAds, InterstitialCoversTheGameAndClosesAfterItsCountdown) {
    AdMob& admob = AdMob::Instance();
    admob.Initialize();
    rt.Step();
    EXPECT_TRUE(admob.isInitialized) << "the SDK starts on the next frame";
    EXPECT_TRUE(admob.isRequesting);
    // Loads take half a second by default, so 0.6 is just past the answer.
    rt.RunFor(0.6f);
    ASSERT_NE(admob.interstitialAd, nullptr) << "loaded after half a second";

    rt.RunFor(AdMob::WAIT_TO_ADS);
    // A loaded ad covers nothing until it is shown.
    EXPECT_EQ(Middle(), &game_button->gameObject());
    admob.ShowInterstitial();
    rt.Step();
    EXPECT_TRUE(admob.IsShowingAd());
    engine::SceneObject* panel = Middle();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel, &game_button->gameObject()) << "the panel is over the game";
    // The panel must survive a change of scene while the ad is up.
    EXPECT_TRUE(panel->dontDestroyOnLoad());
    engine::SceneObject* close = panel->Find("Close");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(Close().component) << "the close control counts down first";
    // During the countdown the control is not listed as a target, so the tap goes to the middle of
    // its rectangle. It must invoke nothing and leave the ad showing.
    EXPECT_FALSE(engine::Input::TapAt(engine::RectTransform::ScreenRectOf(*close).center()).invoked);
    EXPECT_TRUE(admob.IsShowingAd());

    // Just past the three-second countdown.
    rt.RunFor(3.1f);
    ASSERT_TRUE(Close().component);
    ASSERT_TRUE(engine::Input::TapOn(Close()));
    EXPECT_FALSE(admob.IsShowingAd());
    EXPECT_TRUE(admob.isRequesting) << "the next one loads";
    // The ad counts as closed at once, but the panel is given a frame to go before the screen is
    // probed again.
    rt.Step();
    EXPECT_EQ(Middle(), &game_button->gameObject());
}

TEST_F(HouseAds, LoadsFailByTheSetting) {
    // In order: the load time in seconds, whether loads fail, the close countdown, and an empty
    // picture lookup.
    Install({0.5f, true, 3.0f, {}});
    AdMob& admob = AdMob::Instance();
    admob.Initialize();
    rt.RunFor(0.6f);
    EXPECT_EQ(admob.interstitialAd, nullptr);
    // A failed load must also end the request, or it would look like one still under way.
    EXPECT_FALSE(admob.isRequesting);
    EXPECT_TRUE(log.Contains(engine::HouseAdsSdk::kNoFill));

    AppOpenAdManager::Instance().Initialize();
    rt.RunFor(0.6f);
    // The prefix is the app-open manager's own, so the interstitial's failure logged earlier
    // cannot satisfy this check.
    EXPECT_TRUE(
        log.Contains(std::string("App open ad failed to load with error: ") + engine::HouseAdsSdk::kNoFill));
}

TEST_F(HouseAds, BannerIsAStripAtTheBottomWhileItHoldsAnAd) {
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing loads" : "loads");
        Install({0.5f, fails, 3.0f, {}});
        AdMob& admob = AdMob::Instance();
        admob.RequestBanner();
        rt.RunFor(0.6f);
        engine::SceneObject* strip = engine::FindObject("Strip");
        EXPECT_EQ(strip != nullptr, !fails) << "a view whose load failed shows nothing";
        if (!fails) {
            const engine::Rect on_screen = engine::RectTransform::ScreenRectOf(*strip);
            // Screen y grows downwards, so the strip's top plus its height must equal the screen
            // height for it to touch the bottom edge.
            EXPECT_FLOAT_EQ(on_screen.y + on_screen.height,
                            static_cast<float>(engine::Platform::ScreenHeight()));
            EXPECT_NEAR(on_screen.height, admob.bannerView->GetHeightInPixels(), 1.0f);
            EXPECT_TRUE(log.Contains("AdMob: BannerView Loaded 167 x 1080"));
        }
        // With false the strip goes but the view is kept. The next request therefore brings it
        // back within one step, without another load time, and the log still counts a single view
        // made.
        admob.DestroyBanner(false);
        EXPECT_EQ(engine::FindObject("Strip"), nullptr);
        admob.RequestBanner();
        rt.Step();
        EXPECT_EQ(engine::FindObject("Strip") != nullptr, !fails);
        EXPECT_EQ(log.Count("AdMob: Reqesting BannerView"), 1) << "one view, made once";
        // With true the view is given up as well. The log is then cleared, or the second pass
        // would count two views instead of one.
        admob.DestroyBanner(true);
        rt.Step();
        log.Clear();
    }
}

TEST_F(HouseAds, TheWindowsFocusIsTheAppState) {
    AppOpenAdManager& manager = AppOpenAdManager::Instance();
    manager.Initialize();
    rt.RunFor(0.6f);
    // Coming back to the window shows an ad just when one is ready, so the load has to be complete
    // before the focus changes.
    ASSERT_TRUE(manager.IsAdAvailable());
    engine::Platform::NotifyFocusChanged(false);
    EXPECT_TRUE(log.Contains("App State is Background"));
    engine::Platform::NotifyFocusChanged(true);
    rt.Step();
    EXPECT_TRUE(manager.isShowingAd);
    EXPECT_TRUE(engine::FindObject("HouseAd_AppOpen"));
    manager.Detach();
    // The earlier focus changes already logged "App State" lines, so they are cleared to leave
    // just what follows Detach.
    log.Clear();
    engine::Platform::NotifyFocusChanged(false);
    EXPECT_FALSE(log.Contains("App State"));
}

// The game's settings name the drawn pictures in the player's language; the
// panels and the strip show them over their plain ground, asked anew at
// every show, so a change of language reaches the next ad.
TEST_F(HouseAds, AdsShowTheDrawnPicturesOfThePlayersLanguage) {
    // A copy, so shortening the countdown does not touch the game's settings.
    engine::HouseAdsSdk::Options options = GameSettings::Instance().house_ads;
    options.close_countdown = 0;
    Install(options);
    auto& profile = Quenmark::Murkhold::UserProfile::Instance();
    // The profile is shared by the whole process and this fixture does not reset it, so the
    // language is put back at the end.
    const int language = profile.GetUserConfig().language_code;
    // Returns an empty name when the panel, its art or the sprite is missing, so a failure shows
    // up as a name mismatch instead of a crash.
    const auto art_of = [](const char* root) -> std::string {
        engine::SceneObject* panel = engine::FindObject(root);
        engine::SceneObject* art = panel ? panel->Find("Art") : nullptr;
        const engine::Image* image = art ? art->GetComponent<engine::Image>() : nullptr;
        return image && image->sprite ? image->sprite->name : "";
    };
    const struct {
        int lang_id;
        const char* lang;
    } cases[] = {{10, "en"}, {22, "ja"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        // Set before the ad is loaded and shown. With 22 the panel's art must be
        // "murkhold/sprite/ja/house_ad_app_open".
        profile.GetUserConfig().language_code = c.lang_id;
        AppOpenAdManager& manager = AppOpenAdManager::Instance();
        manager.Initialize();
        rt.RunFor(0.6f);
        manager.ShowAdIfAvailable();
        rt.Step();
        EXPECT_EQ(art_of("HouseAd_AppOpen"), std::string("murkhold/sprite/") + c.lang + "/house_ad_app_open");
        EXPECT_EQ(engine::FindObject("HouseAd_AppOpen")->Find("Title"), nullptr) << "the words are drawn";
        const engine::Image* plate =
            engine::FindObject("HouseAd_AppOpen")->Find("Close")->GetComponent<engine::Image>();
        EXPECT_EQ(plate->sprite ? plate->sprite->name : "",
                  std::string("murkhold/sprite/") + c.lang + "/house_ad_close");
        // With a countdown of zero the control can be tapped one step after the show. The panel is
        // closed before the banner is requested.
        ASSERT_TRUE(engine::Input::TapOn(Close()));
        AdMob::Instance().RequestBanner();
        rt.RunFor(0.6f);
        EXPECT_EQ(art_of("Strip"), std::string("murkhold/sprite/") + c.lang + "/house_ad_banner");
        AdMob::Instance().DestroyBanner(true);
        // New managers and a new SDK let the next language start from a fresh load.
        Install(options);
        rt.Step();
    }
    profile.GetUserConfig().language_code = language;
}

TEST_F(HouseAds, AdsWithoutAPictureAreDrawnPlainWithTheirWords) {
    engine::HouseAdsSdk::Options options;
    options.close_countdown = 0;
    // The lookup does answer, but with the name of a sprite that does not exist. This covers a
    // picture that fails to load, not a lookup left empty.
    options.picture = [](const std::string& name) { return "murkhold/sprite/en/no_such_" + name; };
    Install(options);
    AppOpenAdManager& manager = AppOpenAdManager::Instance();
    manager.Initialize();
    rt.RunFor(0.6f);
    manager.ShowAdIfAvailable();
    rt.Step();
    engine::SceneObject* panel = engine::FindObject("HouseAd_AppOpen");
    ASSERT_NE(panel, nullptr);
    // The reverse of the drawn case: no art, and the title is there to carry the words.
    EXPECT_EQ(panel->Find("Art"), nullptr);
    EXPECT_NE(panel->Find("Title"), nullptr);
}

}  // namespace
