#pragma once
// The small pieces every stage script and pickup repeats, in one place: what
// a stage shows, its animators, sounds by id, the HUD and its notices, the
// progress record, the selected item and the books and rescues that follow
// a find. StageObject.h and ItemController.h include this header, so stage
// scripts and pickups call these by their bare names; any other component of
// the game (a shared door, a figure) includes it for itself.
//
// Every helper is safe to call when what it acts on is missing (an empty
// reference, no HUD, no audio manager, no inventory): it does nothing then,
// so a tween's end or a dialog's answer that arrives after its stage has
// gone cannot crash the game.
#include <functional>
#include <string>

#include "engine/Object.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace Quenmark::Murkhold {

class UIController;
class UserStatus;

// The item status of an item a stage takes from the player for good ("used
// up"): its slot picture shatters and it never comes back.
inline constexpr int ITEM_STATUS_USED = 2;

// --- What the stage shows ---------------------------------------------------

// Shows or hides the object (its own active flag): in Start for what the
// record says, in a handler for what the player has just changed.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown);
// Fires a trigger / sets a bool on the object's Animator: a door that
// swings open, a lever pulled, a gear that turns while a flag holds.
void SetTrigger(const engine::Ref<engine::SceneObject>& object, const char* trigger);
void SetBool(const engine::Ref<engine::SceneObject>& object, const char* name, bool value);
// Switches the object's collider on or off: a tool locked in its holder, a
// door already opened, a step already stepped on take no more taps.
void EnableCollider(const engine::Ref<engine::SceneObject>& object, bool enabled);

// --- Sound ------------------------------------------------------------------

// Plays a sound id (SoundId.h) on the audio manager, over whatever plays.
void PlaySound(int sound_id);
// The same after `delay` seconds of game time: for a thud that lands when a
// tween started now reaches its end.
void PlaySoundDelay(int sound_id, float delay);

// --- The HUD ----------------------------------------------------------------

// The HUD (the UIController of the object tagged "ui"), null without one.
UIController* FindUI();
// The one-button notice with the notice text of the tag ("body_collapsed").
void ShowNotice(const std::string& message_id);

// --- The progress record and the held item -----------------------------------

// The live progress record of the game being played: read it to lay a stage
// out, write it when the player changes the world.
UserStatus& Progress();
// The item id of the selected slot; 0 when nothing is selected (or there is
// no inventory). A handler that wants an item compares against it first.
int SelectedItem();
// Takes the selected item from the player with the item status: the default
// (used up) shatters its slot picture; a stage that keeps the item in the
// world passes its own status. Nothing without a selection.
void ConsumeSelected(int item_status = ITEM_STATUS_USED);
// Puts the selected item back into the world (status 0; its picture fades):
// for a stage that shows the item where the player set it.
void StoreSelected();

// --- Books and rescues --------------------------------------------------------

// Unlocks a book the player has just found (a note read, a figure seen);
// only a book not unlocked before reaches the library button, with is_new
// passed on to it (true: the new-book signal).
void UnlockBook(int book_id, bool is_new);
// Asks whether to rescue the girl (Girl.h). Yes marks her rescued and
// redraws her heart, then runs on_rescued, but only while `owner` (the
// stage script asking) still exists: the answer may come after its stage
// has gone. No changes nothing.
void OfferRescue(engine::Component& owner, int girl_id, std::function<void()> on_rescued);

}  // namespace Quenmark::Murkhold
