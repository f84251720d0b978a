#pragma once
// Timed sequences as C++20 coroutines started on a component:
//
//   Routine Fade() {
//       co_await Seconds{0.5f};
//       co_await NextFrame{};
//   }
//   StartCoroutine(Fade());
//
// A sequence runs at once up to its first wait, then resumes after the frame's
// updates. It stops (its frame is destroyed mid-way) when its component's
// object is deactivated or destroyed, or by StopCoroutine / StopAllCoroutines;
// stopped from inside itself, it runs on to its next wait. A WaitUntil
// condition is tested once a frame, after the updates. A sequence that throws,
// or whose condition throws, is logged and ends, and so do the sequences
// awaiting it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct NextFrame {};
struct Seconds {
    float t;
};  // game time, scaled by the time scale
struct RealSeconds {
    float t;
};  // real time, unaffected by the time scale
struct WaitUntil {
    std::function<bool()> done;
};

enum class WaitKind { None, Frame, Game, Real, Until, Child };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double wake_at = 0;  // game or real time to resume at
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;   // a nested sequence being awaited
        std::coroutine_handle<promise_type> parent;  // the sequence awaiting this one
        bool finished = false;
        bool failed = false;  // ended by an exception: the sequences awaiting it end too

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Seconds s);
        std::suspend_always await_transform(RealSeconds s);
        std::suspend_always await_transform(WaitUntil w);
        // Awaiting another sequence runs it in place until it finishes.
        std::suspend_always await_transform(Routine&& child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Identifies a running sequence for StopCoroutine; 0 is none.
using CoroutineId = uint64_t;

}  // namespace engine
