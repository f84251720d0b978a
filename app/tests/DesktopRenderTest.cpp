// Drawing offscreen with the software renderer: sprites through the camera
// (transform, flips, pivot, sorting order, tiling, cuts, picture files and
// placeholders), particles, UI over the world, masks that clip the UI, Latin
// and Japanese text, the two screen effects, the letterbox and the splash.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <utility>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DesktopWindow.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Platform.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/RgbaImage.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"

using namespace engine;

namespace {

using Pixel = RgbaImage::Pixel;
// The probe colours are opaque and far apart, so a loose comparison still tells them from each
// other. Black is also what the screen shows where nothing is drawn.
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

// A picture made in code: rows top to bottom.
SpriteRef Picture(int w, int h, const std::function<Pixel(int, int)>& at, Vec2 pivot = {0.5f, 0.5f}) {
    auto s = std::make_shared<Sprite>();
    s->name = "test/picture";
    s->pixel_size = {static_cast<float>(w), static_cast<float>(h)};
    // One picture pixel is one world unit, and the fixture's camera makes one unit one screen
    // pixel, so tests can work out screen positions from picture sizes directly.
    s->pixels_per_unit = 1;
    s->pivot = pivot;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Pixel p = at(x, y);
            s->pixels.insert(s->pixels.end(), {p.r, p.g, p.b, p.a});
        }
    return s;
}

// Red on the left half, blue on the right.
SpriteRef RedBlue(int w, int h, Vec2 pivot = {0.5f, 0.5f}) {
    // For a width of 40, columns 0 to 19 are red and 20 to 39 are blue. The uneven halves of an
    // odd width would give blue the extra column.
    return Picture(
        w, h, [w](int x, int) { return x < w / 2 ? kRed : kBlue; }, pivot);
}

// Compares each colour channel on its own and ignores alpha. The default tolerance of 40 absorbs
// rounding and blending, such as 127 against 128, while red and blue differ by 255 in two
// channels.
bool Near(Pixel a, Pixel b, int tolerance = 40) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string Show(Pixel p) {
    // The channels are promoted to int here, so a failure message shows numbers and not raw
    // characters.
    return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + ")";
}

