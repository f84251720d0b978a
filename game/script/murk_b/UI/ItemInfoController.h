#pragma once
// The script of the item pick-up question: shows the item's thumbnail; yes
// takes the item into the inventory (and unlocks its book), no leaves it.
// It fades in when created and goes after either answer.
#include <functional>

#include "engine/Component.h"
#include "engine/Reflect.h"

namespace Quenmark::Murkhold {

class ItemInfoController : public engine::Component {
public:
    int item_id = 0;
    std::function<void()> actYes;
    std::function<void()> actNo;

    // Child path of the image that shows the item's thumbnail.
    static constexpr const char* THUMB_PATH = "Image/Thumb";

    void init(int item_id, std::function<void()> actYes, std::function<void()> actNo);
    void OnClickYes();
    void OnClickNo();

    void Awake() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
