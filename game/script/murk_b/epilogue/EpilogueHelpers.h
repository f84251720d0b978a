#pragma once
// What the ending sequences, the credits rolls and the dinner scenes repeat:
// the colour and fade of a scene's sprites, delayed calls that end with their
// scene, the music, the game-over screen and the stage changes that chain one
// scene to the next, and the checks of a scene's references when its
// template loads. The general script helpers (show, triggers, sounds, the
// progress record) come with this header.
//
// Every call is safe when what it acts on is missing: it does nothing, and a
// tween it would have made comes back inactive.
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "murk_b/ScriptHelpers.h"

namespace engine {
class BindContext;
class Component;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Quenmark::Murkhold {

inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kBlack{0, 0, 0, 1};

// --- Sprites ------------------------------------------------------------------

// The sprite renderer on the object, null without one.
engine::SpriteRenderer* SpriteOf(const engine::Ref<engine::SceneObject>& object);
// Sets the colour of the object's sprite: white with alpha 0 keeps a figure
// invisible until it fades in.
void SetSpriteColor(const engine::Ref<engine::SceneObject>& object, engine::Color color);
// Shows the object with its sprite in the colour: a fade object set up to
// fade from black or from a white flash.
void ShowInColor(const engine::Ref<engine::SceneObject>& object, engine::Color color);
// Tweens the alpha of the object's sprite, with the tween engine's default
// easing unless the caller sets one.
engine::Tween FadeSprite(const engine::Ref<engine::SceneObject>& object, float alpha, float seconds);

// --- Time -----------------------------------------------------------------------

// A delayed call of `seconds` of real time bound to `owner`: it dies with the
// owner's object, so a scene that has gone never acts again.
engine::Tween After(engine::Component& owner, float seconds, std::function<void()> action);
// Kills every tween and delayed call bound to the owner (by SetLink or After).
void KillOwnTweens(engine::Component& owner);

// --- The game around the scene ----------------------------------------------------

// Music by id (MusicId.h) on the audio manager.
void PlayMusic(int music_id);
// Records the ending and shows the game-over screen (UIController).
void ShowGameOver(int ending_type);
// Retitles the game-over screen without recording anything.
void SetGameOverTitle(int title);
// Swaps the stage at once, without a step: the next scene of an ending.
void ChangeStageImmediately(int stage_id);
// The girl dies (GameController), her death shown after delay_visual seconds.
void GirlDead(int girl_id, float delay_visual, bool with_voice);

// --- Checks when a template loads ---------------------------------------------------

// Called from a script's Validate: an error of the template, "SCRIPT needs
// WHAT", unless `ok`.
void Require(engine::BindContext& ctx, const engine::Component& script, bool ok, const std::string& what);
// An error naming the script and its field when the reference is not set ...
void RequireObject(engine::BindContext& ctx, const engine::Component& script, const char* field,
                   const engine::Ref<engine::SceneObject>& object);
// ... or when the object draws no sprite ...
void RequireSprite(engine::BindContext& ctx, const engine::Component& script, const char* field,
                   const engine::Ref<engine::SceneObject>& object);
// ... or when it has no animator whose controller takes every trigger named.
void RequireAnimator(engine::BindContext& ctx, const engine::Component& script, const char* field,
                     const engine::Ref<engine::SceneObject>& object,
                     std::initializer_list<const char*> triggers);

}  // namespace Quenmark::Murkhold
