// The tutorial window: page turns within 0 to 13, fast taps that land on whole
// pages without a sound, closing, and the pictures of the current language.
#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "murk_b/UI/TutorialController.h"
#include "murk_b/misc/Util.h"

namespace hud_test {
namespace {

using Tutorial = TutorialController;

// Opens the tutorial window before each test and gives the tests a resting start: the first page,
// a remembered strip position and an empty sound log. Turning pages moves the strip left, so page
// n is expected at start_x minus n page widths. Tests call the handlers directly or through Tap,
// let the scroll finish with Settle, then read the page number, strip and sounds.
class TutorialTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        OpenTutorial();
    }
    // Kept apart from SetUp because the language test opens a second window. The sound log is
    // cleared last, so nothing played while opening is counted.
    void OpenTutorial() {
        ui->ShowTutorial();
        window = engine::FindWithTag("tutorial");
        ASSERT_NE(window, nullptr);
        tutorial = window->GetComponent<Tutorial>();
        ASSERT_NE(tutorial, nullptr);
        start_x = Strip();
        rt.Step();
        Audio().Clear();
    }
    float Strip() const { return tutorial->rectContents->anchoredPosition.x; }
    bool Shown(const engine::Ref<engine::SceneObject>& button) const { return button->activeSelf(); }
    void Settle() { rt.RunFor(0.2f); }

    engine::SceneObject* window = nullptr;
    Tutorial* tutorial = nullptr;
    float start_x = 0;
};

TEST_F(TutorialTest, PageTurnsStopAtTheFirstAndTheLastPage) {
    EXPECT_FALSE(Shown(tutorial->goButton_L));
    EXPECT_TRUE(Shown(tutorial->goButton_R));
    // Called directly because the left button is hidden on the first page; the handler has to hold
    // the limit by itself.
    tutorial->OnButtonLeft();
    Settle();
    EXPECT_EQ(tutorial->page_no, 0);
    EXPECT_FLOAT_EQ(Strip(), start_x);
    EXPECT_TRUE(Sounds().empty());

    for (int page = 1; page <= Tutorial::MAX_NUM_PAGE; ++page) {
        ASSERT_TRUE(Tap("OnButtonRight")) << "page " << page;
        Settle();
        EXPECT_EQ(tutorial->page_no, page);
        EXPECT_TRUE(Shown(tutorial->goButton_L));
    }
    // Page 3 lies 480 to the left in the next test, so a page is 160 wide and the last page, 13,
    // lies 2080 to the left.
    EXPECT_FLOAT_EQ(Strip(), start_x - Tutorial::MAX_NUM_PAGE * Tutorial::PAGE_SCROLL_WIDTH);
    EXPECT_FALSE(Shown(tutorial->goButton_R));
    tutorial->OnButtonRight();
    Settle();
    EXPECT_EQ(tutorial->page_no, Tutorial::MAX_NUM_PAGE);
    // Thirteen turns give thirteen sounds; the extra calls at either end add none.
    EXPECT_EQ(Sounds(), std::vector<int>(Tutorial::MAX_NUM_PAGE, Tutorial::PAGE_SCROLL_SOUND));

    ASSERT_TRUE(Tap("OnButtonLeft"));
    Settle();
    EXPECT_EQ(tutorial->page_no, Tutorial::MAX_NUM_PAGE - 1);
    EXPECT_TRUE(Shown(tutorial->goButton_R));
    EXPECT_FLOAT_EQ(Strip(), start_x - (Tutorial::MAX_NUM_PAGE - 1) * Tutorial::PAGE_SCROLL_WIDTH);
}

TEST_F(TutorialTest, FastTapsLandOnWholePagesAndOnlyATurnFromRestSounds) {
    struct Case {
        const char* name;
        int frames_between;  // 0: all three taps in one frame
    };
    for (const Case& c : {Case{"same frame", 0}, Case{"a frame apart", 1}, Case{"two frames apart", 2}}) {
        SCOPED_TRACE(c.name);
        for (int tap = 0; tap < 3; ++tap) {
            tutorial->OnButtonRight();
            rt.RunFrames(c.frames_between);
        }
        Settle();
        EXPECT_EQ(tutorial->page_no, 3);
        // Three pages of 160. The strip must end exactly there even when later taps arrive before
        // the first scroll is done.
        EXPECT_FLOAT_EQ(Strip(), start_x - 480.0f);
        EXPECT_EQ(Sounds(), std::vector<int>{Tutorial::PAGE_SCROLL_SOUND});

        // Brings the window back to page 0, and the log is cleared below, so each case starts
        // alike.
        for (int tap = 0; tap < 3; ++tap) tutorial->OnButtonLeft();
        Settle();
        EXPECT_EQ(tutorial->page_no, 0);
        EXPECT_FLOAT_EQ(Strip(), start_x);
        Audio().Clear();
    }
}

TEST_F(TutorialTest, CloseHidesTheButtonsAtOnceAndRemovesTheWindowAfterTheFade) {
    int closed = 0;
    // The original handler is kept and called from the wrapper, so counting the call does not
    // replace what closing does.
    auto restore = tutorial->OnClose;
    tutorial->OnClose = [&] {
        ++closed;
        restore();
    };
    // Moves to page 1 first, so the image watched during the fade is the page on screen.
    tutorial->OnButtonRight();
    Settle();
    ASSERT_TRUE(Tap("OnButtonClose"));
    EXPECT_FALSE(Shown(tutorial->goButton_L));
    EXPECT_FALSE(Shown(tutorial->goButton_R));
    EXPECT_FALSE(Shown(tutorial->goButton_X));
    engine::Image* page = tutorial->imgPage[1].get();

    // At 0.1 s the window is still open and partly transparent; by 0.25 s in total it must be
    // gone.
    rt.RunFor(0.1f);
    EXPECT_TRUE(Open("tutorial"));
    EXPECT_GT(page->color.a, 0.0f);
    EXPECT_LT(page->color.a, 1.0f);
    rt.RunFor(0.15f);
    EXPECT_FALSE(Open("tutorial"));
    EXPECT_EQ(closed, 1);
}

TEST_F(TutorialTest, PagesComeFromTheFolderOfTheCurrentLanguage) {
    for (int lang : {Util::LANG_ENGLISH, Util::LANG_JAPANESE}) {
        const std::string code = Util::GetLanguageCode(lang);
        SCOPED_TRACE(code);
        // The old window is destroyed and a frame is run before reopening, so the lookup by tag
        // finds the new one.
        engine::Destroy(window);
        rt.Step();
        // Set before the window opens, since the pictures are checked right after opening.
        Profile().user_config.language_code = lang;
        OpenTutorial();
        ASSERT_EQ(tutorial->imgPage.size(), static_cast<size_t>(Tutorial::MAX_NUM_PAGE + 1));
        for (int i = 0; i <= Tutorial::MAX_NUM_PAGE; ++i) {
            ASSERT_TRUE(tutorial->imgPage[i]->sprite) << "page " << i;
            EXPECT_EQ(tutorial->imgPage[i]->sprite->name,
                      "murkhold/sprite/" + code + "/tutorial/tutorial_" + std::to_string(i));
        }
    }
}

}  // namespace
}  // namespace hud_test
