// Clips rendered ahead of use: on the helper thread a clip asked for goes to
// the front and the caller never waits; without threads clips are made in
// slices between frames, one asked for first.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/ClipRenderQueue.h"

using namespace engine;

namespace {

// A loader that notes the order of its renders and can hold the helper on
// its first clip until the test lets it go.
struct Loader {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::string> order;
    bool hold = false, holding = false;

    ClipSamplesRef Load(const AudioClip& clip) {
        std::unique_lock<std::mutex> lock(mutex);
        holding = true;
        cv.notify_all();
        cv.wait(lock, [this] { return !hold; });
        holding = false;
        order.push_back(clip.name);
        auto s = std::make_shared<ClipSamples>();
        s->data.assign(10, 0.5f);
        s->sounding_frames = 10;
        return s;
    }
    void Release() {
        std::lock_guard<std::mutex> lock(mutex);
        hold = false;
        cv.notify_all();
    }
    void WaitHolding() {
        std::unique_lock<std::mutex> lock(mutex);
        cv.wait(lock, [this] { return holding; });
    }
};

AudioClipRef Clip(const std::string& name) {
    return std::make_shared<const AudioClip>(AudioClip{name, 1.0f, AudioClipKind::Effect, {}});
}

}  // namespace

TEST(ClipRenderQueue, WithoutThreadsClipsRenderInSlicesOneAskedForFirst) {
    Loader loader;
    ClipRenderQueue queue([&](const AudioClip& c) { return loader.Load(c); }, nullptr,
                          ClipRenderQueue::Options{.background = false, .slice_seconds = 0});
    const AudioClipRef a = Clip("a"), b = Clip("b"), c = Clip("c");
    queue.Prefetch({a, b, c});
    EXPECT_TRUE(loader.order.empty()) << "nothing renders before a slice or a use";
    const auto got = queue.Request(c);
    EXPECT_FALSE(got->ready()) << "the frame that asks does not wait";
    queue.RenderSlice();  // a zero-length slice still makes one piece
    ASSERT_TRUE(got->ready()) << "asked for, it is made first";
    EXPECT_EQ(got->samples()->frames(), 10u);
    EXPECT_EQ(loader.order, (std::vector<std::string>{"c"}));
    queue.RenderSlice();
    EXPECT_EQ(loader.order, (std::vector<std::string>{"c", "a"}));
    queue.WaitIdle();
    EXPECT_EQ(loader.order, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(queue.Queued(), 0u);
}

TEST(ClipRenderQueue, OnTheHelperARequestNeverWaitsAndJumpsTheQueue) {
    if (!ClipRenderQueue::kThreadsAvailable) GTEST_SKIP() << "no threads in this build";
    Loader loader;
    loader.hold = true;
    ClipRenderQueue queue([&](const AudioClip& c) { return loader.Load(c); });
    const AudioClipRef a = Clip("a"), b = Clip("b"), c = Clip("c");
    queue.Prefetch({a, b, c});
    loader.WaitHolding();  // the helper is on "a"
    const auto late = queue.Request(c);
    EXPECT_FALSE(late->ready()) << "handed back at once, filled later";
    EXPECT_EQ(late->samples(), nullptr);
    EXPECT_EQ(queue.Request(c), late) << "asked again, the same promise";
    loader.Release();
    queue.WaitIdle();
    EXPECT_TRUE(late->ready());
    EXPECT_EQ(loader.order, (std::vector<std::string>{"a", "c", "b"}));
    // A kept result comes back ready without a render.
    ClipRenderQueue kept([&](const AudioClip& c) { return loader.Load(c); },
                         [](const AudioClip&) { return std::make_shared<const ClipSamples>(); });
    EXPECT_TRUE(kept.Request(a)->ready());
    EXPECT_EQ(loader.order.size(), 3u);
}
