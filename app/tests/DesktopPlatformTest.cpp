// The desktop's platform glue: the focus listener, web addresses handed to
// the opener as one argument without a shell, and sharing to the clipboard.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/DesktopWindow.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SdlPlatformBackend.h"

using namespace engine;

namespace {

// Platform is used through static calls, so its state outlives a fixture object. The reset before
// and after each test keeps a backend or listener from leaking into the next one.
class DesktopPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::ResetForTests();
        Log::SetEcho(false);
        // The process id keeps test programs running at the same time out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("murkhold-platform-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        Platform::ResetForTests();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

// Polls up to 500 times, 10 ms apart, because the opener may still be writing when OpenURL
// returns. The script writes END last, so finding it means the text is complete. On timeout the
// result is empty, which fails the caller's comparison.
std::string ReadWhenWritten(const std::filesystem::path& file) {
    for (int i = 0; i < 500; ++i) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        if (s.str().find("END") != std::string::npos) return s.str();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

}  // namespace

TEST_F(DesktopPlatformTest, FocusChangesReachTheListener) {
    std::vector<bool> heard;
    EXPECT_TRUE(Platform::HasFocus());
    Platform::NotifyFocusChanged(false);  // nobody listens yet
    Platform::SetFocusListener([&](bool focused) { heard.push_back(focused); });
    Platform::NotifyFocusChanged(false);
    Platform::NotifyFocusChanged(true);
    // The change sent before the listener was set is not replayed, so there are two entries and
    // not three.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Platform::HasFocus());
    // An empty function removes the listener, yet the focus state itself must still follow later
    // changes.
    Platform::SetFocusListener({});
    Platform::NotifyFocusChanged(false);
    EXPECT_FALSE(Platform::HasFocus());
    EXPECT_EQ(heard.size(), 2u);
    Platform::SetFocusListener([&](bool focused) { heard.push_back(focused); });
    Platform::ResetForTests();
    Platform::NotifyFocusChanged(false);
    EXPECT_EQ(heard.size(), 2u) << "a reset forgets the listener";
}

TEST_F(DesktopPlatformTest, AddressesReachTheOpenerAsOneArgumentWithoutAShell) {
    const auto opener = dir / "opener";
    const auto out = dir / "args";
    {
        std::ofstream script(opener);
        // The script records its argument count, its first argument and END. The braces put all
        // three under one redirection, and printf keeps the address exactly as received.
        script << "#!/bin/sh\n{ echo \"$#\"; printf '%s\\n' \"$1\"; echo END; } > '" << out.string() << "'\n";
    }
    ::chmod(opener.c_str(), 0755);
    auto backend = std::make_unique<SdlPlatformBackend>();
    backend->SetOpener(opener.string());
    Platform::InstallBackend(std::move(backend));
    // Shell syntax in an address stays text: no command runs, nothing splits.
    const std::string url =
        "https://example.invalid/a b?q=1;touch " + (dir / "pwned").string() + "&x=$(id)`id`|id";
    EXPECT_TRUE(Platform::OpenURL(url));
    // The leading 1 is the argument count: the space in the address did not split it.
    EXPECT_EQ(ReadWhenWritten(out), "1\n" + url + "\nEND\n");
    // Had a shell read the address, the part after the semicolon would have run touch and created
    // this file.
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST_F(DesktopPlatformTest, AMissingOpenerFailsSoftly) {
    auto backend = std::make_unique<SdlPlatformBackend>();
    // The scratch directory is new for this test, so nothing exists at this path.
    backend->SetOpener((dir / "no-such-opener").string());
    Platform::InstallBackend(std::move(backend));
    Log::Capture log;
    EXPECT_FALSE(Platform::OpenURL("https://example.invalid/"));
    EXPECT_TRUE(log.Contains("no-such-opener"));
    EXPECT_TRUE(log.Contains("could not open"));
}

TEST_F(DesktopPlatformTest, SharingCopiesToTheClipboardAndSaysWhetherItCould) {
    // The newline joins subject and body only when both have text; a lone part comes back without
    // it.
    EXPECT_EQ(SdlPlatformBackend::ShareText("Murkhold", "Escape the building"),
              "Murkhold\nEscape the building");
    EXPECT_EQ(SdlPlatformBackend::ShareText("", "only a body"), "only a body");
    EXPECT_EQ(SdlPlatformBackend::ShareText("only a subject", ""), "only a subject");

    std::vector<bool> copied;
    Platform::InstallBackend(std::make_unique<SdlPlatformBackend>([&](bool ok) { copied.push_back(ok); }));
    {
        // Without a window there is no clipboard: the player is told so.
        Log::Capture log;
        Platform::Share("Murkhold", "Escape the building");
        EXPECT_EQ(log.ErrorCount(), 1);
    }
    std::string error;
    auto window = DesktopWindow::Open({540, 960, true, "test", std::nullopt}, &error);
    ASSERT_TRUE(window) << error;
    Platform::Share("Murkhold", "Escape the building");
    // One callback per share: false before the window opened, true after.
    EXPECT_EQ(copied, (std::vector<bool>{false, true}));
    // Both shares are recorded, including the one that could not be copied.
    EXPECT_EQ(Platform::SharedMessages().size(), 2u);
}
