/*
 * Answers ad requests with full-screen panels and banner strips built from the engine's own UI
 * objects. Requests go through Later to a clock subsystem, so answers arrive in a later step and
 * never inside the call that asked. The SDK's shared options double as its sign of life: pending
 * answers hold them weakly and are dropped once the SDK is gone. A loaded full-screen ad builds
 * its panel when shown, the panel counts down and then lets the player close it, and the close
 * travels back through onClose to the ad's events.
 */
#include "engine/HouseAdsSdk.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace engine {

namespace {

// Over every canvas of the game; the banner just under the full-screen panel.
constexpr int kPanelSortingOrder = 30000;
constexpr int kBannerSortingOrder = 29999;
// An adaptive banner on a portrait phone is about this share of the width tall.
constexpr float kBannerHeightPerWidth = 0.155f;

constexpr Color kPanelColor{0.06f, 0.05f, 0.05f, 0.97f};
constexpr Color kBone{0.77f, 0.74f, 0.69f, 1};
constexpr Color kBlood{0.55f, 0.09f, 0.09f, 1};
constexpr Color kDim{0.6f, 0.6f, 0.6f, 1};

constexpr const char* kInterstitialBody =
    "Eight girls. One building.\nEvery door you open costs a step.\n\n"
    "八人の少女と、ひとつの建物。\n扉をひとつ開けるたび、時間が削られていく。";
constexpr const char* kAppOpenBody =
    "Welcome back.\nThe building kept your place.\n\n"
    "おかえりなさい。\n建物は、あなたの場所を空けて待っていた。";

// Answers of the house ads, run on real time at the end of a frame's updates.
// They belong to the runtime: a runtime that goes takes its pending answers
// with it.
class HouseAdsClock final : public Subsystem {
public:
    // The wait becomes an absolute due time here, so a long frame makes an answer late but does
    // not add to its wait.
    void After(double seconds, std::weak_ptr<const void> alive, std::function<void()> action) {
        pending_.push_back({Time::realtimeSinceStartup() + seconds, std::move(alive), std::move(action)});
    }
    void AfterUpdate() override {
        const double now = Time::realtimeSinceStartup();
        // What is due is taken out first: an answer may ask for more.
        std::vector<Pending> due;
        std::erase_if(pending_, [&](Pending& p) {
            if (p.due > now) return false;
            due.push_back(std::move(p));
            return true;
        });
        // Due answers run in the order they were asked for, not by due time. Whatever an answer
        // asks for goes into pending_ and waits for the next pass, even with a wait of 0. The life
        // check comes right before each call, so an answer that ends the SDK silences those after
        // it in the same pass.
        for (Pending& p : due)
            if (!p.alive.expired()) p.action();
    }

private:
    struct Pending {
        double due = 0;
        std::weak_ptr<const void> alive;
        std::function<void()> action;
    };
    std::vector<Pending> pending_;
};

// Runs `action` after `seconds` of real time, unless the SDK that `alive`
// belongs to has been replaced by then.
void Later(const std::weak_ptr<const void>& alive, double seconds, std::function<void()> action) {
    // With no runtime the action is dropped without a word, so a caller must not count on an
    // answer coming.
    if (!Runtime::Exists() || alive.expired()) return;
    Runtime::Current().Get<HouseAdsClock>().After(seconds, alive, std::move(action));
}

SceneObject* UiChild(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position,
                     Vec2 size) {
    SceneObject* o = SceneObject::Create(name, parent);
    auto* rect = o->AddComponent<RectTransform>();
    // Both anchors sit on one point, which makes sizeDelta the plain size of the element. AddArt
    // and the banner strip spread the anchors afterwards, and there sizeDelta is what is added to
    // the spread.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return o;
}

Text* AddText(SceneObject* o, const std::string& text, int size, Color color, TextAnchor alignment,
              bool bold = false) {
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = alignment;
    t->bold = bold;
    return t;
}

// A root canvas kept across scene loads.
SceneObject* OverlayRoot(const std::string& name, int sorting_order) {
    SceneObject* root = SceneObject::Create(name);
    root->DontDestroyOnLoad();
    root->AddComponent<Canvas>()->sortingOrder = sorting_order;
    return root;
}

// The drawn picture of an ad by its name, or null to draw it plain.
SpriteRef Picture(const HouseAdsSdk::Options& options, const std::string& name) {
    return options.picture ? Resources::LoadSprite(options.picture(name)) : nullptr;
}

// A picture over the whole of `parent`, at its own shape; it takes no taps.
void AddArt(SceneObject* parent, SpriteRef art) {
    SceneObject* o = UiChild(parent, "Art", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* rect = o->GetComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    auto* image = o->AddComponent<Image>();
    image->sprite = std::move(art);
    image->preserveAspect = true;
    // Hit testing passes over images with this off, so the art cannot swallow a tap meant for
    // something beneath it.
    image->raycastTarget = false;
}

// The words of a full-screen ad that has no picture.
void AddPanelWords(SceneObject* root, bool app_open) {
    AddText(UiChild(root, "Badge", {0, 1}, {0, 1}, {40, -40}, {600, 60}), "ADVERTISEMENT  広告", 34, kDim,
            TextAnchor::MiddleLeft);
    AddText(UiChild(root, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {1000, 170}), "MURKHOLD", 130, kBone,
            TextAnchor::MiddleCenter, true);
    UiChild(root, "Rule", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {620, 8})->AddComponent<Image>()->color =
        kBlood;
    AddText(UiChild(root, "Body", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {940, 560}),
            app_open ? kAppOpenBody : kInterstitialBody, 46, kBone, TextAnchor::UpperCenter);
    AddText(UiChild(root, "Footer", {0.5f, 0}, {0.5f, 0}, {0, 80}, {900, 60}), "A Quenmark game", 36, kDim,
            TextAnchor::MiddleCenter);
}

// Builds the whole panel and returns its root, which is also the object to destroy. The panel
// component sits on the root because the close button's handler looks for its method there.
SceneObject* BuildPanel(bool app_open, const HouseAdsSdk::Options& options) {
    SceneObject* root =
        OverlayRoot(app_open ? "HouseAd_AppOpen" : "HouseAd_Interstitial", kPanelSortingOrder);
    root->AddComponent<Image>()->color = kPanelColor;
    auto* panel = root->AddComponent<HouseAdPanel>();
    panel->countdown = options.close_countdown;
    if (SpriteRef art = Picture(options, app_open ? "app_open" : "interstitial"))
        AddArt(root, std::move(art));
    else
        AddPanelWords(root, app_open);

    SceneObject* close = UiChild(root, "Close", {1, 1}, {1, 1}, {-40, -40}, {130, 130});
    auto* plate = close->AddComponent<Image>();
    plate->color = {0.22f, 0.21f, 0.21f, 0.95f};
    if (SpriteRef art = Picture(options, "close")) {
        plate->sprite = std::move(art);
        plate->color = {1, 1, 1, 1};
    }
    auto* button = close->AddComponent<Button>();
    // The method is given by name and has to match the one bound in HouseAdPanel::Reflect;
    // renaming one without the other leaves the button without effect.
    button->onClick = Handler{Ref<SceneObject>(root), "OnClickCloseAd", {}};
    // The label carries text but no Image, and taps are hit-tested against images, so a tap on the
    // label goes on to the plate that holds the button.
    SceneObject* label = UiChild(close, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {130, 130});
    panel->btnClose = button;
    panel->textClose = AddText(label, "", 60, {1, 1, 1, 1}, TextAnchor::MiddleCenter, true);
    // Run once by hand so that the label and the button's state are right before the first regular
    // update; until then the label is empty. This also takes the current frame's time off the
    // countdown.
    panel->Update();
    return root;
}

// Calls an event of an ad with the ad kept alive until it returns: the
// event's holder may destroy and forget the ad from inside it.
template <class Event, class... Args>
void Fire(std::shared_ptr<FullScreenAd> keep, Event FullScreenAd::*event, const Args&... args) {
    // The event is copied before the call, so a handler may replace or clear it while it runs.
    if (Event fn = (*keep).*event) fn(args...);
}

// A full-screen ad good for one showing: used_ is set by the first Show and never cleared. It has
// to be owned by a shared_ptr, as Load makes it, because its callbacks are built from
// weak_from_this.
class HouseFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
public:
    HouseFullScreenAd(bool app_open, HouseAdsSdk::Options options, std::weak_ptr<const void> alive)
        : app_open_(app_open), options_(std::move(options)), alive_(std::move(alive)) {}
    // An ad forgotten by its holder takes its panel off the screen with it, and no closed event is
    // sent.
    ~HouseFullScreenAd() override { TakeDown(); }

    bool CanShowAd() const override { return !used_ && !destroyed_; }

    void Show() override {
        if (!CanShowAd()) {
            // The failure is reported through the clock like the other answers, so the caller is
            // not called back from inside Show. For an ad both shown and destroyed, the destroyed
            // reason wins.
            FailLater(destroyed_ ? "the ad was destroyed" : "the ad was shown already");
            return;
        }
        used_ = true;
        SceneObject* root = BuildPanel(app_open_, options_);
        panel_ = root;
        std::weak_ptr<HouseFullScreenAd> weak = weak_from_this();
        // Held weakly, so the panel does not keep the ad alive and the destructor can still take
        // the panel down.
        root->GetComponent<HouseAdPanel>()->onClose = [weak] {
            if (auto self = weak.lock()) self->Close();
        };
        // The SDK says the ad opened once it is on the screen: the next frame.
        Later(alive_, 0, [weak] {
            // An ad closed or destroyed before this runs has no panel any more and sends no opened
            // event.
            if (auto self = weak.lock(); self && self->panel_)
                Fire(self, &FullScreenAd::OnAdFullScreenContentOpened);
        });
    }

    void Destroy() override {
        destroyed_ = true;
        TakeDown();
    }

private:
    void Close() {
        // Without a panel there is nothing to close, so one showing sends at most one closed
        // event.
        if (!panel_) return;
        // The panel goes before the event, so a handler that shows something else does not find
        // this one in the way.
        TakeDown();
        Fire(shared_from_this(), &FullScreenAd::OnAdFullScreenContentClosed);
    }
    void TakeDown() {
        // Qualified because the member Destroy hides the engine's free function of that name.
        if (SceneObject* panel = panel_.get()) engine::Destroy(panel);
        panel_.reset();
    }
    void FailLater(const std::string& why) {
        std::weak_ptr<HouseFullScreenAd> weak = weak_from_this();
        Later(alive_, 0, [weak, why] {
            if (auto self = weak.lock()) Fire(self, &FullScreenAd::OnAdFullScreenContentFailed, AdError{why});
        });
    }

    bool app_open_;
    HouseAdsSdk::Options options_;
    // Once the SDK is gone, Show still puts up the panel and closing still reports, but the opened
    // and failed events, which go through Later, no longer come.
    std::weak_ptr<const void> alive_;
    bool used_ = false;
    bool destroyed_ = false;
    Ref<SceneObject> panel_;
};

// A banner whose strip is built when it first has to be seen and afterwards only switched on and
// off. Loading and showing are independent: Show before the load has finished takes effect when
// the ad arrives.
class HouseBanner final : public BannerView, public std::enable_shared_from_this<HouseBanner> {
public:
    HouseBanner(AdSize size, std::weak_ptr<const HouseAdsSdk::Options> options)
        : size_(size), options_(std::move(options)) {}
    ~HouseBanner() override { Destroy(); }

