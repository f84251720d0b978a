#pragma once
// The tutorial window: a strip of picture pages in the current language,
// scrolled a page at a time with the left and right buttons and closed with
// the close button. Opened by the HUD at the very start of a new game; the
// HUD's OnClose runs when the window goes away.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Tween.h"
#include "murk_b/SoundId.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Quenmark::Murkhold {

class TutorialController : public engine::Component {
public:
    static constexpr int MAX_NUM_PAGE = 13;  // the last page number (pages 0 to 13)
    static constexpr float PAGE_SCROLL_WIDTH = 160.0f;
    static constexpr int PAGE_SCROLL_SOUND = SoundId::PAGE_SCROLL;
    static constexpr float CLOSE_FADE_TIME = 0.2f;
    static constexpr float PAGE_SCROLL_TIME = 0.1f;

    engine::Ref<engine::RectTransform> rectContents;  // the strip; scrolling moves its anchored x
    engine::Ref<engine::SceneObject> goButton_L;
    engine::Ref<engine::SceneObject> goButton_R;
    engine::Ref<engine::SceneObject> goButton_X;
    std::vector<engine::Ref<engine::Image>> imgPage;  // one per page, in page order
    int page_no = 0;
    std::function<void()> OnClose;

    // The picture of page i in a language: "murkhold/sprite/<lang>/tutorial/tutorial_<i>".
    static std::string PagePicturePath(const std::string& lang, int page);

    void OnButtonLeft();
    void OnButtonRight();
    void OnButtonClose();
    // Fills the page images with the current language's pictures.
    void Localize();

    void Awake() override;
    void OnDisable() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    void Turn(int direction);
    void UpdateButtons();

    engine::Tween tw_move_;
    engine::Tween tw_close_;
};

}  // namespace Quenmark::Murkhold
