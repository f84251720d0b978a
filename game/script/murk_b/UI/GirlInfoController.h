#pragma once
// The script of the rescue question: shows the girl's thumbnail and hands
// the answer to the caller's callback; a yes also unlocks her book. It fades
// in when created and goes after either answer.
#include <functional>

#include "engine/Component.h"
#include "engine/Reflect.h"

namespace Quenmark::Murkhold {

class GirlInfoController : public engine::Component {
public:
    int girl_id = 0;
    std::function<void(bool)> event_rescue;

    // Child path of the image that shows the girl's thumbnail.
    static constexpr const char* THUMB_PATH = "Image/Thumb";

    void init(int girl_id, std::function<void(bool)> act);
    void OnClickYes();
    void OnClickNo();

    void Awake() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
