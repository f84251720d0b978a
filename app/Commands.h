#pragma once
// Entry points of the murkhold executable's sub-commands.
#include <string>
#include <vector>

namespace murkhold_app {

// `murkhold save decode|encode|show [--data-dir DIR]`
int RunSaveCommand(const std::vector<std::string>& args);
// `murkhold map`: the stage graph as Graphviz DOT.
int RunMapCommand(const std::vector<std::string>& args);
// `murkhold check-assets [DIR]`: the start's check of the assets, printed.
int RunCheckAssetsCommand(const std::vector<std::string>& args);
// `murkhold sprites --sheet OUT.png [--filter PREFIX]`: a contact sheet
// (built with the desktop back ends only).
int RunSpritesCommand(const std::vector<std::string>& args);
// `murkhold sounds --render DIR | --sheet OUT.png [--filter PREFIX]`: every
// clip as a WAV file, or a sheet of waveforms and sonograms (desktop only).
int RunSoundsCommand(const std::vector<std::string>& args);
// Everything else: the desktop game, the text mode, the headless runner.
int RunGame(const std::vector<std::string>& args);

}  // namespace murkhold_app