// The fixture opens a fresh 540 x 960 window and a camera for each test. Tests build scene objects
// with the helpers, call Render and probe the captured pixels. Screen y counts down from the top,
// while world and canvas y count up, so a move upwards lowers the row that is probed.
class DesktopRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::ResetForTests();
        Log::SetEcho(false);
        std::string error;
        window = DesktopWindow::Open({540, 960, true, "test", std::nullopt}, &error);
        ASSERT_TRUE(window) << error;
        // One world unit is one pixel: 960 pixels show 960 units.
        camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        // The size is half the visible height: 480 units above the centre and 480 below it make
        // 960.
        camera->orthographicSize = 480;
    }
    void TearDown() override {
        window.reset();
        Platform::ResetForTests();
    }

    // Inside the fixture this helper's name hides the type of the same name, which is why the
    // tests write engine::Sprite when they build one by hand. The Canvas helper does the same to
    // engine::Canvas.
    SpriteRenderer* Sprite(const char* name, SpriteRef sprite, Vec3 at = {0, 0}, int order = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(at);
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->sprite = std::move(sprite);
        sr->sortingOrder = order;
        return sr;
    }
    static SceneObject* Canvas() {
        SceneObject* o = SceneObject::Create("Canvas");
        o->AddComponent<engine::Canvas>();
        return o;
    }
    // A UI box at a canvas rect (reference pixels, bottom-left pinned).
    static SceneObject* Box(SceneObject* parent, Rect r) {
        SceneObject* o = SceneObject::Create("Box", parent);
        auto* rt = o->AddComponent<RectTransform>();
        // With both anchors and the pivot on the parent's bottom-left corner, the position is a
        // plain offset from that corner and sizeDelta is the full size. For a box on the canvas at
        // y 800 with height 200, the screen rows are 960 - 500 = 460 to 960 - 400 = 560.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.width, r.height};
        return o;
    }
    RgbaImage Render() {
        // The runtime steps before the window draws, so changes a test has just made are part of
        // the captured picture.
        rt.Step();
        window->Draw();
        return window->Capture();
    }
    // Pixels in the rectangle that differ from `ground` by more than a little.
    static int Ink(const RgbaImage& img, int x0, int y0, int x1, int y1, Pixel ground) {
        // Counts over half-open ranges, so x1 and y1 are not looked at. The tolerance of 60 keeps
        // faint smoothed edges from counting as ink.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!Near(img.At(x, y), ground, 60)) ++n;
        return n;
    }

    // Declared before the window, so it already exists when SetUp creates the camera object and is
    // destroyed after the window member.
    Runtime rt;
    std::unique_ptr<DesktopWindow> window;
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(DesktopRenderTest, SpritesFollowPositionRotationScaleFlipPivotAndColour) {
    // A screen pixel, counted from the top-left corner, and the colour expected there.
    struct Probe {
        int x, y;
        Pixel want;
    };
    // One placement of the red and blue sprite. The initialisers below follow this field order, so
    // a new field has to be added to each row in the same place.
    struct Case {
        const char* what;
        Vec3 position, scale;
        float degrees;
        bool flip_x;
        Vec2 pivot;
        Color color;
        std::vector<Probe> probes;
    };
    // The screen's centre is (270, 480); the sprite is 40 x 20.
    const Case cases[] = {
        {"plain",
         {0, 0},
         {1, 1, 1},
         0,
         false,
         {.5f, .5f},
         {1, 1, 1, 1},
         {{260, 480, kRed}, {280, 480, kBlue}, {300, 480, kBlack}}},
        {"flipped",
         {0, 0},
         {1, 1, 1},
         0,
         true,
         {.5f, .5f},
         {1, 1, 1, 1},
         {{260, 480, kBlue}, {280, 480, kRed}}},
        {"negative scale flips",
         {0, 0},
         {-1, 1, 1},
         0,
         false,
         {.5f, .5f},
         {1, 1, 1, 1},
         {{260, 480, kBlue}, {280, 480, kRed}}},
        {"twice as wide",
         {0, 0},
         {2, 1, 1},
         0,
         false,
         {.5f, .5f},
         {1, 1, 1, 1},
         {{235, 480, kRed}, {305, 480, kBlue}, {315, 480, kBlack}}},
        {"turned a quarter left",
         {0, 0},
         {1, 1, 1},
         90,
         false,
         {.5f, .5f},
         {1, 1, 1, 1},
         {{270, 465, kBlue}, {270, 495, kRed}, {290, 480, kBlack}}},
        {"moved right and up",
         {100, 50},
         {1, 1, 1},
         0,
         false,
         {.5f, .5f},
         {1, 1, 1, 1},
         {{360, 430, kRed}, {380, 430, kBlue}, {260, 480, kBlack}}},
        {"pivot at the bottom-left",
         {0, 0},
         {1, 1, 1},
         0,
         false,
         {0, 0},
         {1, 1, 1, 1},
         {{280, 470, kRed}, {300, 470, kBlue}, {260, 470, kBlack}, {280, 490, kBlack}}},
        {"flipped about a corner pivot",
         {0, 0},
         {1, 1, 1},
         0,
         true,
         {0, 0},
         {1, 1, 1, 1},
         {{260, 470, kRed}, {240, 470, kBlue}, {280, 470, kBlack}}},
        {"half transparent",
         {0, 0},
         {1, 1, 1},
         0,
         false,
         {.5f, .5f},
         {1, 1, 1, 0.5f},
         {{260, 480, {128, 0, 0, 255}}}},
        {"tinted green", {0, 0}, {1, 1, 1}, 0, false, {.5f, .5f}, {0, 1, 0, 1}, {{260, 480, kBlack}}},
    };
    // Unmoved, the sprite covers x 250..290 and y 470..490, red up to 270. At twice the width it
    // covers 230..310, so 235 is red, 305 blue and 315 bare. Turned a quarter left, its blue end
    // points up, to row 465. With a bottom-left pivot it covers 270..310 and 460..480, and a flip
    // about that pivot mirrors it to 230..270.
    for (const Case& c : cases) {
        SpriteRenderer* sr = Sprite(c.what, RedBlue(40, 20, c.pivot), c.position);
        sr->transform().SetLocalScale(c.scale);
        sr->transform().SetLocalEulerZ(c.degrees);
        sr->flipX = c.flip_x;
        // The colour multiplies the picture: red times green leaves black, and an alpha of 0.5
        // over black leaves red at about 128.
        sr->color = c.color;
        const RgbaImage img = Render();
        for (const Probe& p : c.probes)
            EXPECT_TRUE(Near(img.At(p.x, p.y), p.want))
                << c.what << " at " << p.x << "," << p.y << ": " << Show(img.At(p.x, p.y)) << " wanted "
                << Show(p.want);
        // Each case needs an empty world, or the previous sprite would show at pixels expected to
        // be black.
        Destroy(&sr->gameObject());
    }
}

TEST_F(DesktopRenderTest, HigherSortingOrderDrawsOverAndTreeOrderBreaksTies) {
    // Both pictures are solid and cover the same 20 x 20 square, so the centre pixel alone tells
    // which one was drawn last.
    auto red = Picture(20, 20, [](int, int) { return kRed; });
    auto blue = Picture(20, 20, [](int, int) { return kBlue; });
    SpriteRenderer* a = Sprite("A", red, {0, 0}, 5);
    SpriteRenderer* b = Sprite("B", blue, {0, 0}, 1);
    EXPECT_TRUE(Near(Render().At(270, 480), kRed)) << "order 5 over order 1, though earlier in the tree";
    // This makes a tie at order 1. B was created after A and now has to win, where before A's
    // higher order beat it.
    a->sortingOrder = 1;
    EXPECT_TRUE(Near(Render().At(270, 480), kBlue)) << "same order: the later object is drawn over";
    (void)b;
}