    void LoadAd(const AdRequest&) override {
        // A view outliving its SDK loads nothing.
        const std::shared_ptr<const HouseAdsSdk::Options> options = options_.lock();
        if (!options) return;
        std::weak_ptr<HouseBanner> weak = weak_from_this();
        // Whether the load fails is fixed at the time of the request. Each LoadAd gets its own
        // answer; two calls in a row give two events.
        Later(options_, options->load_seconds, [weak, fail = options->fail_loads] {
            auto self = weak.lock();
            if (!self) return;
            // A failed reload also clears an ad loaded earlier, so a strip already on screen
            // disappears.
            self->loaded_ = !fail;
            // The strip is brought up to date before the event, so a Hide or Destroy in the
            // handler has the last word.
            self->Refresh();
            std::shared_ptr<HouseBanner> keep = self;
            if (fail) {
                if (auto fn = keep->OnBannerAdLoadFailed) fn(AdError{HouseAdsSdk::kNoFill});
            } else if (auto fn = keep->OnBannerAdLoaded) {
                fn();
            }
        });
    }
    void Show() override {
        shown_ = true;
        Refresh();
    }
    void Hide() override {
        shown_ = false;
        Refresh();
    }
    void Destroy() override {
        if (SceneObject* strip = strip_.get()) engine::Destroy(strip);
        strip_.reset();
        // Clearing shown_ too keeps a load still under way from bringing the strip back; it then
        // stays hidden until Show is called.
        shown_ = loaded_ = false;
    }
    float GetHeightInPixels() const override { return static_cast<float>(size_.height); }
    float GetWidthInPixels() const override { return static_cast<float>(size_.width); }

private:
    // The strip shows while the view is shown and holds a loaded ad; a view
    // whose load failed shows nothing.
    void Refresh() {
        const bool visible = shown_ && loaded_;
        if (!visible) {
            if (strip_) strip_->SetActive(false);
            return;
        }
        if (!strip_) strip_ = Build();
        strip_->SetActive(true);
    }
    SceneObject* Build() {
        SceneObject* root = OverlayRoot("HouseBanner", kBannerSortingOrder);
        // The floor keeps the division below from dividing by zero.
        const float scale = std::max(root->GetComponent<Canvas>()->ScaleFactor(), 1e-3f);
        // The size is in screen pixels while the layout is in canvas units: 167 pixels at a scale
        // of 0.5 make 334 units.
        const float height = static_cast<float>(size_.height) / scale;
        SceneObject* strip = UiChild(root, "Strip", {0.5f, 0}, {0.5f, 0}, {0, 0}, {1080, height});
        // Stretches the strip along the whole bottom edge. With the anchors at both sides a width
        // of 0 in sizeDelta means exactly the parent's width, replacing the 1080 given above.
        strip->GetComponent<RectTransform>()->anchorMin = {0, 0};
        strip->GetComponent<RectTransform>()->anchorMax = {1, 0};
        strip->GetComponent<RectTransform>()->sizeDelta = {0, height};
        strip->AddComponent<Image>()->color = {0.11f, 0.09f, 0.08f, 1};
        const std::shared_ptr<const HouseAdsSdk::Options> options = options_.lock();
        if (SpriteRef art = options ? Picture(*options, "banner") : nullptr) {
            AddArt(strip, std::move(art));
            return root;
        }
        UiChild(strip, "Rule", {0.5f, 1}, {0.5f, 1}, {0, 0}, {1080, 4})->AddComponent<Image>()->color =
            kBlood;
        AddText(UiChild(strip, "Badge", {0, 0.5f}, {0, 0.5f}, {24, 0}, {90, 50}), "AD", 30, kDim,
                TextAnchor::MiddleLeft, true);
        AddText(UiChild(strip, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 0}, {860, height}),
                "MURKHOLD  —  every door costs a step", 40, kBone, TextAnchor::MiddleCenter);
        return root;
    }

