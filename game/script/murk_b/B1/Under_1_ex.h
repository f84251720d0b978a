#pragma once
// The underground block wall. A plastic bomb set on it goes off when the
// player walks into the hall next door, and the panel room behind lies open.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Under_1_ex : public StageObject {
public:
    engine::Ref<engine::SceneObject> goBlockWall;
    engine::Ref<engine::SceneObject> goBomb;
    engine::Ref<engine::SceneObject> goBlastPieces;

    // Sets the plastic bomb on the wall.
    void OnClickWall();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