TEST_F(DesktopRenderTest, TiledSpritesRepeatTheirPictureAndSlicedOnesStretchIt) {
    SpriteRenderer* sr = Sprite("Tiles", RedBlue(10, 10));
    sr->drawMode = SpriteDrawMode::Tiled;
    // The picture is 10 wide, so a width of 40 holds four copies, each 5 pixels of red and then 5
    // of blue.
    sr->size = {40, 10};
    RgbaImage img = Render();
    // Drawn over x 250..290: red and blue alternate every 5 pixels.
    const int xs[] = {252, 257, 262, 267, 272, 277, 282, 287};
    // The samples lie 5 apart and 2 pixels inside each stripe, clear of the edges: 252 is in the
    // first red stripe, 257 in the first blue one.
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(Near(img.At(xs[i], 480), i % 2 == 0 ? kRed : kBlue)) << "tiled at x " << xs[i];
    sr->drawMode = SpriteDrawMode::Sliced;
    img = Render();
    EXPECT_TRUE(Near(img.At(262, 480), kRed));
    EXPECT_TRUE(Near(img.At(277, 480), kBlue));
}

TEST_F(DesktopRenderTest, CutsShowTheirPartOfTheSourcePicture) {
    // Top half red, bottom half blue; the cut's origin counts from the bottom.
    auto source = Picture(20, 20, [](int, int y) { return y < 10 ? kRed : kBlue; });
    auto cut = std::make_shared<engine::Sprite>();
    // The cut has no pixels of its own, only a size and a place in the source picture.
    cut->pixel_size = {20, 10};
    cut->pixels_per_unit = 1;
    cut->source = source;
    // Counted from the bottom, origin 0 with height 10 takes picture rows 10 to 19, which are
    // blue. Counted from the top it would take the red rows.
    cut->source_origin = {0, 0};
    Sprite("Cut", cut);
    // The cut is centred on row 480 and covers 475 to 485. Row 490 would be coloured only if the
    // whole 20-row source were drawn.
    const RgbaImage img = Render();
    EXPECT_TRUE(Near(img.At(270, 480), kBlue)) << Show(img.At(270, 480));
    EXPECT_TRUE(Near(img.At(270, 490), kBlack)) << "the cut is 10 units tall";
}

TEST_F(DesktopRenderTest, PictureFilesAreDrawnAndBrokenOnesBecomePlaceholders) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("murkhold-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    RgbaImage png;
    png.width = 30;
    png.height = 30;
    // 30 x 30 gives 900 pixels of four bytes each.
    for (int i = 0; i < 900; ++i) png.pixels.insert(png.pixels.end(), {0, 200, 0, 255});
    std::string error;
    // The saved file is read back and checked before it is drawn, so a fault in writing or reading
    // PNGs shows up here and not as a wrong colour on the screen.
    ASSERT_TRUE(png.SavePng(dir / "green.png", &error)) << error;
    auto loaded = RgbaImage::LoadPng(dir / "green.png", &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->width, 30);
    EXPECT_EQ(loaded->At(5, 5), (Pixel{0, 200, 0, 255}));
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // anything is drawn.
    std::ofstream(dir / "broken.png") << "not a picture";

    auto from_file = std::make_shared<engine::Sprite>();
    from_file->pixel_size = {30, 30};
    from_file->pixels_per_unit = 1;
    from_file->file = dir / "green.png";
    // Copying the good sprite keeps its size and scale; only the file and the placeholder colour
    // differ.
    auto broken = std::make_shared<engine::Sprite>(*from_file);
    broken->file = dir / "broken.png";
    broken->color = {0.8f, 0.1f, 0.8f, 1};
    Sprite("File", from_file, {-100, 0});
    Sprite("Broken", broken, {100, 0});
    // The capture has to start before Render, because the broken file is reported while drawing.
    Log::Capture log;
    const RgbaImage img = Render();
    EXPECT_TRUE(Near(img.At(170, 480), {0, 200, 0, 255})) << Show(img.At(170, 480));
    // The placeholder is centred on x 370 and covers 355 to 385. Its colour of 0.8 and 0.1 becomes
    // 204 and 26 out of 255.
    EXPECT_TRUE(Near(img.At(365, 475), {204, 26, 204, 255})) << Show(img.At(365, 475));
    EXPECT_TRUE(log.Contains("broken.png"));
    Render();
    EXPECT_EQ(log.Count("broken.png"), 1) << "a broken picture is reported once";
    std::filesystem::remove_all(dir);
}

