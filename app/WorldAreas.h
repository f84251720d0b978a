#pragma once
// The areas of the world map: which stages belong together ("Rooftop",
// "1F", ...), read from the data file murkhold/world.yaml, for the map's
// clusters:
//
//   areas:
//     - name: "Rooftop"
//       stages: [32, 33, 34, 35, 36]
//
// A stage in no area is drawn in an "other" cluster. A stage listed twice,
// an id that names no stage of the table, an area without a name or listed
// twice, and any other key are errors naming the file and the entry.
#include <string>
#include <vector>

#include "StageIndex.h"

namespace murkhold_app {

class WorldAreas {
public:
    struct Area {
        std::string name;
        std::vector<int> stages;  // in the order the file lists them
    };

    static constexpr const char* kAsset = "murkhold/world";

    // Reads the text of the file named `file`, checking it against the
    // stages of `index`. False with every problem in `errors`.
    static bool Parse(const std::string& text, const std::string& file, const StageIndex& index,
                      WorldAreas& out, std::vector<std::string>& errors);
    // The same for the asset kAsset.
    static bool Load(const StageIndex& index, WorldAreas& out, std::vector<std::string>& errors);

    const std::vector<Area>& areas() const { return areas_; }
    // The area listing the stage, null for none.
    const Area* AreaOf(int stage_id) const;

private:
    bool ReadArea(const engine::Value& entry, const StageIndex& index, std::vector<std::string>& errors);

    std::vector<Area> areas_;
};

}  // namespace murkhold_app
