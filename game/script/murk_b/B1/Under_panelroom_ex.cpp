/*
 * Keeps two marker sockets in step with the progress record. Start shows what the record holds; a
 * tap goes through SetMarker, which takes the selected marker, shows it and writes its number
 * back. Left and right share this code and differ only in the array, record field and side flag
 * passed in.
 */
#include "murk_b/B1/Under_panelroom_ex.h"

#include "murk_b/Item.h"
#include "murk_b/Item/ItemTelepodMarker.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

namespace {

constexpr int MARKER_1_VALUE = 1;
constexpr int MARKER_3_VALUE = 3;

}  // namespace

void Under_panelroom_ex::Start() {
    const UserStatus& status = Progress();
    ShowMarker(goMarker_L, status.telepod_additional_l, false);
    ShowMarker(goMarker_R, status.telepod_additional_r, true);
}

void Under_panelroom_ex::OnClickMarkerTarget_L() {
    SetMarker(goMarker_L, Progress().telepod_additional_l, false);
}

void Under_panelroom_ex::OnClickMarkerTarget_R() {
    SetMarker(goMarker_R, Progress().telepod_additional_r, true);
}

// A socket that holds a marker takes no other.
void Under_panelroom_ex::SetMarker(const Markers& markers, int& additional, bool is_right) {
    // The parameter is a reference into the progress record, so 1 or 3 here means the socket is
    // already filled.
    if (additional > 0) return;
    int value = 0;
    switch (SelectedItem()) {
        case Item::TELEPOD_MARKER_3:
            value = MARKER_3_VALUE;
            break;
        case Item::TELEPOD_MARKER_1:
            value = MARKER_1_VALUE;
            break;
        default:
            // Leaving before StoreSelected keeps the selection and the record untouched when
            // something other than a marker is selected.
            return;
    }
    StoreSelected();
    PlaySound(SoundId::TELEPOD_MARKER_SET);
    ShowMarker(markers, value, is_right);
    // Written through the reference, so the next Start shows this marker again.
    additional = value;
}

// The shown marker's pickup learns its socket, so taking it out empties that one.
void Under_panelroom_ex::ShowMarker(const Markers& markers, int value, bool is_right) {
    // The value is not the index: 3 picks [1], 1 picks [0], and 0, an empty socket, picks nothing.
    const engine::Ref<engine::SceneObject>* marker = value == MARKER_3_VALUE   ? &markers[1]
                                                     : value == MARKER_1_VALUE ? &markers[0]
                                                                               : nullptr;
    if (!marker || !*marker) return;
    Show(*marker, true);
    if (auto* pickup = (*marker)->GetComponent<ItemTelepodMarker>()) pickup->SetPositionRight(is_right);
}

void Under_panelroom_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goMarker_L", &Under_panelroom_ex::goMarker_L);
    b.field("goMarker_R", &Under_panelroom_ex::goMarker_R);
    b.method("OnClickMarkerTarget_L", &Under_panelroom_ex::OnClickMarkerTarget_L);
    b.method("OnClickMarkerTarget_R", &Under_panelroom_ex::OnClickMarkerTarget_R);
}

}  // namespace Quenmark::Murkhold