// A drawing is rasterized at the size it is drawn, so stripes one stage unit
// wide stay crisp at twice the density; and a drawing that does not draw is
// its placeholder, reported once by file.
TEST_F(DesktopRenderTest, SvgDrawingsAreSharpAtEveryDensityAndBrokenOnesBecomePlaceholders) {
    const auto dir = std::filesystem::temp_directory_path() / ("murkhold-svg-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream svg(dir / "stripes.svg");
        svg << "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32' viewBox='0 0 32 32'>"
               "<rect width='32' height='32' fill='#000'/>";
        // White stripes start at each even x over the black ground, so 16 of the 32 columns are
        // white.
        for (int x = 0; x < 32; x += 2) svg << "<rect x='" << x << "' width='1' height='32' fill='#fff'/>";
        svg << "</svg>";
    }
    std::ofstream(dir / "broken.svg") << "<svg garbage";
    // Well-formed but of no size: the SVG reader would keep what it read of it.
    std::ofstream(dir / "sizeless.svg") << "<svg xmlns='http://www.w3.org/2000/svg'><rect width='9'/></svg>";
    auto stripes = std::make_shared<engine::Sprite>();
    stripes->pixel_size = {32, 32};
    stripes->pixels_per_unit = 1;
    stripes->file = dir / "stripes.svg";
    stripes->vector = true;
    auto broken = std::make_shared<engine::Sprite>(*stripes);
    broken->file = dir / "broken.svg";
    broken->color = {0.8f, 0.1f, 0.8f, 1};
    // Without a label there is no caption over the middle of the placeholder, which is where its
    // fill is probed below.
    broken->label = "";
    Sprite("Stripes", stripes, {0, 0});
    Sprite("Broken", broken, {0, 100});
    auto sizeless = std::make_shared<engine::Sprite>(*broken);
    sizeless->file = dir / "sizeless.svg";
    Sprite("Sizeless", sizeless, {0, -100});
    for (const int height : {960, 1920}) {
        SCOPED_TRACE(height);
        // A new density needs a new window, while the scene and its sprites stay the same.
        window.reset();
        std::string error;
        window = DesktopWindow::Open({height * 9 / 16, height, true, "test", std::nullopt}, &error);
        ASSERT_TRUE(window) << error;
        // The capture lives for one pass of the loop, so each window's reports are counted
        // separately. The second Render below would raise the counts if a report were repeated for
        // each frame.
        Log::Capture log;
        const RgbaImage img = Render();
        Render();
        // 1 for the 960-row window and 2 for the 1920-row one. The drawing, 32 units wide, then
        // starts at x 270 - 16 = 254 or 540 - 32 = 508.
        const int px = height / 960;  // screen pixels per stage unit
        const int left = img.width / 2 - 16 * px, row = img.height / 2;
        int crisp = 0, white = 0;
        for (int x = left; x < left + 32 * px; ++x) {
            const Pixel p = img.At(x, row);
            // Only nearly black or nearly white pixels count as crisp. A drawing rasterized small
            // and then enlarged would blur its stripes towards grey.
            crisp += Near(p, kBlack, 30) || Near(p, {255, 255, 255, 255}, 30);
            white += p.r > 128;
        }
        // Integer arithmetic asks for at least 28 of 32 pixels, or 57 of 64, which leaves room for
        // a few smoothed edges.
        EXPECT_GE(crisp, 32 * px * 9 / 10) << "stripes one unit wide stay sharp";
        // Half the columns are white: 16 give or take 1, or 32 give or take 2. A drawing at the
        // wrong scale would miss this even if it were sharp.
        EXPECT_NEAR(white, 16 * px, px) << "the drawing covers its stated size";
        EXPECT_TRUE(Near(img.At(left - 2, row), kBlack)) << "nothing outside it";
        // The sprite at world y 100 is above the centre, so its row is smaller by 100 units' worth
        // of pixels.
        EXPECT_TRUE(Near(img.At(img.width / 2, row - 100 * px), {204, 26, 204, 255}))
            << Show(img.At(img.width / 2, row - 100 * px));
        EXPECT_TRUE(Near(img.At(img.width / 2, row + 100 * px), {204, 26, 204, 255}))
            << Show(img.At(img.width / 2, row + 100 * px));
        EXPECT_EQ(log.Count("broken.svg"), 1) << "a broken drawing is reported once, by file";
        EXPECT_EQ(log.Count("sizeless.svg: it states no size"), 1);
    }
    std::filesystem::remove_all(dir);
}

TEST_F(DesktopRenderTest, PlaceholdersShowTheirColourAndLabel) {
    // The caption rectangle is searched for ink, and the fill pixel is a spot inside the shape
    // that the caption must leave free.
    struct Case {
        const char* what;
        Vec2 size;
        // Where the caption is looked for and where only the fill shows.
        int cx0, cy0, cx1, cy1;
        int fill_x, fill_y;
    };
    // A small shape (a button, an item) carries its label in its middle; a
    // large one (a background, a panel) in its top-left corner, out of the
    // way of what is drawn over it.
    const Case cases[] = {
        {"small", {80, 40}, 235, 470, 305, 490, 234, 462},
        {"large", {300, 200}, 125, 385, 250, 405, 400, 560},
    };
    // The shape's colour of 0.2, 0.3 and 0.6, scaled to 255 and rounded.
    const Pixel fill{51, 77, 153, 255};
    // The small shape covers x 230..310 and y 460..500, with its caption sought around the middle.
    // The large one covers 120..420 and 380..580, with its caption sought just inside the top-left
    // corner and its fill probed near the opposite one.
    for (const Case& c : cases) {
        auto shape = std::make_shared<engine::Sprite>();
        shape->pixel_size = c.size;
        shape->pixels_per_unit = 1;
        shape->color = {0.2f, 0.3f, 0.6f, 1};
        shape->label = "DOOR";
        SpriteRenderer* sr = Sprite(c.what, shape);
        RgbaImage img = Render();
        EXPECT_TRUE(Near(img.At(c.fill_x, c.fill_y), fill, 10))
            << c.what << ": " << Show(img.At(c.fill_x, c.fill_y));
        // The shape is centred on x 270, so its left edge is at 230 or 120; the probe lies 3
        // pixels beyond it.
        const int left = 270 - static_cast<int>(c.size.x) / 2;
        EXPECT_TRUE(Near(img.At(left - 3, 480), kBlack, 10)) << c.what << ": nothing outside the shape";
        EXPECT_GT(Ink(img, c.cx0, c.cy0, c.cx1, c.cy1, fill), 20) << c.what << ": the label is drawn";

        // The same shape without its label is the control: the same rectangle must now hold no
        // ink, so what was counted before came from the caption.
        auto unlabelled = std::make_shared<engine::Sprite>(*shape);
        unlabelled->label = "";
        sr->sprite = unlabelled;
        img = Render();
        EXPECT_EQ(Ink(img, c.cx0, c.cy0, c.cx1, c.cy1, fill), 0) << c.what << ": no label, no caption";
        Destroy(&sr->gameObject());
    }
}

