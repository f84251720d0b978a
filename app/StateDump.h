#pragma once
// The state of the running game as `dump` prints it (one JSON object) and as
// the text mode shows it after every command (the stage, its tap targets and
// the HUD, readable).
#include <string>

namespace murkhold_app {

class StateDump {
public:
    // Progress record, stage, slots, open windows, the open dialog's text,
    // the hearts and the tap targets.
    static std::string Json();
    static std::string Text();
};

}  // namespace murkhold_app
