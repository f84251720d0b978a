/*
 * Free functions that the ending scripts call to colour and fade sprites, delay actions, reach the
 * audio, UI and game controllers, and check their references. Each controller is looked up at the
 * time of the call and skipped when there is none. The sprite functions all go through SpriteOf,
 * and the checks all end in Require, which reports an error against the object being bound.
 */
#include "murk_b/epilogue/EpilogueHelpers.h"

#include <string>
#include <utility>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "engine/Value.h"
#include "murk_b/AudioManager.h"
#include "murk_b/GameController.h"
#include "murk_b/UI/UIController.h"

namespace Quenmark::Murkhold {

engine::SpriteRenderer* SpriteOf(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* o = object.get();
    return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void SetSpriteColor(const engine::Ref<engine::SceneObject>& object, engine::Color color) {
    if (engine::SpriteRenderer* sprite = SpriteOf(object)) sprite->color = color;
}

// The colour goes on before the object is shown, so it does not appear in its old colour first.
void ShowInColor(const engine::Ref<engine::SceneObject>& object, engine::Color color) {
    SetSpriteColor(object, color);
    Show(object, true);
}

engine::Tween FadeSprite(const engine::Ref<engine::SceneObject>& object, float alpha, float seconds) {
    engine::SpriteRenderer* sprite = SpriteOf(object);
    // The empty tween lets callers chain SetEase or OnComplete without testing for a sprite
    // themselves.
    if (!sprite) return engine::Tween{};
    return engine::Tweens::Fade(sprite, alpha, seconds);
}

// Actions passed here usually capture the owner's `this`, so the link matters: without it the call
// could run after the owner is gone.
engine::Tween After(engine::Component& owner, float seconds, std::function<void()> action) {
    return engine::Tweens::DelayedCall(seconds, std::move(action)).SetLink(&owner);
}

void KillOwnTweens(engine::Component& owner) {
    engine::Tweens::KillTarget(&owner);
}

void PlayMusic(int music_id) {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlayMusic(music_id);
}

void ShowGameOver(int ending_type) {
    if (UIController* ui = FindUI()) ui->ShowGameOver(ending_type);
}

void SetGameOverTitle(int title) {
    if (UIController* ui = FindUI()) ui->SetGameOverTitle(title);
}

void ChangeStageImmediately(int stage_id) {
    if (GameController* game = GameController::Instance.get()) game->ChangeStageImmediately(stage_id);
}

void GirlDead(int girl_id, float delay_visual, bool with_voice) {
    if (GameController* game = GameController::Instance.get())
        game->GirlDead(girl_id, delay_visual, with_voice);
}

// Callers work out `ok` beforehand, and nothing is built when it holds. Otherwise the error
// carries the object's name as its place and the script's type name in the text, as in "EpSnowLoad
// needs goKuma, an object of its scene".
void Require(engine::BindContext& ctx, const engine::Component& script, bool ok, const std::string& what) {
    if (ok) return;
    engine::Value at;
    at.where = ctx.Self().name;
    ctx.Error(at, (script.Type() ? script.Type()->name : std::string("the sequence")) + " needs " + what);
}

namespace {

void Missing(engine::BindContext& ctx, const engine::Component& script, const char* field,
             const std::string& what) {
    Require(ctx, script, false, std::string(field) + ", " + what);
}

}  // namespace

void RequireObject(engine::BindContext& ctx, const engine::Component& script, const char* field,
                   const engine::Ref<engine::SceneObject>& object) {
    if (!object) Missing(ctx, script, field, "an object of its scene");
}

// The reference is tested first because the second message reads the object's name. At most one
// error comes from each call.
void RequireSprite(engine::BindContext& ctx, const engine::Component& script, const char* field,
                   const engine::Ref<engine::SceneObject>& object) {
    if (!object)
        Missing(ctx, script, field, "an object of its scene");
    else if (!SpriteOf(object))
        Missing(ctx, script, field, "an object with a SpriteRenderer ('" + object->name + "' has none)");
}

// The first two checks return early, since each later step reads what they tested. An Animator
// without a controller is reported like a missing one. The trigger loop does not stop at the first
// miss, so two absent triggers give two errors.
void RequireAnimator(engine::BindContext& ctx, const engine::Component& script, const char* field,
                     const engine::Ref<engine::SceneObject>& object,
                     std::initializer_list<const char*> triggers) {
    if (!object) {
        Missing(ctx, script, field, "an object of its scene");
        return;
    }
    auto* anim = object->GetComponent<engine::Animator>();
    if (!anim || !anim->controller) {
        Missing(ctx, script, field, "an object with an Animator ('" + object->name + "' has none)");
        return;
    }
    for (const char* trigger : triggers)
        if (anim->controller->FindParameter(trigger) < 0)
            Missing(ctx, script, field,
                    "an animator with the trigger \"" + std::string(trigger) + "\" (" +
                        anim->controller->path + " has none)");
}

}  // namespace Quenmark::Murkhold
