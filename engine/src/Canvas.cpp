/*
 * Maps canvas units to screen pixels and builds the flat list of UI items to draw. ScaleFactor
 * fits the reference resolution to the screen, ScreenRect centres it, and the conversions build on
 * both. CollectDrawItems walks the root canvases by sortingOrder, takes each canvas's nodes from
 * UiTree and emits an item for each enabled image and text, with tint, group alpha and clip
 * applied.
 */
#include "engine/Canvas.h"

#include <algorithm>

#include "UiTree.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

namespace engine {

float Canvas::ScaleFactor() const {
    // Guards the divisions below; an unset or negative reference size means no scaling.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    float sx = static_cast<float>(Platform::ScreenWidth()) / referenceResolution.x;
    float sy = static_cast<float>(Platform::ScreenHeight()) / referenceResolution.y;
    // The smaller ratio lets the whole reference area fit: 1920x1080 on a 1920x1200 screen gives
    // min(1, 1.11) = 1.
    return std::min(sx, sy);
}

Rect Canvas::ScreenRect() const {
    float s = ScaleFactor();
    float w = referenceResolution.x * s, h = referenceResolution.y * s;
    // The space left over is split evenly: in the 1920x1200 case the area starts at y 60, with 60
    // pixels free below as well.
    return {(Platform::ScreenWidth() - w) * 0.5f, (Platform::ScreenHeight() - h) * 0.5f, w, h};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
    Rect r = ScreenRect();
    float s = ScaleFactor();
    // Canvas y counts from the bottom edge: with that same screen, canvas y 1080 lands on screen y
    // 60 and canvas y 0 on 1140.
    return {r.x + canvas.x * s, r.y + (referenceResolution.y - canvas.y) * s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    Rect r = ScreenRect();
    float s = ScaleFactor();
    // The inverse of CanvasToScreen; points outside the canvas area are not clamped and give
    // values outside the reference size.
    return {(screen.x - r.x) / s, referenceResolution.y - (screen.y - r.y) / s};
}

Rect Canvas::CanvasToScreen(const Rect& canvas) const {
    // Canvas y grows upwards and screen y downwards: the canvas rect's top
    // edge becomes the screen rect's minimum y.
    Vec2 top_left = CanvasToScreen(Vec2{canvas.x, canvas.y + canvas.height});
    float s = ScaleFactor();
    return {top_left.x, top_left.y, canvas.width * s, canvas.height * s};
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> found;
    // Without a runtime there is no scene to search, and the list is empty.
    if (!Runtime::Exists()) return found;
    // The lambda receives itself as a parameter because it cannot name itself. An inactive or
    // dying object hides its whole subtree.
    auto visit = [&](auto& self, SceneObject& o) -> void {
        if (!o.activeInHierarchy() || o.IsDestroying()) return;
        if (auto* c = o.GetComponent<Canvas>()) {
            // The topmost canvas is the root; canvases below it are plain UI objects.
            if (c->enabled()) found.push_back(c);
            // Also reached for a disabled canvas, so canvases nested below it are not taken as
            // roots in its place.
            return;
        }
        for (const auto& child : o.children()) self(self, *child);
    };
    for (const auto& child : Runtime::Current().SceneRoot().children()) visit(visit, *child);
    // The stable sort keeps canvases with equal sortingOrder in scene order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return found;
}

namespace {

// For a rect at y 100 and 200 high, an area with y 0 and h 0.25 gives y 250 and height 50, the
// bottom quarter.
Rect DrawnPart(const Rect& screen, const Image::DrawArea& a) {
    // The area is in rect-local fractions with y up; screen y goes down.
    return {screen.x + a.x * screen.width, screen.y + (1 - a.y - a.h) * screen.height, a.w * screen.width,
            a.h * screen.height};
}

Color Tinted(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

// The disabled tint of a button or toggle that draws through this image.
Color WidgetTint(const SceneObject& o, const Image& image) {
    // The first match wins, with buttons before toggles. Only widgets on the image's own object
    // are looked at; without a match, white leaves the colour unchanged.
    for (const Button* b : o.GetComponents<Button>())
        if (b->targetGraphic.get() == &image) return b->CurrentTint();
    for (const Toggle* t : o.GetComponents<Toggle>())
        if (t->targetGraphic.get() == &image) return t->CurrentTint();
    return {1, 1, 1, 1};
}

}  // namespace

std::vector<UiDrawItem> Canvas::CollectDrawItems() {
    std::vector<UiDrawItem> items;
    for (Canvas* canvas : RootCanvasesInDrawOrder()) {
        for (const UiNode& n : UiTree::Nodes(*canvas)) {
            // A clip with no area hides the node entirely, while a node without a clip is not
            // limited.
            if (n.clip && (n.clip->width <= 0 || n.clip->height <= 0)) continue;
            // An object's images are listed ahead of its texts.
            for (const Image* img : n.object->GetComponents<Image>()) {
                if (!img->enabled()) continue;
                UiDrawItem item;
                item.kind = UiDrawItem::Kind::Image;
                item.object = n.object;
                item.image = img;
                item.screen = n.screen_rect;
                // The area is computed from the size in canvas units and comes back as fractions,
                // which are then applied to the screen rect.
                item.drawn = DrawnPart(n.screen_rect, img->Area({n.canvas_rect.width, n.canvas_rect.height}));
                Color c = Tinted(img->color, WidgetTint(*n.object, *img));
                item.color = c.WithAlpha(c.a * n.alpha);
                item.clip = n.clip;
                items.push_back(item);
            }
            for (const Text* txt : n.object->GetComponents<Text>()) {
                if (!txt->enabled()) continue;
                UiDrawItem item;
                item.kind = UiDrawItem::Kind::Text;
                item.object = n.object;
                item.text = txt;
                item.screen = n.screen_rect;
                item.drawn = n.screen_rect;
                item.color = txt->color.WithAlpha(txt->color.a * n.alpha);
                item.clip = n.clip;
                items.push_back(item);
            }
        }
    }
    return items;
}

void Canvas::Reflect(Binder& b) {
    b.field("referenceResolution", &Canvas::referenceResolution);
    b.field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace engine