    AdSize size_;
    std::weak_ptr<const HouseAdsSdk::Options> options_;
    bool shown_ = true;  // a new view shows by itself once it holds an ad
    bool loaded_ = false;
    // Holds the root canvas object that Build returns, not its child named "Strip", so destroying
    // it removes the whole overlay.
    Ref<SceneObject> strip_;
};

// The game holds its banner view as a unique_ptr; the view itself is shared
// so that a pending load can tell whether it still exists.
class BannerHandle final : public BannerView {
public:
    explicit BannerHandle(std::shared_ptr<HouseBanner> view) : view_(std::move(view)) {
        // The relay looks up the handle's own event at the moment of the call, so the game may set
        // or change it after the banner was created.
        view_->OnBannerAdLoaded = [this] {
            if (OnBannerAdLoaded) OnBannerAdLoaded();
        };
        view_->OnBannerAdLoadFailed = [this](const AdError& e) {
            if (OnBannerAdLoadFailed) OnBannerAdLoadFailed(e);
        };
    }
    // The relays hold a bare pointer to this handle, and a load answer being delivered can keep
    // the view alive a little longer than the handle, so they are cut here.
    ~BannerHandle() override {
        view_->OnBannerAdLoaded = nullptr;
        view_->OnBannerAdLoadFailed = nullptr;
    }
    void LoadAd(const AdRequest& r) override { view_->LoadAd(r); }
    void Show() override { view_->Show(); }
    void Hide() override { view_->Hide(); }
    void Destroy() override { view_->Destroy(); }
    float GetHeightInPixels() const override { return view_->GetHeightInPixels(); }
    float GetWidthInPixels() const override { return view_->GetWidthInPixels(); }

private:
    std::shared_ptr<HouseBanner> view_;
};

}  // namespace