TEST_F(DesktopRenderTest, ParticlesAreDrawnAsDots) {
    SceneObject* o = SceneObject::Create("Sparks");
    auto* ps = o->AddComponent<ParticleSystem>();
    // Only the five particles emitted by hand may exist. Without speed they stay on the emitter,
    // and without fading they keep their full colour, so the centre pixel is predictable.
    ps->playOnAwake = false;
    ps->startSpeed = 0;
    ps->startSize = 12;
    ps->startColor = {1, 0.5f, 0, 1};
    ps->fadeOut = false;
    ps->Emit(5);
    const RgbaImage img = Render();
    EXPECT_TRUE(Near(img.At(270, 480), {255, 128, 0, 255}, 60)) << Show(img.At(270, 480));
    // A dot of size 12 reaches about 6 pixels from the centre, so 20 pixels below it the screen is
    // still black.
    EXPECT_TRUE(Near(img.At(270, 500), kBlack, 10));
}

TEST_F(DesktopRenderTest, UiIsDrawnOverTheWorldWithGroupAlphaAndFill) {
    // The picture is exactly as large as the screen, so any pixel the UI leaves free shows red.
    Sprite("World", Picture(540, 960, [](int, int) { return kRed; }));
    SceneObject* canvas = Canvas();
    // Canvas reference pixels are twice the screen's: (200..600, 800..1000)
    // is (100..300, 420..520) on the 540 x 960 screen.
    SceneObject* box = Box(canvas, {200, 800, 400, 200});
    auto* img = box->AddComponent<Image>();
    img->color = {0, 0, 1, 1};
    RgbaImage shot = Render();
    EXPECT_TRUE(Near(shot.At(200, 470), kBlue)) << Show(shot.At(200, 470));
    EXPECT_TRUE(Near(shot.At(50, 470), kRed)) << "the world around it";

    // Half blue over red leaves about 128 of each. The group's alpha has to blend with the world
    // behind, not with black.
    box->AddComponent<CanvasGroup>()->alpha = 0.5f;
    shot = Render();
    EXPECT_TRUE(Near(shot.At(200, 470), {128, 0, 128, 255})) << Show(shot.At(200, 470));

    // Opaque again, so the fill is tested without blending.
    box->GetComponent<CanvasGroup>()->alpha = 1;
    // White times the image's colour gives that colour, so the drawn part must be pure green.
    img->sprite = Picture(4, 4, [](int, int) { return Pixel{255, 255, 255, 255}; });
    img->color = {0, 1, 0, 1};
    img->type = ImageType::Filled;
    // The box is 200 screen pixels wide, from 100 to 300. Half of it is filled from the left, so
    // 150 is green and 250 shows the world.
    img->fillAmount = 0.5f;
    shot = Render();
    EXPECT_TRUE(Near(shot.At(150, 470), {0, 255, 0, 255})) << "the filled half";
    EXPECT_TRUE(Near(shot.At(250, 470), kRed)) << "the unfilled half shows the world";
}

