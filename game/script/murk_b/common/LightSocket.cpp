/*
 * Keeps a socket's number and its picture in step: Layout shows the box for a stored number, while
 * Insert writes the number and shows the box together.
 */
#include "murk_b/common/LightSocket.h"

#include "murk_b/Config.h"
#include "murk_b/Item.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

void LightSocket::Layout(int socket, const Boxes& boxes) {
    // Nothing is hidden here, so a socket at 0 leaves both boxes as the scene has them.
    if (socket == Config::LIGHTBOX_WHITE) Show(boxes[0], true);
    if (socket == Config::LIGHTBOX_RED) Show(boxes[1], true);
}

void LightSocket::Insert(int& socket, const Boxes& boxes) {
    if (socket != 0) return;
    switch (SelectedItem()) {
        case Item::LIGHTBOX_RED:
            socket = Config::LIGHTBOX_RED;
            Show(boxes[1], true);
            break;
        case Item::LIGHTBOX_WHITE:
            socket = Config::LIGHTBOX_WHITE;
            Show(boxes[0], true);
            break;
        default:
            // Returning here skips StoreSelected and the sound, and the socket stays 0.
            return;
    }
    StoreSelected();
    PlaySound(SoundId::LIGHTBOX_SET);
}

}  // namespace Quenmark::Murkhold
