#pragma once
// Renders clips ahead of their use so that no frame waits on a render. With
// threads (the desktop) a helper thread works through the clips queued at
// load, and a clip asked for before its turn goes to the front: the caller
// gets a RenderedClip at once, filled when the render is done. Without
// threads (a build for a browser without shared memory, or `background`
// off) clips are made a piece at a time (ClipRendering) in slices at the end
// of frames (RenderSlice, a few milliseconds each), a clip asked for first:
// a short cue is whole at the end of the frame that asked for it, a long
// piece of music a few frames later, and no frame stops for it.
//
//   ClipRenderQueue queue(&ClipLoader::Start, &ClipLoader::Peek);
//   queue.Prefetch(clips);                      // at load
//   auto clip = queue.Request(door);            // in a frame: never waits
//   mixer.Start(id, clip, ...);                 // plays once clip->ready()
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/ClipRendering.h"
#include "engine/RenderedClip.h"

namespace engine {

class ClipRenderQueue {
public:
#ifdef __EMSCRIPTEN__
    static constexpr bool kThreadsAvailable = false;
#else
    static constexpr bool kThreadsAvailable = true;
#endif
    // `load` renders or decodes a clip (and may keep it); `peek` returns a
    // kept result without rendering, or null.
    using Loader = std::function<ClipSamplesRef(const AudioClip&)>;
    // Starts making a clip a piece at a time.
    using Starter = std::function<std::unique_ptr<ClipRendering>(const AudioClip&)>;
    struct Options {
        bool background = kThreadsAvailable;
        double slice_seconds = 0.004;  // the most a slice between frames spends
    };

    ClipRenderQueue(Starter start, Loader peek, Options options);
    explicit ClipRenderQueue(Starter start, Loader peek = nullptr)
        : ClipRenderQueue(std::move(start), std::move(peek), Options{}) {}
    // A clip made in one piece by `load`.
    ClipRenderQueue(Loader load, Loader peek, Options options);
    explicit ClipRenderQueue(Loader load, Loader peek = nullptr)
        : ClipRenderQueue(std::move(load), std::move(peek), Options{}) {}
    // Lets the helper finish the clip in hand, then stops it.
    ~ClipRenderQueue();
    ClipRenderQueue(const ClipRenderQueue&) = delete;
    ClipRenderQueue& operator=(const ClipRenderQueue&) = delete;

    // Queues clips to render before they are asked for, in this order.
    void Prefetch(const std::vector<AudioClipRef>& clips);
    // The clip's samples, or their promise (see above). Null for null.
    std::shared_ptr<const RenderedClip> Request(const AudioClipRef& clip);
    // Without the helper: makes pieces of the queued clips, front first,
    // until the slice is spent (at least one piece). With it: nothing.
    void RenderSlice();
    // Blocks until nothing is queued or in hand (tests, benchmarks, tools).
    void WaitIdle();
    size_t Queued() const;
    bool background() const {
        return options_.background;
    }

private:
    struct Job {
        AudioClipRef clip;
        std::shared_ptr<RenderedClip> result;
        std::unique_ptr<ClipRendering> rendering;  // started at its first piece; made of `clip`
    };
    void Work();
    // Makes the next piece of the job at the front, or all of it (`whole`);
    // a job left unfinished goes back to the front. The lock is held on
    // entry and exit, not while rendering.
    void RenderFront(std::unique_lock<std::mutex>& lock, bool whole);

    Starter start_;
    Loader peek_;
    Options options_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::map<const AudioClip*, std::weak_ptr<RenderedClip>> waiting_;  // queued or in hand
    int in_hand_ = 0;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace engine
