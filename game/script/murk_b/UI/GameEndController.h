#pragma once
// The game-over screen of the HUD: the title picture of the ending reached,
// and a tap that leads back to the title scene.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Resources.h"

namespace engine {
class Image;
}

namespace Quenmark::Murkhold {

class GameEndController : public engine::Component {
public:
    engine::Ref<engine::Image> imgType;     // the ending's title
    std::vector<engine::SpriteRef> spType;  // title pictures by title number (0 to 3)
    // The ending type of the screen as last shown (set by UIController.ShowGameOver;
    // 0 before any). Read-only for everyone else.
    int nEpilogueType = 0;

    // Shows title picture nType, in the player's language where it has its
    // own lettering; a number without a picture leaves the title.
    void init(int nType);
    // The picture of title nType lettered in `lang`, or null when the
    // language has none (murkhold/sprite/LANG/gameover_title_N).
    static engine::SpriteRef OwnLettering(const std::string& lang, int nType);
    // Loads the title scene.
    void OnClickGameOver();

    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
