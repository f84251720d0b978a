/*
 * Holds a text label's fields, converts its alignment to and from names, and works out the colour
 * to draw with.
 */
#include "engine/Text.h"

#include <array>

#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {
// The order must match TextAnchor's numbering, since an index is cast straight to the enum:
// MiddleCenter is 4.
constexpr std::array<const char*, 9> kAnchorNames = {
    "UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight",
};
}  // namespace

bool ParseTextAnchor(std::string_view name, TextAnchor& out) {
    for (size_t i = 0; i < kAnchorNames.size(); ++i)
        if (name == kAnchorNames[i]) {
            out = static_cast<TextAnchor>(i);
            return true;
        }
    return false;
}

const char* ToString(TextAnchor anchor) {
    auto i = static_cast<size_t>(anchor);
    return i < kAnchorNames.size() ? kAnchorNames[i] : "?";
}

bool FieldCodec<TextAnchor>::Read(const Value& v, TextAnchor& out, BindContext& ctx) {
    int n = 0;
    // Numbers are tried first, so 4 gives MiddleCenter, and an out-of-range number fails without
    // being tried as a name.
    if (v.AsInt(n)) {
        if (n < 0 || n >= static_cast<int>(kAnchorNames.size())) {
            ctx.Error(v, "text alignment " + std::to_string(n) + " is not 0 to 8");
            return false;
        }
        out = static_cast<TextAnchor>(n);
        return true;
    }
    if (v.IsScalar() && ParseTextAnchor(v.scalar, out)) return true;
    ctx.Error(v, "unknown text alignment '" + v.scalar + "' (UpperLeft ... LowerRight)");
    return false;
}

Color Text::DrawColor() const {
    // Group alpha multiplies the label's own, so 0.5 in a group at 0.5 draws at 0.25; color itself
    // is unchanged.
    return color.WithAlpha(color.a * CanvasGroup::AlphaAt(gameObject()));
}

void Text::Reflect(Binder& b) {
    b.field("text", &Text::text);
    b.field("fontSize", &Text::fontSize);
    b.field("color", &Text::color);
    b.field("alignment", &Text::alignment);
    b.field("bold", &Text::bold);
    b.field("lineSpacing", &Text::lineSpacing);
}

}  // namespace engine
