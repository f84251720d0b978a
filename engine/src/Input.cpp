/*
 * Static front for the runtime's input subsystem. Queued taps and keys wait for its input phase,
 * while TapAt routes at once and Probe only looks. With no runtime, calls do nothing and return
 * empty answers.
 */
#include "engine/Input.h"

#include "InputSystem.h"
#include "engine/Runtime.h"

namespace engine {

namespace {
InputSystem* System() {
    return Runtime::Exists() ? &Runtime::Current().Get<InputSystem>() : nullptr;
}
// For questions only: nothing queued means nothing to answer, so the
// subsystem is not created in the middle of a frame just to say no.
InputSystem* Existing() {
    return Runtime::Exists() ? Runtime::Current().Find<InputSystem>() : nullptr;
}
}  // namespace

const char* ToString(TapTargetInfo::Kind kind) {
    switch (kind) {
        case TapTargetInfo::Kind::Button:
            return "button";
        case TapTargetInfo::Kind::Toggle:
            return "toggle";
        case TapTargetInfo::Kind::TapTarget:
            return "tap target";
    }
    return "?";
}

void Input::QueueTap(Vec2 screen) {
    if (auto* s = System()) s->QueueTap(screen);
}

void Input::QueueKey(Key key) {
    if (auto* s = System()) s->QueueKey(key);
}

void Input::SetPointerPosition(Vec2 screen) {
    if (auto* s = System()) s->SetPointer(screen);
}

Vec2 Input::PointerPosition() {
    auto* s = Existing();
    return s ? s->Pointer() : Vec2{};
}

// True during the one frame whose input phase took the key from the queue.
bool Input::GetKeyDown(Key key) {
    auto* s = Existing();
    return s && s->KeyDown(key);
}

TapResult Input::TapAt(Vec2 screen) {
    auto* s = System();
    if (!s) return {};
    // Moved first, so handlers run by the tap read the new position.
    s->SetPointer(screen);
    return s->Route(screen, true);
}

TapResult Input::Probe(Vec2 screen) {
    auto* s = System();
    // Here invoked tells whether the receiver would accept a tap; nothing is pressed.
    return s ? s->Route(screen, false) : TapResult{};
}

std::vector<TapTargetInfo> Input::TapTargets() {
    auto* s = System();
    return s ? s->Targets() : std::vector<TapTargetInfo>{};
}

bool Input::TapOn(const TapTargetInfo& target) {
    if (!target.component) return false;
    TapResult r = TapAt(target.screen.center());
    // False when something else got the tap, but that other receiver has been pressed all the
    // same.
    return r.receiver.get() == target.component.get() && r.invoked;
}

}  // namespace engine
