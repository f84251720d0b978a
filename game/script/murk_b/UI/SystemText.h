#pragma once
// A word of the HUD or a dialog drawn over its picture (a button's label, the
// step counter's caption): the Text on the same object shows the system text
// `tag` in the player's language when it is enabled, and again when the menu
// switches the language (UIController::Relabel). The pictures themselves
// carry no words, so every word on screen is one of the game's texts.
#include <string>

#include "engine/Component.h"
#include "engine/Reflect.h"

namespace Quenmark::Murkhold {

class SystemText : public engine::Component {
public:
    std::string tag;  // a tag of the system texts' menu section

    void OnEnable() override;
    // Shows the tag's text in the current language.
    void Refresh();

    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
