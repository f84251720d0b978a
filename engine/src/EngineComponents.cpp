// The engine's own component classes, in one explicit list: a template can
// name exactly these (plus the game's, registered by the game).
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/HouseAdsSdk.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Reflect.h"
#include "engine/Rigidbody2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/TapTarget.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"

namespace engine {

// Ties each class to the string it is looked up by. The string is independent of the C++ name:
// renaming a class need not touch it, while changing the string breaks the templates that use the
// old one. A new engine component needs its header above and a line here. Nothing registers itself
// at static initialisation, so the registry must be passed through this function before these
// names are looked up in it.
void RegisterEngineComponents(ComponentRegistry& r) {
    r.Register<SpriteRenderer>("SpriteRenderer");
    r.Register<Camera>("Camera");
    r.Register<Canvas>("Canvas");
    r.Register<RectTransform>("RectTransform");
    r.Register<Image>("Image");
    r.Register<Text>("Text");
    r.Register<Button>("Button");
    r.Register<Toggle>("Toggle");
    r.Register<ToggleGroup>("ToggleGroup");
    r.Register<CanvasGroup>("CanvasGroup");
    r.Register<RectMask>("RectMask");
    r.Register<TapTarget>("TapTarget");
    r.Register<ParticleSystem>("ParticleSystem");
    r.Register<Animator>("Animator");
    r.Register<AudioSource>("AudioSource");
    r.Register<Rigidbody2D>("Rigidbody2D");
    r.Register<BoxCollider2D>("BoxCollider2D");
    r.Register<HouseAdPanel>("HouseAdPanel");
}

}  // namespace engine
