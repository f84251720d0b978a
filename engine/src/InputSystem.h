#pragma once
// The input subsystem behind the Input facade: queued taps and keys, and the
// routing of a tap to the top-most target under it.
#include <vector>

#include "engine/Input.h"
#include "engine/Runtime.h"

namespace engine {

class InputSystem : public Subsystem {
public:
    // Before the other input-phase work, so that handlers see this frame's keys.
    int Order() const override { return -100; }
    void InputPhase() override;

    void QueueTap(Vec2 screen);
    void QueueKey(Key key);
    void SetPointer(Vec2 screen) { pointer_ = screen; }
    Vec2 Pointer() const { return pointer_; }
    bool KeyDown(Key key) const;

    // Finds the target under the point; presses it when `press`.
    TapResult Route(Vec2 screen, bool press);
    std::vector<TapTargetInfo> Targets();

private:
    std::vector<Vec2> queued_taps_;
    std::vector<Key> queued_keys_;
    std::vector<Key> down_;
    Vec2 pointer_;
};

}  // namespace engine
