// The engine's own component classes, in one explicit list: a template can
// name exactly these (plus the game's, registered by the game).
#include "engine/Camera.h"
#include "engine/Reflect.h"
#include "engine/SpriteRenderer.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& r) {
    r.Register<SpriteRenderer>("SpriteRenderer");
    r.Register<Camera>("Camera");
}

}  // namespace engine