// The SDK keeps its own copy of the options in a shared_ptr; when it goes, the weak copies given
// to ads, banners and the clock expire together.
HouseAdsSdk::HouseAdsSdk(Options options) : options_(std::make_shared<Options>(options)) {}

HouseAdsSdk::~HouseAdsSdk() = default;

void HouseAdsSdk::Initialize(std::function<void()> on_complete) {
    Later(options_, 0, std::move(on_complete));
}

// The callback gets either an ad or an error, the other being null. The error lives on the stack
// of the answer, so the callback must copy what it wants to keep. Options are copied at the
// request and passed on to the ad.
void HouseAdsSdk::Load(bool app_open, LoadCallback done) {
    const Options options = *options_;
    std::weak_ptr<const void> alive = options_;
    Later(options_, options.load_seconds, [app_open, options, alive, done = std::move(done)] {
        if (options.fail_loads) {
            const AdError error{kNoFill};
            done(nullptr, &error);
            return;
        }
        done(std::make_shared<HouseFullScreenAd>(app_open, options, alive), nullptr);
    });
}

void HouseAdsSdk::LoadInterstitial(const std::string&, const AdRequest&, LoadCallback done) {
    Load(false, std::move(done));
}

void HouseAdsSdk::LoadAppOpen(const std::string&, const AdRequest&, LoadCallback done) {
    Load(true, std::move(done));
}