TEST_F(DesktopRenderTest, MaskedUiLeavesThePixelsOutsideTheMaskUntouched) {
    SpriteRenderer* world = Sprite("World", Picture(540, 960, [](int, int) { return kRed; }));
    SceneObject* canvas = Canvas();
    // The window is canvas (200..600, 800..1000), screen (100..300, 460..560).
    SceneObject* pane = Box(canvas, {200, 800, 400, 200});
    pane->AddComponent<RectMask>();
    // Pixels outside [x0, x1) x [y0, y1) that are not the world's red.
    auto ink_outside = [](const RgbaImage& img, int x0, int y0, int x1, int y1) {
        // Scans the whole screen, so a spill far from the window is caught as well as one next to
        // it.
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if ((x < x0 || x >= x1 || y < y0 || y >= y1) && !Near(img.At(x, y), kRed, 60)) ++n;
        return n;
    };

    // One kind of UI content. The function adds it to a page that is larger than the window.
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> dress;
    };
    const Case cases[] = {
        {"plain colour",
         [](SceneObject& o) {
             o.AddComponent<Image>()->color = {0, 0, 1, 1};
         }},
        {"picture",
         [](SceneObject& o) {
             o.AddComponent<Image>()->sprite = Picture(8, 8, [](int, int) { return kBlue; });
         }},
        {"placeholder with its caption",
         [](SceneObject& o) {
             auto shape = std::make_shared<engine::Sprite>();
             shape->pixel_size = {800, 600};
             shape->color = {0.2f, 0.3f, 0.6f, 1};
             shape->label = "TUTORIAL PAGE";
             o.AddComponent<Image>()->sprite = shape;
         }},
        {"text running over its box",
         [](SceneObject& o) {
             auto* t = o.AddComponent<Text>();
             t->text =
                 "Tap the rope to pull it. Items you find are kept in the slots below. "
                 "Drag nothing: every puzzle is solved with taps alone, so look closely.";
             t->fontSize = 60;
             t->color = {1, 1, 1, 1};
             t->alignment = TextAnchor::MiddleCenter;
         }},
    };
    for (const Case& c : cases) {
        // Twice the window's size each way, over its middle.
        SceneObject* page = Box(pane, {-200, -100, 800, 400});
        c.dress(*page);
        const RgbaImage shot = Render();
        EXPECT_EQ(ink_outside(shot, 100, 460, 300, 560), 0) << c.what;
        // Without this check a mask that hid everything would pass the one above.
        EXPECT_GT(Ink(shot, 100, 460, 300, 560, kRed), 200) << c.what << ": drawn inside the window";
        // The page goes before the next case, whose ink must not be mixed with it.
        Destroy(page);
    }

    // A plain fill reaches each edge of the window exactly.
    Box(pane, {-200, -100, 800, 400})->AddComponent<Image>()->color = {0, 0, 1, 1};
    RgbaImage shot = Render();
    // The pairs straddle each edge of the half-open ranges 100..300 and 460..560: the first and
    // last pixels inside are blue, and their neighbours outside stay red.
    for (auto [x, y, inside] : {std::tuple{100, 500, true},
                                {99, 500, false},
                                {299, 500, true},
                                {300, 500, false},
                                {200, 460, true},
                                {200, 459, false},
                                {200, 559, true},
                                {200, 560, false}})
        EXPECT_TRUE(Near(shot.At(x, y), inside ? kBlue : kRed))
            << x << "," << y << ": " << Show(shot.At(x, y));

    // A mask inside the window shows only where both overlap: canvas
    // (500..600, 900..1000), screen (250..300, 460..510). A box drawn after
    // the window, outside it, is not cut.
    SceneObject* inset = Box(pane, {300, 100, 200, 200});
    inset->AddComponent<RectMask>();
    // The green box covers the whole window. If the inner mask were ignored, all of the window
    // would turn green; if it replaced the outer one, green would show beyond the window.
    Box(inset, {-300, -300, 800, 800})->AddComponent<Image>()->color = {0, 1, 0, 1};
    SceneObject* corner = Box(canvas, {0, 0, 200, 200});  // screen (0..100, 860..960)
    corner->AddComponent<Image>()->color = {0, 0, 1, 1};
    shot = Render();
    EXPECT_TRUE(Near(shot.At(275, 485), {0, 255, 0, 255})) << Show(shot.At(275, 485));
    // The first point is left of the inner mask and the second below it, both still inside the
    // window.
    for (auto [x, y] : {std::pair{245, 485}, {275, 515}})
        EXPECT_TRUE(Near(shot.At(x, y), kBlue)) << "the window only, at " << x << "," << y;
    EXPECT_TRUE(Near(shot.At(50, 910), kBlue)) << "the box after the masked ones";
    EXPECT_TRUE(Near(shot.At(5, 955), kBlue));

    // With a masked item drawn last, the clip is still off for the toast and
    // for the next frame's world.
    Destroy(corner);
    // The world changes colour so that stale pixels can be recognised: a clip left on would keep
    // (20, 20) at its old red.
    world->sprite = Picture(540, 960, [](int, int) { return Pixel{0, 255, 0, 255}; });
    window->ShowToast("Saved", 10);
    shot = Render();
    EXPECT_TRUE(Near(shot.At(20, 20), {0, 255, 0, 255})) << Show(shot.At(20, 20));
    // These rows lie below the window, so a clip still in force would cut the toast away.
    EXPECT_GT(Ink(shot, 0, 700, 540, 860, {0, 255, 0, 255}), 500) << "the toast";
}

