#pragma once
// Tells the player, on screen and in their language, what the store could
// not keep: that progress cannot be saved (at the start, or when a write
// fails later), and that a saved game that could not be read was kept aside.
// One object with this component lives across scene loads (GameBoot puts it
// there); it shows each notice once, over whichever scene is up: through the
// HUD in the main scene, on the title's canvas at the title.
#include <string>

#include "engine/Component.h"
#include "engine/Reflect.h"

namespace engine {
class KeyValueStore;
class SceneObject;
}  // namespace engine

namespace Quenmark::Murkhold {

class SaveNotice : public engine::Component {
public:
    // The one-button notice template shown at the title.
    static constexpr const char* kNoticeTemplate = "murkhold/ui/notice_info";

    // Creates the object kept across scene loads, once per runtime.
    static void Install();
    // The text of the notice tag in the language (a two-letter code) with
    // "{name}" replaced by `value`.
    static std::string NoticeText(const std::string& tag, const std::string& lang, const std::string& name,
                                  const std::string& value);

    void Update() override;
    static void Reflect(engine::Binder& b);

private:
    // The next notice the player has not seen, "" when none is due.
    std::string Due();
    // Opens a notice with `text`; false while no scene can show one.
    static bool Show(const std::string& text);

    const engine::KeyValueStore* store_ = nullptr;
    // The store's stop of saving already told; a write that works again
    // re-arms it.
    bool told_unkept_ = false;
    std::string pending_;
};

}  // namespace Quenmark::Murkhold
