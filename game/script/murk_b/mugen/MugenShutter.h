#pragma once
// The rolling shutter beside the telepod booth by the corridor, with
// clapping behind it while C.SON is still held beyond. The first tap rolls
// it up, slat by slat; once it is up, a tap walks through (one step).
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class MugenShutter : public engine::Component {
public:
    // Behind the shutter.
    static constexpr int STAGE_ID_ENTRANCE = 72;
    // The slats roll up to this local height one after another.
    static constexpr float PIECE_UP_Y = 35.0f;
    static constexpr float PIECE_RISE_TIME = 1.0f;
    static constexpr float PIECE_DELAY_STEP = 0.1f;
    static constexpr float CLAP_FADE_TIME = 0.5f;

    // The slats, top first: they wind up one after another from the top.
    std::vector<engine::Ref<engine::SceneObject>> goShutterPiece;

    // Tap on the shutter.
    void OpenTheShutter();

    void Start() override;
    void OnDisable() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