TEST_F(DesktopRenderTest, TextsAreDrawnInLatinAndJapanese) {
    SceneObject* canvas = Canvas();
    // Centred white text over the black ground, so ink is counted against black. The component is
    // returned because its text is replaced later in the test.
    auto text_at = [&](Rect r, const char* s) {
        auto* t = Box(canvas, r)->AddComponent<Text>();
        t->text = s;
        t->fontSize = 60;
        t->color = {1, 1, 1, 1};
        t->alignment = TextAnchor::MiddleCenter;
        return t;
    };
    Text* latin = text_at({0, 1600, 1080, 120}, "Take it with you?");
    Text* kana = text_at({0, 1200, 1080, 120}, "あ");
    RgbaImage shot = Render();
    // Canvas rows 1600..1720 (y up) are screen rows 100..160; 1200..1320 are 300..360.
    EXPECT_GT(Ink(shot, 0, 100, 540, 160, kBlack), 400) << "the English line";
    const int a_ink = Ink(shot, 0, 300, 540, 360, kBlack);
    EXPECT_GT(a_ink, 30) << "the Japanese character";
    // White on black makes the red channel enough to compare shapes. Columns 200 to 339 surround
    // the centre, where the single character stands.
    std::vector<uint8_t> a_pixels;
    for (int y = 300; y < 360; ++y)
        for (int x = 200; x < 340; ++x) a_pixels.push_back(shot.At(x, y).r);

    // Another kana draws another shape: without the Japanese font both would
    // be the same missing-glyph box.
    kana->text = "い";
    shot = Render();
    std::vector<uint8_t> i_pixels;
    for (int y = 300; y < 360; ++y)
        for (int x = 200; x < 340; ++x) i_pixels.push_back(shot.At(x, y).r);
    EXPECT_NE(a_pixels, i_pixels);

    // A long line wraps inside its rect instead of running off the screen.
    latin->text = "The rooftop door is locked. Perhaps something on the roof can open it.";
    shot = Render();
    EXPECT_EQ(Ink(shot, 0, 60, 2, 200, kBlack), 0) << "nothing at the very left edge";
    EXPECT_EQ(Ink(shot, 538, 60, 540, 200, kBlack), 0) << "nothing at the very right edge";
    // The rect's middle is row 130. The two searched bands, 60..112 and 148..200, start 18 rows
    // from it, leaving out the middle where a single centred line would sit.
    EXPECT_GT(Ink(shot, 0, 60, 540, 112, kBlack), 100) << "the first line, above the rect's middle";
    EXPECT_GT(Ink(shot, 0, 148, 540, 200, kBlack), 100) << "the second line, below it";
}

TEST_F(DesktopRenderTest, ScreenEffectsFilterTheWorldButNotTheUi) {
    // 4 x 4 pixel squares of black and white over the whole screen.
    Sprite("Checks", Picture(540, 960, [](int x, int y) {
               return ((x / 4) + (y / 4)) % 2 ? Pixel{255, 255, 255, 255} : kBlack;
           }));
    SceneObject* canvas = Canvas();
    // The blue UI box covers screen x 0..100 and y 860..960, which holds the probe at (20, 940)
    // used after each effect.
    Box(canvas, {0, 0, 200, 200})->AddComponent<Image>()->color = {0, 0, 1, 1};
    const RgbaImage plain = Render();
    // The world is 540 wide with its centre at the screen's centre.
    auto colours_in_block = [](const RgbaImage& img, int bx, int by, int size) {
        // Counts distinct colours exactly, with no tolerance, because a mosaic cell must be
        // perfectly flat.
        std::set<std::tuple<int, int, int>> seen;
        for (int y = by; y < by + size; ++y)
            for (int x = bx; x < bx + size; ++x)
                seen.insert({img.At(x, y).r, img.At(x, y).g, img.At(x, y).b});
        return seen.size();
    };
    // The untouched checks show more than one colour in a block of this size, so a flat block
    // later is the effect's work.
    EXPECT_GT(colours_in_block(plain, 240, 480, 24), 1u);

    // A mosaic of 48 reference pixels is 24 screen pixels here.
    camera->effects.push_back({"ImageEffect/Mosaic", true, {48}});
    const RgbaImage mosaic = Render();
    // The corners are all multiples of 24, so each probed block is one whole mosaic cell and not
    // parts of several. They also stay clear of the UI box, which starts at row 860.
    for (int by : {0, 240, 480, 720})
        for (int bx : {0, 120, 240, 480})
            EXPECT_EQ(colours_in_block(mosaic, bx, by, 24), 1u) << bx << "," << by;
    EXPECT_TRUE(Near(mosaic.At(20, 940), kBlue)) << "the UI is drawn after the effect";

    // The entry is replaced, not added to, so one effect at a time is tested.
    camera->effects[0] = {"ImageEffect/RippleT", true, {2, 10}};
    const RgbaImage ripple = Render();
    EXPECT_NE(ripple.pixels, plain.pixels) << "rows swing sideways";
    EXPECT_TRUE(Near(ripple.At(20, 940), kBlue));

    camera->effects[0] = {"ImageEffect/Mosaic", false, {48}};
    // Compared pixel for pixel, with no tolerance: switching an effect off must bring back the
    // exact plain picture.
    EXPECT_EQ(Render().pixels, plain.pixels) << "a disabled effect does nothing";

    Log::Capture log;
    // A name the renderer does not know leaves the picture alone. Two frames are drawn and the log
    // may name it just once.
    camera->effects[0] = {"ImageEffect/Unknown", true, {}};
    EXPECT_EQ(Render().pixels, plain.pixels);
    Render();
    EXPECT_EQ(log.Count("ImageEffect/Unknown"), 1);
}

