/*
 * Runs the window and Cson's breathing. The handle goes from its hole to fitted and closed, then
 * to turned open, and each tap records its step in the shared progress. Start replays the recorded
 * steps, with ShowWindowOpen serving both the tap and the replay so that the handle and the left
 * arrow agree.
 */
#include "murk_b/3F/Room_3f_1_ex.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "murk_b/ArrowController.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"
#include "murk_b/common/Countdown.h"

namespace Quenmark::Murkhold {

void Room_3f_1_ex::Start() {
    const UserStatus& status = Progress();
    if (status.set_window_handle) Show(goWindowHandleClose, true);
    if (status.window_open) {
        // This comes after the closed handle is shown, because ShowWindowOpen has to hide it again
        // when both flags are set.
        SetTrigger(goWindow, "open_init");
        ShowWindowOpen();
    }
    if (status.girl_rescued[Girl::CSON]) {
        Show(goCson_losing, false);
        Show(goCson_lost, true);
        UnlockBook(BOOK_CSON_LOST, true);
    }
}

void Room_3f_1_ex::ShowWindowOpen() {
    Show(goWindowHandleOpen, true);
    Show(goWindowHandleClose, false);
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Left(true);
}

void Room_3f_1_ex::Update() {
    // Once Start has hidden her after the rescue, the breathing timer no longer runs.
    if (!goCson_losing || !goCson_losing->activeSelf()) return;
    if (!Countdown::Run(wait_cson_losting, engine::Time::deltaTime())) return;
    SetTrigger(goCson_losing, "on");
    // The first breath comes after the field's initial 3 seconds, later ones after a fresh random
    // wait of 1 to 3 seconds.
    wait_cson_losting = engine::Random::Range(BREATH_WAIT_MIN, BREATH_WAIT_MAX);
}

void Room_3f_1_ex::OnClickHandleHole() {
    if (SelectedItem() != Item::WINDOW_HANDLE) return;
    ConsumeSelected();
    Show(goWindowHandleClose, true);
    PlaySound(SoundId::WINDOW_HANDLE_SET);
    // From now on Start shows the closed handle, since the item itself has been used up.
    Progress().set_window_handle = true;
}

void Room_3f_1_ex::OnClickWindowHandle() {
    // Plays the opening, while Start uses "open_init" for a window opened on an earlier visit.
    SetTrigger(goWindow, "open");
    ShowWindowOpen();
    Progress().window_open = true;
}

void Room_3f_1_ex::OnClick_CSON_losing() {
    ShowNotice("cson_about_lost");
}

void Room_3f_1_ex::OnClick_CSON_lost() {
    ShowNotice("cson_be_lost");
}

void Room_3f_1_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goWindow", &Room_3f_1_ex::goWindow);
    b.field("goWindowHandleOpen", &Room_3f_1_ex::goWindowHandleOpen);
    b.field("goWindowHandleClose", &Room_3f_1_ex::goWindowHandleClose);
    b.field("goCson_losing", &Room_3f_1_ex::goCson_losing);
    b.field("goCson_lost", &Room_3f_1_ex::goCson_lost);
    b.method("OnClickWindowHandle", &Room_3f_1_ex::OnClickWindowHandle);
    b.method("OnClickHandleHole", &Room_3f_1_ex::OnClickHandleHole);
    b.method("OnClick_CSON_losing", &Room_3f_1_ex::OnClick_CSON_losing);
    b.method("OnClick_CSON_lost", &Room_3f_1_ex::OnClick_CSON_lost);
}

}  // namespace Quenmark::Murkhold
