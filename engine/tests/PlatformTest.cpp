// Device services: which addresses may be opened, the device language, and
// the headless defaults tests start from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/Log.h"
#include "engine/Platform.h"

using namespace engine;

namespace {

// Takes the device's place behind Platform and notes what it is asked to do. InstallBackend takes
// the object over, so the notes go through raw pointers into locals of the test, which can still
// read them after the hand-over. Those locals must outlive the last call the backend gets.
struct RecordingBackend : PlatformBackend {
    std::vector<std::string>* opened;
    int* quits;
    // The answer OpenURL gives. The address is noted either way, so a test can tell a failed open
    // from one that was not tried.
    bool succeed = true;
    RecordingBackend(std::vector<std::string>* o, int* q) : opened(o), quits(q) {}
    void Quit() override { ++*quits; }
    bool OpenURL(const std::string& url) override {
        opened->push_back(url);
        return succeed;
    }
};

class PlatformTest : public ::testing::Test {
protected:
    // Platform and Log keep state for the whole process, so each test has to start from the
    // defaults. The echo is off because the tests provoke errors on purpose.
    void SetUp() override {
        Log::SetEcho(false);
        Platform::ResetForTests();
    }
    void TearDown() override {
        Platform::ResetForTests();
        Log::SetEcho(true);
    }
};

TEST_F(PlatformTest, OpenURLTakesOnlyWebAddresses) {
    std::vector<std::string> backend_saw;
    int quits = 0;
    Platform::InstallBackend(std::make_unique<RecordingBackend>(&backend_saw, &quits));
    // Accepted are http and https in any letter case with something after the two slashes. A
    // leading space, a longer scheme such as httpsx, or a control character refuses the address.
    // The NUL case passes its length, 19 characters plus the NUL and the x, since the bare literal
    // would end at the NUL and leave an acceptable address.
    const std::pair<std::string, bool> cases[] = {
        {"https://example.org/app?id=1&x=2", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"hTtP://a", true},
        {"https://", false},
        {"https:/example.org", false},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"mailto:someone@example.org", false},
        {" https://example.org", false},
        {"httpsx://example.org", false},
        {"https://example.org\n--new-window", false},
        {"https://example.org\tx", false},
        {"https://example.org\x7f", false},
        {std::string("https://example.org\0x", 21), false},
        {"", false},
    };
    std::vector<std::string> accepted;
    for (const auto& [url, ok] : cases) {
        SCOPED_TRACE(url);
        // A new capture for each address keeps the count below to that address: one error if
        // refused, none if opened.
        Log::Capture log;
        EXPECT_EQ(Platform::OpenURL(url), ok);
        EXPECT_EQ(log.ErrorCount(), ok ? 0 : 1);
        if (ok) accepted.push_back(url);
    }
    // Both lists must match in content and order, so a refused address reaches neither Platform's
    // own record nor the backend.
    EXPECT_EQ(Platform::OpenedURLs(), accepted);
    EXPECT_EQ(backend_saw, accepted);
}

