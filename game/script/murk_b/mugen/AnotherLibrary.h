#pragma once
// The other library (stage 7), behind the freezer room once the seal-breaking
// ending has released it. Each ending C to F opens one of its four shelves
// the first time it is reached; taking a shelf collects its five books and
// leaves it empty for good. A cat watches from the floor and now and then
// stretches or flicks its tail. The return leads back to the freezer room.
#include <array>

#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "murk_b/Config.h"
#include "murk_b/StageObject.h"

namespace engine {
class Animator;
}

namespace Quenmark::Murkhold {

class AnotherLibrary : public StageObject {
public:
    static constexpr int BOOKS_PER_SHELF = 5;
    // The books of each shelf, in the order they are set.
    static constexpr std::array<std::array<int, BOOKS_PER_SHELF>, Config::NUMBER_OF_SHELF> SHELF_BOOKS{{
        {15, 18, 20, 522, 501},
        {19, 21, 16, 502, 523},
        {22, 25, 503, 504, 524},
        {526, 23, 507, 505, 527},
    }};
    static constexpr float FADE_IN_TIME = 1.5f;
    // The cat moves after 5 to 9 whole seconds of real time.
    static constexpr int CAT_DELAY_MIN = 5;
    static constexpr int CAT_DELAY_END = 10;
    // Above this draw the cat stretches; otherwise it flicks its tail.
    static constexpr float CAT_STRETCH_CHANCE = 0.9f;
    static constexpr int STAGE_ID_RETURN = 10;

    engine::Ref<engine::SceneObject> goFade;
    engine::Ref<engine::Animator> animCat;  // triggers "stretch" and "tail"
    std::array<engine::Ref<engine::SceneObject>, Config::NUMBER_OF_SHELF> goShelfs;  // hidden in the template
    std::array<engine::SpriteRef, Config::NUMBER_OF_SHELF> spBookSold;
    engine::Tween twDelay;

    void OnClickShelf(int shelf_index);
    void OnClickReturn();
    void OnClickCat();

    void Start() override;
    void OnDisable() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    void EmptyShelf(int shelf_index);
    void TakeShelf(int shelf_index);
    void ScheduleCat();
};

}  // namespace Quenmark::Murkhold
