#pragma once
// Cson's room. Cson is here, losing herself; once she has been rescued in
// the endless corridor only her lost shape is left. The window opens once
// its handle is fitted and turned, onto the ledge outside.
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Room_3f_1_ex : public StageObject {
public:
    static constexpr float BREATH_WAIT_MIN = 1.0f;
    static constexpr float BREATH_WAIT_MAX = 3.0f;
    // Book of Cson's lost shape.
    static constexpr int BOOK_CSON_LOST = 521;

    // The window (triggers "open", "open_init") and its handle, turned open
    // or fitted closed.
    engine::Ref<engine::SceneObject> goWindow;
    engine::Ref<engine::SceneObject> goWindowHandleOpen;
    engine::Ref<engine::SceneObject> goWindowHandleClose;
    // Cson losing herself (trigger "on": a breath; CsonLosting) and her
    // lost shape.
    engine::Ref<engine::SceneObject> goCson_losing;
    engine::Ref<engine::SceneObject> goCson_lost;
    float wait_cson_losting = 3.0f;

    // Tap on the fitted handle: the window opens.
    void OnClickWindowHandle();
    // Tap on the handle's hole, with the window handle selected.
    void OnClickHandleHole();
    void OnClick_CSON_losing();
    void OnClick_CSON_lost();

    void Start() override;
    void Update() override;
    static void Reflect(engine::Binder& b);

private:
    void ShowWindowOpen();
};

}  // namespace Quenmark::Murkhold
