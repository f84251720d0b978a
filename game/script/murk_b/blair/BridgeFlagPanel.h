#pragma once
// The bridge's flag panel below the bridgehead: three push buttons, each
// turning one octal digit of the bridge's number on by one (7 wraps to 0),
// and nine flags showing the number's bits. The stage rumbles when the
// number becomes 394, the number that lowers the bridge, and again when it
// leaves it.
#include <array>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/blair/BridgeDigits.h"

namespace engine {
class AudioSource;
}

namespace Quenmark::Murkhold {

class BridgeFlagPanel : public engine::Component {
public:
    static constexpr int MAX_DIGITS = BridgeDigits::MAX_DIGITS;
    // The two shakes of the rumble: a long tremor, then a jolt that settles.
    static constexpr float RUMBLE_TIME = 3.0f;
    static constexpr float RUMBLE_STRENGTH = 0.5f;
    static constexpr float JOLT_TIME = 0.5f;
    static constexpr float JOLT_STRENGTH = 1.0f;
    static constexpr int SHAKE_VIBRATO = 10;
    static constexpr float SHAKE_RANDOMNESS = 90.0f;

    // The flags, [0] for the highest bit: flipped down for a 1.
    std::array<engine::Ref<engine::SceneObject>, MAX_DIGITS> goFlag;
    // The buttons, [0] for the highest octal digit; animated "on".
    std::array<engine::Ref<engine::SceneObject>, 3> goButton;
    // What the rumble shakes.
    engine::Ref<engine::SceneObject> goBase;
    // The rumble's own source, so a rumble still sounding can be told.
    engine::Ref<engine::AudioSource> audio_source_ex;

    // Tap on button 0, 1 or 2.
    void OnPushButton(int nIndex);

    void Start() override;
    void OnDisable() override;
    static void Reflect(engine::Binder& b);

private:
    void DrawFlags(int number);
    void Rumble();
    // Ends a shake under way with the panel back where it rests.
    void StopShaking();

    engine::Vec3 base_rest_;
};

}  // namespace Quenmark::Murkhold
