#pragma once
// The library window's script. While the window is open the banner ad shows
// at the bottom of the screen, where the item slots are, so the slots are
// hidden; when it goes, both are put back and the reading marks made while
// it was open are stored.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace Quenmark::Murkhold {

class UILibrary : public engine::Component {
public:
    // The cell template; the grid makes the cells (BookGridController).
    engine::TemplateRef pfArticleThumbnail;

    void Awake() override;
    void OnDestroy() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
