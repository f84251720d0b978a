#pragma once
// A contact sheet: sprites laid out in rows, each drawn (its picture, or its
// placeholder while it has none) at the size given and captioned with its
// name underneath, written as one PNG, so a whole set of pictures can be
// reviewed at a glance.
//
//   SpriteSheet sheet(1600);
//   sheet.Add("rf/gear", Resources::LoadSprite("murkhold/sprite/stage/rf/gear"), {55, 55});
//   sheet.Write("sheet.png", &error);
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"

namespace engine {

class SpriteSheet {
public:
    struct Cell {
        std::string caption;
        SpriteRef sprite;
        Rect picture;  // sheet pixels from the top-left corner
        Rect caption_box;
        int page = 0;  // a long sheet goes on over pages of at most kPageHeight pixels
    };
    static constexpr int kPageHeight = 8192;
    static constexpr float kPadding = 12;
    static constexpr float kCaptionHeight = 30;  // two lines of caption
    static constexpr float kMinCellWidth = 96;

    // Rows are filled left to right up to `width` pixels.
    explicit SpriteSheet(int width);
    // Places the next sprite, `size` pixels large (a null sprite draws as a
    // crossed box, so a listed name that does not load shows).
    void Add(const std::string& caption, SpriteRef sprite, Vec2 size);
    const std::vector<Cell>& cells() const { return cells_; }
    int width() const { return width_; }
    int pages() const { return page_ + 1; }
    int height(int page) const;
    // The file of one page: `file` itself for the first, then NAME-2.png...
    static std::filesystem::path PageFile(const std::filesystem::path& file, int page);
    // Draws each page on a dark ground with the software renderer.
    bool Write(const std::filesystem::path& file, std::string* error) const;

private:
    int width_;
    bool WritePage(const std::filesystem::path& file, int page, std::string* error) const;

    float x_ = kPadding, y_ = kPadding, row_height_ = 0;
    int page_ = 0;
    std::vector<float> page_heights_;
    std::vector<Cell> cells_;
};

}  // namespace engine
