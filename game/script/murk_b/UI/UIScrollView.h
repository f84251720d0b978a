#pragma once
// A scroll view for taps: its content (anchored at the top of the viewport,
// which a RectMask clips) moves up and down a page at a time with the up and
// down buttons, which show only while there is more to see that way.
// verticalNormalizedPosition is 1 at the top and 0 at the bottom.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Quenmark::Murkhold {

class UIScrollView : public engine::Component {
public:
    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::SceneObject> goButtonUp;
    engine::Ref<engine::SceneObject> goButtonDown;
    // How far one tap moves the content, in the canvas's units; 0: the
    // viewport's height.
    float scrollStep = 0;

    // How far the content can move: its height beyond the viewport's.
    float ScrollRange() const;
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    void OnClickScrollUp();
    void OnClickScrollDown();

    void Awake() override;
    void LateUpdate() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    float Offset() const;
    void SetOffset(float offset);
    float Step() const;
    void UpdateButtons();
};

}  // namespace Quenmark::Murkhold