// The unit id and the position are ignored; the strip sits at the bottom whatever is asked for.
std::unique_ptr<BannerView> HouseAdsSdk::CreateBanner(const std::string&, AdSize size, AdPosition) {
    return std::make_unique<BannerHandle>(std::make_shared<HouseBanner>(size, options_));
}

AdSize HouseAdsSdk::AnchoredAdaptiveBannerSize() const {
    const int width = Platform::ScreenWidth();
    // In screen pixels: a width of 1080 gives 167.4, rounded to 167.
    return {width, static_cast<int>(std::lround(width * kBannerHeightPerWidth))};
}

void HouseAdsSdk::SetAppStateListener(std::function<void(AppState)> listener) {
    // An empty listener has to be caught here: wrapped in the lambda below it would look like a
    // real one and throw when called.
    if (!listener) {
        Platform::SetFocusListener({});
        return;
    }
    Platform::SetFocusListener([listener = std::move(listener)](bool focused) {
        listener(focused ? AppState::Foreground : AppState::Background);
    });
}

// --- HouseAdPanel ------------------------------------------------------------

void HouseAdPanel::Update() {
    // Unscaled time keeps the countdown running while the game's time scale is 0.
    if (countdown > 0) countdown = std::max(0.0f, countdown - Time::unscaledDeltaTime());
    ShowCountdown();
}

void HouseAdPanel::ShowCountdown() {
    // Rounded up, so 2.1 shows 3 and 0.2 still shows 1; the cross replaces the number exactly when
    // the button becomes usable.
    const bool ready = countdown <= 0;
    if (Button* button = btnClose.get()) button->interactable = ready;
    if (Text* text = textClose.get())
        text->text = ready ? "×" : std::to_string(static_cast<int>(std::ceil(countdown)));
}

void HouseAdPanel::OnClickCloseAd() {
    // Checked again here because the method can be called by name without going through the
    // button.
    if (countdown > 0 || !onClose) return;
    // Once: the panel goes with the ad.
    std::function<void()> close = std::move(onClose);
    // A moved-from std::function may still hold something, so it is emptied explicitly. The local
    // copy lets the call go on safely while it takes the panel down.
    onClose = nullptr;
    close();
}

void HouseAdPanel::Reflect(Binder& b) {
    b.method("OnClickCloseAd", &HouseAdPanel::OnClickCloseAd);
}

}  // namespace engine
