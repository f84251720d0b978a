#pragma once
// The toast a front end shows after a share, in the player's language: the
// text went to the clipboard, or sharing is not available here.
#include <string>

namespace murkhold_app {

std::string ShareToast(bool copied);

}  // namespace murkhold_app
