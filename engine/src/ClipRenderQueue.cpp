/*
 * Renders audio clips ahead of need or on request, either on a worker thread or in time slices on
 * the caller's thread. Prefetch adds jobs at the back of queue_ and Request at the front, and
 * waiting_ lets requests for one clip share a result. RenderFront does the work for both modes,
 * with mutex_ guarding the shared state but released during rendering.
 */
#include "engine/ClipRenderQueue.h"

#include <chrono>

namespace engine {

ClipRenderQueue::ClipRenderQueue(Starter start, Loader peek, Options options)
    : start_(std::move(start)), peek_(std::move(peek)), options_(options) {
    if (!kThreadsAvailable) options_.background = false;
    // Started in the constructor's body, when the members that Work uses already exist.
    if (options_.background) worker_ = std::thread([this] { Work(); });
}

ClipRenderQueue::ClipRenderQueue(Loader load, Loader peek, Options options)
    : ClipRenderQueue(
          // The job that starts the rendering holds the clip until it ends.
          [load = std::move(load)](const AudioClip& clip) {
              return ClipRendering::AtOnce([&load, &clip] { return load(clip); });
          },
          std::move(peek), options) {}

ClipRenderQueue::~ClipRenderQueue() {
    {
        // The flag is set under the lock so that the worker cannot miss it between testing its
        // condition and going to sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ClipRenderQueue::Prefetch(const std::vector<AudioClipRef>& clips) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const AudioClipRef& clip : clips) {
            if (!clip || waiting_.count(clip.get())) continue;
            auto result = std::make_shared<RenderedClip>();
            waiting_[clip.get()] = result;
            queue_.push_back({clip, std::move(result), nullptr});
        }
    }
    // One signal is enough for several clips, as the worker looks at the queue again before it
    // sleeps.
    wake_.notify_one();
}

std::shared_ptr<const RenderedClip> ClipRenderQueue::Request(const AudioClipRef& clip) {
    if (!clip) return nullptr;
    // Samples already at hand are returned without queueing, and peek_ is called before the lock
    // is taken.
    if (peek_)
        if (ClipSamplesRef kept = peek_(*clip)) return RenderedClip::Ready(std::move(kept));
    std::unique_lock<std::mutex> lock(mutex_);
    std::shared_ptr<RenderedClip> result;
    // The map does not own results, so an entry may have expired; lock then gives null and a new
    // job is made.
    if (auto it = waiting_.find(clip.get()); it != waiting_.end()) result = it->second.lock();
    if (result) {
        // Still queued: it goes to the front. In hand: it is nearly done.
        for (auto job = queue_.begin(); job != queue_.end(); ++job)
            if (job->clip == clip) {
                // The whole job moves, including a rendering already begun, so finished steps are
                // not repeated.
                Job moved = std::move(*job);
                queue_.erase(job);
                queue_.push_front(std::move(moved));
                break;
            }
    } else {
        result = std::make_shared<RenderedClip>();
        waiting_[clip.get()] = result;
        queue_.push_front({clip, result, nullptr});
    }
    lock.unlock();
    wake_.notify_one();
    return result;
}

// Needs the lock held and a non-empty queue, and returns with the lock held again. With whole
// false it does one step only.
void ClipRenderQueue::RenderFront(std::unique_lock<std::mutex>& lock, bool whole) {
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // Counts a job that is in neither the queue nor finished, so WaitIdle does not take an empty
    // queue for the end of the work.
    ++in_hand_;
    lock.unlock();
    if (!job.rendering) job.rendering = start_(*job.clip);
    ClipSamplesRef samples;
    bool done = true;
    if (whole)
        samples = ClipRendering::Whole(*job.rendering);
    else if ((done = job.rendering->Step()))
        samples = job.rendering->Finish();
    lock.lock();
    --in_hand_;
    if (!done) {
        // The unfinished job returns to the front with its rendering, and the next call continues
        // it.
        queue_.push_front(std::move(job));
        return;
    }
    job.rendering.reset();
    job.result->Fulfil(std::move(samples));
    // Erases the entry only if it still belongs to this job's result.
    if (auto it = waiting_.find(job.clip.get()); it != waiting_.end() && it->second.lock() == job.result)
        waiting_.erase(it);
    if (queue_.empty() && in_hand_ == 0) idle_.notify_all();
}

void ClipRenderQueue::RenderSlice() {
    if (options_.background) return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(options_.slice_seconds));
    std::unique_lock<std::mutex> lock(mutex_);
    // The time is tested after each step, so a call with work waiting makes progress even if the
    // slice is 0.
    do {
        if (queue_.empty()) return;
        RenderFront(lock, false);
    } while (Clock::now() < end);
}

void ClipRenderQueue::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        // The condition is tested before sleeping and after each wake-up, so jobs queued earlier
        // and false wake-ups are both handled.
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        // Stopping takes precedence over queued jobs, which are then left unrendered.
        if (stop_) return;
        RenderFront(lock, true);
    }
}

void ClipRenderQueue::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Without a worker nobody else would empty the queue, so the caller renders it all here.
    if (!options_.background) {
        while (!queue_.empty()) RenderFront(lock, false);
        return;
    }
    idle_.wait(lock, [this] { return queue_.empty() && in_hand_ == 0; });
}

size_t ClipRenderQueue::Queued() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // A job being rendered has left the queue and is not counted.
    return queue_.size();
}

}  // namespace engine
