#pragma once
// A line or block of text on a canvas, drawn inside its RectTransform. Texts
// never take taps: a label on a button leaves the tap to the button's image.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Where the text sits in its rect.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
// The name of an anchor ("MiddleCenter"); false for an unknown name.
bool ParseTextAnchor(std::string_view name, TextAnchor& out);
const char* ToString(TextAnchor anchor);

// In a template an anchor is its name or its number.
template <>
struct FieldCodec<TextAnchor> {
    static bool Read(const Value& v, TextAnchor& out, BindContext& ctx);
};

class Text : public Component {
public:
    std::string text;
    int fontSize = 40;  // reference pixels
    Color color{0, 0, 0, 1};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    float lineSpacing = 1.0f;

    // The colour drawn: the text colour with the alpha of every CanvasGroup above.
    Color DrawColor() const;

    static void Reflect(Binder& b);
};

}  // namespace engine
