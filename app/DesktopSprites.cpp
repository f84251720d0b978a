// `murkhold sprites --sheet OUT.png [--filter PREFIX]`: a contact sheet of
// every sprite under the asset folder (or those whose resource path starts
// with PREFIX, with or without "murkhold/sprite/"), each drawn at the size it
// has on the stage, one sheet pixel per stage unit: a world sprite at its
// pixels over its pixels per unit, a HUD picture (one left at the default
// 100 pixels per unit) at its pixels as HUD reference units, two stage units
// each. It prints one line per sprite placed: its path, its cell and the file
// of its page (a long sheet goes on in OUT-2.png, OUT-3.png...).
#include <cstdio>
#include <string>
#include <vector>

#include "Commands.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SpriteSheet.h"

namespace murkhold_app {

namespace {

constexpr int kSheetWidth = 1600;
constexpr float kDefaultPixelsPerUnit = 100.0f;
constexpr float kStageUnitsPerHudUnit = 2.0f;  // 360 stage units over 180 reference units
const std::string kSpriteFolder = "murkhold/sprite/";

engine::Vec2 StageSize(const engine::Sprite& sprite) {
    if (sprite.pixels_per_unit == kDefaultPixelsPerUnit)
        return {sprite.pixel_size.x * kStageUnitsPerHudUnit, sprite.pixel_size.y * kStageUnitsPerHudUnit};
    return sprite.WorldSize();
}

int Usage() {
    std::fprintf(stderr, "usage: murkhold sprites --sheet OUT.png [--filter PREFIX]\n");
    return 2;
}

}  // namespace

int RunSpritesCommand(const std::vector<std::string>& args) {
    std::string out, filter;
    for (size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "--sheet" || args[i] == "--filter") && i + 1 < args.size()) {
            (args[i] == "--sheet" ? out : filter) = args[i + 1];
            ++i;
        } else {
            return Usage();
        }
    }
    if (out.empty()) return Usage();
    std::vector<std::string> paths = engine::Resources::ListSprites(filter);
    if (paths.empty() && !filter.empty()) paths = engine::Resources::ListSprites(kSpriteFolder + filter);
    if (paths.empty()) {
        std::fprintf(stderr, "murkhold sprites: no sprite under \"%s\"\n", filter.c_str());
        return 1;
    }
    engine::SpriteSheet sheet(kSheetWidth);
    for (const std::string& path : paths) {
        engine::SpriteRef sprite = engine::Resources::LoadSprite(path);
        const std::string caption =
            path.starts_with(kSpriteFolder) ? path.substr(kSpriteFolder.size()) : path;
        sheet.Add(caption, sprite, sprite ? StageSize(*sprite) : engine::Vec2{64, 64});
        const engine::SpriteSheet::Cell& cell = sheet.cells().back();
        const engine::Rect& r = cell.picture;
        std::printf("%s %d %d %d %d %s%s\n", path.c_str(), static_cast<int>(r.x), static_cast<int>(r.y),
                    static_cast<int>(r.width), static_cast<int>(r.height),
                    engine::SpriteSheet::PageFile(out, cell.page).filename().string().c_str(),
                    sprite ? "" : " (does not load)");
    }
    std::string error;
    if (!sheet.Write(out, &error)) {
        std::fprintf(stderr, "murkhold sprites: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace murkhold_app
