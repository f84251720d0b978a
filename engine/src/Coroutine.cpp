/*
 * Turns each co_await in a Routine into a note on its promise: what kind of wait it is and when or
 * on what it ends. Each overload then suspends, leaving the resuming to whoever reads those
 * fields.
 */
#include "engine/Coroutine.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the current exception to learn its type; the handlers keep it from leaving the
        // coroutine.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("timed sequence failed: ") + e.what());
    } catch (...) {
        Log::Error("timed sequence failed");
    }
    failed = true;
    finished = true;
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    // A frame number here, but seconds in the timed waits, so wake_at means nothing without the
    // wait kind.
    wake_at = static_cast<double>(Runtime::Current().clock().frame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds s) {
    wait = WaitKind::Game;
    wake_at = Runtime::Current().clock().time + s.t;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds s) {
    wait = WaitKind::Real;
    wake_at = Runtime::Current().clock().unscaled_time + s.t;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    until = std::move(w.done);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& c) {
    wait = WaitKind::Child;
    // Release hands over the child's handle, which may be empty; only a real child gets a link
    // back.
    child = c.Release();
    if (child) child.promise().parent = std::coroutine_handle<promise_type>::from_promise(*this);
    return {};
}

}  // namespace engine