TEST_F(DesktopRenderTest, TheScreenIsTheLargestPortraitPictureInTheWindow) {
    struct Case {
        // The window's size, then the size of the picture expected inside it.
        int w, h, screen_w, screen_h;
    };
    // The picture keeps 9 to 16. In 800 x 960 the height is the limit and 960 * 9 / 16 gives 540
    // columns; in 540 x 1200 the width is, and 540 * 16 / 9 gives 960 rows. The other two windows
    // fit exactly.
    for (const Case& c : {Case{540, 960, 540, 960}, Case{800, 960, 540, 960}, Case{540, 1200, 540, 960},
                          Case{1080, 1920, 1080, 1920}}) {
        window.reset();
        std::string error;
        window = DesktopWindow::Open({c.w, c.h, true, "test", std::nullopt}, &error);
        ASSERT_TRUE(window) << error;
        EXPECT_EQ(window->screenWidth(), c.screen_w) << c.w << "x" << c.h;
        EXPECT_EQ(window->screenHeight(), c.screen_h) << c.w << "x" << c.h;
        // Platform has to report the same size as the window, since game code may ask either.
        EXPECT_EQ(Platform::ScreenWidth(), c.screen_w);
        EXPECT_EQ(Platform::ScreenHeight(), c.screen_h);
        const RgbaImage shot = Render();
        // The capture holds the picture alone, without the bars: an 800-wide window still gives
        // 540 columns.
        EXPECT_EQ(shot.width, c.screen_w);
        EXPECT_EQ(shot.height, c.screen_h);
    }
}

TEST_F(DesktopRenderTest, TheSplashCoversTheGameUntilItIsOver) {
    // A white world makes a splash that does not cover it obvious at the dark corner probe.
    Sprite("White", Picture(540, 960, [](int, int) { return Pixel{255, 255, 255, 255}; }));
    // Long enough that the splash is still showing when the frame below is drawn.
    window->StartSplash(60);
    EXPECT_FALSE(Platform::SplashFinished());
    EXPECT_TRUE(window->SplashShowing());
    const RgbaImage splash = Render();
    EXPECT_TRUE(Near(splash.At(20, 20), kBlack, 20)) << Show(splash.At(20, 20));
    // Ink is counted against the splash's own near-black ground, so the background alone adds
    // nothing.
    EXPECT_GT(Ink(splash, 0, 300, 540, 500, {8, 8, 10, 255}), 200) << "the game's name";
    // A length of zero ends the splash at once, and the next frame shows the world again.
    window->StartSplash(0);
    EXPECT_TRUE(Platform::SplashFinished());
    EXPECT_TRUE(Near(Render().At(20, 20), {255, 255, 255, 255}));
}

// A frame whose picture did not change is not drawn again; any change to
// what is drawn (a sprite moved or recoloured, a text, an image, the ripple's
// travelling wave) is, and so is a frame asked for.
TEST_F(DesktopRenderTest, OnlyAChangedPictureIsDrawnAgain) {
    SpriteRenderer* sr = Sprite("Box", RedBlue(40, 40));
    SceneObject* canvas = Canvas();
    auto* label = Box(canvas, {10, 10, 200, 60})->AddComponent<Text>();
    label->text = "still";
    auto* image = Box(canvas, {10, 100, 50, 50})->AddComponent<Image>();
    // The first frame is drawn here, so the loop starts from a picture that is already up to date.
    Render();
    // The changes build on each other, so their order matters: the sprite is hidden only after the
    // cases that alter it. By the time the camera moves no sprite is visible, and the move must
    // still count as a change.
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"sprite moved",
         [&] {
             sr->transform().SetPosition({3, 0});
         }},
        {"sprite recoloured",
         [&] {
             sr->color = {1, 1, 1, 0.5f};
         }},
        {"sprite flipped", [&] { sr->flipX = true; }},
        {"text changed", [&] { label->text = "moved"; }},
        {"image recoloured",
         [&] {
             image->color = {0, 1, 0, 1};
         }},
        {"object hidden", [&] { sr->gameObject().SetActive(false); }},
        {"camera moved",
         [&] {
             camera->transform().SetPosition({5, 5});
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        rt.Step();
        // Draw returns whether it drew. This idle step comes first in each round, so a true result
        // after the change can only come from that change and not from one left over.
        EXPECT_FALSE(window->Draw()) << "drawn at rest";
        c.change();
        rt.Step();
        EXPECT_TRUE(window->Draw()) << "not drawn after the change";
    }
    rt.Step();
    EXPECT_FALSE(window->Draw());
    // Asks for one frame although nothing has changed.
    window->Redraw();
    EXPECT_TRUE(window->Draw());

    camera->effects.push_back({"ImageEffect/RippleT", true, {2, 10}});
    // Several frames in a row, because the first one would be drawn anyway for the newly added
    // effect. The later ones are drawn only if the wave itself counts as a change.
    for (int frame = 0; frame < 3; ++frame) {
        rt.Step();
        EXPECT_TRUE(window->Draw()) << "the ripple moves by itself, frame " << frame;
    }
}
