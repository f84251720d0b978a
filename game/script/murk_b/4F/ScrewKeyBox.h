#pragma once
// The screw-key box in the screw-box room. Its switch opens the cover on the
// red key; the four screws in its corners, pressed in the right order while
// the cover is shut (first, fourth, third, second), open it on the surgical
// suture instead. Whatever is taken out, the cover closes behind it.
#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class ScrewKeyBox : public engine::Component {
public:
    static constexpr int KEY_COUNT = 4;
    // World height of the cover halves, shut and open.
    static constexpr float COVER_UPPER_CLOSE = 47.5f;
    static constexpr float COVER_UPPER_OPEN = 59.5f;
    static constexpr float COVER_LOWER_CLOSE = 32.5f;
    static constexpr float COVER_LOWER_OPEN = 20.5f;
    static constexpr float COVER_MOVE_TIME = 0.2f;
    // How far a screw springs out along its corner's diagonal, and how long.
    static constexpr float SCREW_PULL = 4.0f;
    static constexpr float SCREW_PULL_TIME = 0.2f;

    // The four screws, one per key hole: [0] top left, [1] top right,
    // [2] bottom left, [3] bottom right.
    std::array<engine::Ref<engine::SceneObject>, KEY_COUNT> goKey;
    // [0] the cover's upper half, [1] its lower half.
    std::array<engine::Ref<engine::SceneObject>, 2> goCover;
    engine::Ref<engine::SceneObject> goSwitch;  // animated: "on"
    engine::Ref<engine::SceneObject> goItem_RedKey;
    engine::Ref<engine::SceneObject> goItem_Suture;
    // The order of key holes that opens the box on the suture.
    std::array<int, KEY_COUNT> key_1{0, 3, 2, 1};

    void OnClickKeyHole_1();
    void OnClickKeyHole_2();
    void OnClickKeyHole_3();
    void OnClickKeyHole_4();
    // Opens the cover, or shuts it when it is open.
    void OnClickSwitch();

    // Opens the cover on what is left in the box (the suture once the
    // sequence is entered, else the red key); at once when the stage is
    // laid out (is_init), else with its sound and slide.
    void OpenCover(bool is_init);
    // Shuts the cover; the pickups inside go once it has closed.
    void CloseCover();
    // Counts a press of key hole nIndex (0 to 3) into the sequence.
    void PushKeyIndex(int nIndex);
    // Springs a screw out to `target` and back to where it rests.
    void ScrewPull(const engine::Ref<engine::SceneObject>& key, engine::Vec3 target);

    void Start() override;
    void OnDisable() override;
    static void Reflect(engine::Binder& b);

private:
    void PressKeyHole(int index, engine::Vec2 outward);
    void KillCoverTweens();
    // Where each screw rests, taken when the stage is laid out, so a press
    // during another press springs from the rest and never drifts.
    std::array<engine::Vec3, KEY_COUNT> key_rest_{};
};

}  // namespace Quenmark::Murkhold
