#pragma once
// Resources by path under the asset folder: text assets and sprite
// descriptions. A path is given without its extension, as the game names it
// ("murkhold/system", "murkhold/sprite/en/z_caution"). Paths come from asset
// data, so they are kept inside the asset folder: an absolute path or one
// with a ".." component is refused with a logged error and finds nothing.
//
// A sprite is a picture (PATH.png, or PATH.svg, a vector drawing), a
// description PATH.sprite.yaml, or both. The picture gives the size in pixels
// (a PNG's header; an SVG's width and height, or its viewBox); the description
// gives everything else, and stands in for the picture, drawn as a
// placeholder, while there is none:
//
//   size: [640, 360]         # pixels, width and height; required without a .png
//   pixels_per_unit: 100     # pixels per world unit; default 100
//   pivot: [0.5, 0.5]        # the sprite's origin, 0..1 from the bottom left; default centre
//   color: "#c03030"         # placeholder colour: "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1;
//                            # without it, a muted colour derived from the sprite's path
//   label: caution text      # placeholder caption; default the last part of the path
//   flat: true               # the sprite is its colour on purpose (a fade, a flash):
//                            # it needs no picture and shows no caption; default false
//
// Any other key, or a value of the wrong kind, is an error naming the file
// and the key, and the sprite does not load. When both files exist the
// picture's size wins over `size`; an SVG whose size cannot be read keeps the
// described one (and is drawn as the placeholder when it does not draw). A
// PNG is looked for first.
//
// An SVG is drawn at the size the sprite takes on the screen, so it is as
// sharp on a small window as on a HiDPI one; its drawing should have the
// shape (width over height) of the size it declares, or it is fitted inside.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A picture: its size in pixels, the number of pixels per world unit, and the
// file it is drawn from. A sprite without a file is drawn as a placeholder: a
// shape of its size in its colour, with its label.
struct Sprite {
    std::string name;  // resource path without extension
    Vec2 pixel_size{32, 32};
    float pixels_per_unit = 100.0f;
    Vec2 pivot{0.5f, 0.5f};
    Color color{1, 1, 1, 1};      // placeholder colour
    std::string label;            // placeholder caption
    bool flat = false;            // drawn as its colour on purpose, never given a picture
    std::filesystem::path file;   // picture file, empty when none
    bool vector = false;          // the file is an SVG drawing, drawn at the size shown
    std::vector<uint8_t> pixels;  // RGBA8, row-major, when generated in code
    // A cut of another sprite's picture: the pixel_size pixels of `source`
    // whose bottom-left corner lies at source_origin (in pixels from the
    // bottom-left corner of source's picture). Null for a sprite drawn from
    // its own picture. The inventory's shatter pieces are such cuts.
    std::shared_ptr<const Sprite> source;
    Vec2 source_origin{0, 0};
    Vec2 WorldSize() const { return {pixel_size.x / pixels_per_unit, pixel_size.y / pixels_per_unit}; }
};
using SpriteRef = std::shared_ptr<const Sprite>;

class Resources {
public:
    // The asset folder (the one holding "murkhold/"). Defaults to the source
    // tree's assets folder, or $MURKHOLD_ASSETS when set.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    // A text asset: the first of PATH.xml, PATH.txt, PATH.yaml, PATH that exists.
    static std::optional<std::string> LoadText(const std::string& path);
    // A sprite: PATH.png (size read from the file) or PATH.sprite.yaml (a
    // described placeholder). Cached; null when neither exists.
    static SpriteRef LoadSprite(const std::string& path);
    // Full path of an asset file, or empty when it does not exist.
    static std::filesystem::path Find(const std::string& relative);

    // The numbered assets of a folder, for tables indexed by number (stage
    // templates, thumbnails): every file there ending in one of `extensions`
    // must be named PREFIX + NUMBER + "_" + NAME (or PREFIX + NUMBER), and
    // one number names one asset. `paths` maps each number to its resource
    // path (folder + "/" + file name without the extension); `errors` names
    // each file that breaks the rule, so no file can lie unreferenced.
    struct Numbered {
        std::map<int, std::string> paths;
        std::vector<std::string> errors;
    };
    static Numbered ListNumbered(const std::string& folder, const std::string& prefix,
                                 const std::vector<std::string>& extensions);
    // The numbered sprites of a folder (pictures and descriptions), indexed
    // by number; numbers without a sprite hold null. Problems with the
    // folder's names go to `errors`.
    static std::vector<SpriteRef> NumberedSprites(const std::string& folder, const std::string& prefix,
                                                  std::vector<std::string>& errors);
    // The resource paths of every sprite under the asset folder (files
    // ending .sprite.yaml, .png or .svg) that start with `prefix`, sorted,
    // each once however many of its files there are.
    static std::vector<std::string> ListSprites(const std::string& prefix = "");
    static void ClearCache();
};

}  // namespace engine
