#pragma once
// The check of the game's content before it starts: every text resource,
// scene, template, animator controller, sprite description and the clip
// list must load, so that a damaged or missing file stops the game with a
// message naming it, instead of a game with blank dialogs or missing objects.
// `murkhold check-assets [DIR]` runs the same check and prints it.
#include <string>
#include <vector>

namespace Quenmark::Murkhold {

class AssetCheck {
public:
    // Every problem of the assets under the current asset root (registers
    // the game's classes first): "murkhold/system.xml: not valid XML: ...".
    // Empty when everything loads.
    static std::vector<std::string> Run();
    // Run() once per asset root and process: every launch asks at its start.
    static const std::vector<std::string>& AtStart();
    // Resource paths (without `ext`) of the files ending in `ext` anywhere
    // under murkhold/`folder` of the asset root, sorted.
    static std::vector<std::string> FilesUnder(const std::string& folder, const std::string& ext);
};

}  // namespace Quenmark::Murkhold
