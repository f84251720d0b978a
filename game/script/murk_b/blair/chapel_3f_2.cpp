/*
 * Swaps the shut chest for the open one when the stage starts, provided the progress record meets
 * both conditions. Taps ask the same IsChestOpen test again, but the pictures are laid out in
 * Start alone, so they do not follow progress made while the stage is up.
 */
#include "murk_b/blair/chapel_3f_2.h"

#include "murk_b/Girl.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

bool chapel_3f_2::IsChestOpen(const UserStatus& status) {
    return status.sensei_waiting_kako && status.girl_rescued[Girl::KAKO];
}

void chapel_3f_2::Start() {
    const UserStatus& status = Progress();
    if (!IsChestOpen(status)) return;
    Show(goChestClose, false);
    Show(goChestOpen, true);
    // The hair's pickup hides itself again once the hair has been taken.
    if (!status.someone_purified) Show(goHair, true);
}

void chapel_3f_2::OnClickChest() {
    // The notice belongs to the shut chest, so a tap stays silent once both conditions hold.
    if (IsChestOpen(Progress())) return;
    ShowNotice("chest_open_invalid");
}

void chapel_3f_2::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goChestClose", &chapel_3f_2::goChestClose);
    b.field("goChestOpen", &chapel_3f_2::goChestOpen);
    b.field("goHair", &chapel_3f_2::goHair);
    b.method("OnClickChest", &chapel_3f_2::OnClickChest);
}

}  // namespace Quenmark::Murkhold