TEST_F(PlatformTest, RefusedAddressIsLoggedOnOneLine) {
    Log::Capture log;
    EXPECT_FALSE(Platform::OpenURL("https://x\nforged line"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos);
    // The newline shows up as the four characters \x0a, so the text after it cannot pass for a log
    // line of its own.
    EXPECT_TRUE(log.Contains("https://x\\x0aforged line"));
}

TEST_F(PlatformTest, OpenerFailureIsReportedNotHidden) {
    std::vector<std::string> backend_saw;
    int quits = 0;
    auto backend = std::make_unique<RecordingBackend>(&backend_saw, &quits);
    // Has to be set before the move below, which leaves this pointer empty.
    backend->succeed = false;
    Platform::InstallBackend(std::move(backend));
    Log::Capture log;
    // The address itself is acceptable, so the false here comes from the backend.
    EXPECT_FALSE(Platform::OpenURL("https://example.org"));
    EXPECT_TRUE(log.Contains("could not open"));
    EXPECT_EQ(backend_saw.size(), 1u);

    // Quit both raises the request flag and calls the backend; ClearQuitRequest lowers the flag
    // again.
    Platform::Quit();
    EXPECT_TRUE(Platform::QuitRequested());
    EXPECT_EQ(quits, 1);
    Platform::ClearQuitRequest();
    EXPECT_FALSE(Platform::QuitRequested());
}

TEST_F(PlatformTest, SystemLanguageFromTheEnvironment) {
    struct Case {
        // nullopt leaves a variable unset, while "" sets it to an empty text; the lookup must pass
        // over both.
        std::optional<std::string> lc_all, lc_messages, lang;
        SystemLanguage expected;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG. The language code is compared whole,
    // so jam_JM is not taken for ja, and what follows it is ignored except for Chinese, where TW
    // selects the traditional script. Nothing set, C and POSIX all give English.
    const Case cases[] = {
        {std::nullopt, std::nullopt, "ja_JP.UTF-8", SystemLanguage::Japanese},
        {std::nullopt, std::nullopt, "en_GB.UTF-8", SystemLanguage::English},
        {std::nullopt, std::nullopt, "de_DE.UTF-8", SystemLanguage::German},
        {std::nullopt, std::nullopt, "zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {std::nullopt, std::nullopt, "pt_BR.UTF-8", SystemLanguage::Other},
        {std::nullopt, std::nullopt, "C.UTF-8", SystemLanguage::English},
        {std::nullopt, std::nullopt, "POSIX", SystemLanguage::English},
        {std::nullopt, std::nullopt, std::nullopt, SystemLanguage::English},
        {"ja_JP.UTF-8", "fr_FR", "en_US", SystemLanguage::Japanese},
        {"", "ja", "en_US", SystemLanguage::Japanese},
        {"", "", "fr_FR@euro", SystemLanguage::French},
        {std::nullopt, std::nullopt, "jam_JM", SystemLanguage::Other},
    };
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    // The environment belongs to the whole process, so the values found here are put back at the
    // end for whatever runs next.
    std::vector<Saved> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // Copied into a string because the pointer from getenv may not survive a later setenv. A
        // null becomes nullopt, so that the variable is unset again instead of left empty.
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    auto set = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    };
    for (const Case& c : cases) {
        set("LC_ALL", c.lc_all);
        set("LC_MESSAGES", c.lc_messages);
        set("LANG", c.lang);
        EXPECT_EQ(Platform::GetSystemLanguage(), c.expected) << c.lang.value_or("(unset)");
    }
    // A front end's choice wins over the environment.
    Platform::SetSystemLanguage(SystemLanguage::Other);
    EXPECT_EQ(Platform::GetSystemLanguage(), SystemLanguage::Other);
    // The checks above are EXPECTs, which do not leave the function, so this runs even after a
    // mismatch.
    for (const Saved& s : saved) set(s.name, s.value);
    EXPECT_STREQ(SystemLanguageName(SystemLanguage::Japanese), "Japanese");
}

TEST_F(PlatformTest, ResetRestoresTheHeadlessDefaults) {
    Platform::SetScreenSize(720, 1280);
    Platform::SetScreenSize(0, 0);  // ignored
    EXPECT_EQ(Platform::ScreenWidth(), 720);
    // These values all differ from the defaults checked below, 30 against 60 frames for example,
    // so a setting the reset forgot would show.
    Platform::SetSplashFinished(false);
    Platform::SetTargetFrameRate(30);
    Platform::SetVSyncCount(1);
    Platform::SetMultiTouchEnabled(false);
    const SystemLanguage from_environment = Platform::GetSystemLanguage();
    // Picks a language other than the environment's; otherwise the last check would pass even if
    // the override outlived the reset.
    const SystemLanguage chosen =
        from_environment == SystemLanguage::Japanese ? SystemLanguage::Other : SystemLanguage::Japanese;
    Platform::SetSystemLanguage(chosen);
    Platform::Share("Murkhold", "Escape if you can");
    Platform::OpenURL("https://example.org");
    Platform::Quit();
    ASSERT_EQ(Platform::SharedMessages().size(), 1u);
    EXPECT_EQ(Platform::SharedMessages()[0].body, "Escape if you can");

    Platform::ResetForTests();
    EXPECT_EQ(Platform::ScreenWidth(), 1080);
    EXPECT_EQ(Platform::ScreenHeight(), 1920);
    EXPECT_TRUE(Platform::SplashFinished());
    EXPECT_EQ(Platform::TargetFrameRate(), 60);
    EXPECT_EQ(Platform::VSyncCount(), 0);
    EXPECT_TRUE(Platform::MultiTouchEnabled());
    EXPECT_FALSE(Platform::QuitRequested());
    EXPECT_TRUE(Platform::OpenedURLs().empty());
    EXPECT_TRUE(Platform::SharedMessages().empty());
    EXPECT_EQ(Platform::GetSystemLanguage(), from_environment);
}

}  // namespace
