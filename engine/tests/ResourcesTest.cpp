// Resources: which text file a path finds, sprites from pictures and
// descriptions, and paths that try to leave the asset folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test an asset folder of its own under the system's temporary folder and points
// Resources at it. Tests write files with Write, load them by path, and compare the result or the
// captured log. The root is shared by the whole process, so the former one is kept and put back.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        old_root_ = Resources::Root();
        // The process id and a clock reading keep test runs that go on at the same time out of
        // each other's folders.
        base_ = fs::temp_directory_path() /
                ("murkhold-res-" + std::to_string(getpid()) + "-" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        // The assets lie one level below base_, so a test can put files outside the root that are
        // still removed with base_.
        root_ = base_ / "assets";
        fs::create_directories(root_);
        Resources::SetRoot(root_);
    }
    void TearDown() override {
        Resources::SetRoot(old_root_);
        // With an error code, remove_all reports a failure without throwing, so the echo is still
        // turned back on.
        std::error_code ec;
        fs::remove_all(base_, ec);
        Log::SetEcho(true);
    }

    void Write(const std::string& relative, const std::string& bytes) {
        const fs::path file = root_ / relative;
        fs::create_directories(file.parent_path());
        // Binary mode keeps the bytes as given. The stream is a temporary that closes at the end
        // of this statement, so the file is complete before the next load.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // The start of a PNG: signature and the IHDR chunk (CRC not checked).
    static std::string PngHeader(uint32_t width, uint32_t height) {
        std::string bytes = "\x89PNG\r\n\x1a\n";
        // The length is passed because the literal starts with NULs. It says 13: two sizes of four
        // bytes and the five bytes added last.
        bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
        // Highest byte first: 640 is 0x280 and becomes 00 00 02 80.
        for (uint32_t v : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes.push_back(static_cast<char>((v >> shift) & 0xff));
        bytes += std::string("\x08\x06\0\0\0", 5) + "CRC!";
        return bytes;
    }

    fs::path old_root_, base_, root_;
};

TEST_F(ResourcesTest, TextTriesXmlThenTxtThenYamlThenTheBareName) {
    Write("t/a.xml", "xml");
    Write("t/a.txt", "txt");
    Write("t/a", "bare");
    Write("t/b.txt", "txt");
    Write("t/b.yaml", "yaml");
    Write("t/c.yaml", "yaml");
    Write("t/c", "bare");
    Write("t/d", "bare");
    Write("t/e/inside.txt", "folder");  // a folder named e is not a text
    // Each path has rivals of lower rank on disk where order matters: t/a also exists as txt and
    // bare, t/b as yaml, t/c as bare.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"t/a", "xml"},  {"t/b", "txt"},        {"t/c", "yaml"},
        {"t/d", "bare"}, {"t/e", std::nullopt}, {"t/missing", std::nullopt},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(Resources::LoadText(path), expected) << path;
    // A path that already carries its extension finds that very file, though t/b alone would give
    // the txt.
    EXPECT_EQ(Resources::Find("t/b.yaml"), root_ / "t/b.yaml");
    EXPECT_TRUE(Resources::Find("t/e").empty());
}

TEST_F(ResourcesTest, PngSpriteTakesItsSizeFromTheHeaderAndIsCached) {
    Write("murkhold/sprite/en/z_caution.png", PngHeader(640, 1136));
    SpriteRef sprite = Resources::LoadSprite("murkhold/sprite/en/z_caution");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->pixel_size, Vec2(640, 1136));
    EXPECT_EQ(sprite->file, root_ / "murkhold/sprite/en/z_caution.png");
    EXPECT_EQ(sprite->label, "z_caution");
    // At the default of 100 pixels per unit, 640 x 1136 pixels make 6.4 x 11.36 units.
    EXPECT_EQ(sprite->WorldSize(), Vec2(6.4f, 11.36f));

    // Compares the references, not the contents: a second load hands out the same object. After
    // ClearCache a new one is made, and as sprite still holds the old one, the two cannot share an
    // address.
    EXPECT_EQ(Resources::LoadSprite("murkhold/sprite/en/z_caution"), sprite);
    Resources::ClearCache();
    EXPECT_NE(Resources::LoadSprite("murkhold/sprite/en/z_caution"), sprite);
    EXPECT_FALSE(Resources::LoadSprite("murkhold/sprite/en/none"));
}

// An SVG drawing gives its size like a PNG, from its width and height or its
// viewBox; one that gives none keeps the described size, and without a
// description it does not load.
TEST_F(ResourcesTest, SvgSpriteTakesItsDeclaredSize) {
    struct Case {
        const char* what;
        std::string svg;
        std::string description;
        // nullopt means that the load must fail.
        std::optional<Vec2> size;
    };
    // Covers both kinds of quotes, a px suffix and an XML declaration before the root element.
    // Width and height go before the viewBox, which goes by its last two numbers. A percentage is
    // no size, so the 50% drawing falls back on the described 20 x 30.
    const Case cases[] = {
        {"width and height", "<svg xmlns='http://www.w3.org/2000/svg' width='36' height=\"20px\"/>", "",
         Vec2(36, 20)},
        {"a viewBox",
         "<?xml version='1.0'?>\n<svg viewBox=\"0 0 720 1280\" xmlns='http://www.w3.org/2000/svg'/>", "",
         Vec2(720, 1280)},
        {"the drawing wins", "<svg width='40' height='40' viewBox='0 0 10 10'/>", "size: [20, 20]\n",
         Vec2(40, 40)},
        {"no size: the described one", "<svg width='50%'/>", "size: [20, 30]\npixels_per_unit: 2\n",
         Vec2(20, 30)},
        {"no size, no description", "<svg/>", "", std::nullopt},
        {"not an SVG", "hello", "", std::nullopt},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new name for each case, so that neither a cached sprite nor the description of an
        // earlier case plays a part.
        const std::string path = "s/pic" + std::to_string(n++);
        Write(path + ".svg", c.svg);
        if (!c.description.empty()) Write(path + ".sprite.yaml", c.description);
        Log::Capture log;
        SpriteRef sprite = Resources::LoadSprite(path);
        ASSERT_EQ(sprite != nullptr, c.size.has_value()) << c.what;
        if (!sprite) {
            EXPECT_TRUE(log.Contains(path + ".svg")) << c.what << ": the log names the file";
            continue;
        }
        EXPECT_EQ(sprite->pixel_size, *c.size) << c.what;
        EXPECT_TRUE(sprite->vector) << c.what;
        EXPECT_EQ(sprite->file, root_ / (path + ".svg")) << c.what;
    }
    // A PNG beside an SVG is the picture.
    Write("s/both.svg", "<svg width='8' height='8'/>");
    // The two pictures differ in size, so 4 x 4 shows which of them was read.
    Write("s/both.png", PngHeader(4, 4));
    SpriteRef both = Resources::LoadSprite("s/both");
    ASSERT_TRUE(both);
    EXPECT_FALSE(both->vector);
    EXPECT_EQ(both->pixel_size, Vec2(4, 4));
}

TEST_F(ResourcesTest, SpriteDescriptionSetsEveryField) {
    // The colour is written as red, green, blue and alpha in pairs of hex digits: 80 is 128 and 40
    // is 64, each divided by 255.
    Write("s/door.sprite.yaml",
          "size: [200, 400]\npixels_per_unit: 50\npivot: [0.5, 0]\ncolor: \"#ff800040\"\nlabel: Door\n");
    SpriteRef door = Resources::LoadSprite("s/door");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->pixel_size, Vec2(200, 400));
    EXPECT_EQ(door->pixels_per_unit, 50.0f);
    EXPECT_EQ(door->pivot, Vec2(0.5f, 0.0f));
    EXPECT_NEAR(door->color.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(door->color.a, 64 / 255.0f, 1e-6);
    EXPECT_EQ(door->label, "Door");
    // No picture stands behind this sprite, so the description alone has to supply the size.
    EXPECT_TRUE(door->file.empty());

    // Beside a picture, the description adds what the picture lacks.
    Write("s/key.png", PngHeader(64, 32));
    // The size of 1 x 1 gives way to the picture's 64 x 32, while 32 pixels per unit is taken,
    // which makes 2 x 1 units. A colour of three components gets an alpha of 1.
    Write("s/key.sprite.yaml", "size: [1, 1]\npixels_per_unit: 32\ncolor: [0, 0.5, 1]\n");
    SpriteRef key = Resources::LoadSprite("s/key");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->pixel_size, Vec2(64, 32));
    EXPECT_EQ(key->WorldSize(), Vec2(2, 1));
    EXPECT_EQ(key->color, Color(0, 0.5f, 1, 1));
}

TEST_F(ResourcesTest, ASpriteWithoutAColourGetsOneFromItsName) {
    Write("s/lamp.sprite.yaml", "size: [10, 10]\n");
    Write("s/rope.sprite.yaml", "size: [10, 10]\n");
    SpriteRef lamp = Resources::LoadSprite("s/lamp");
    SpriteRef rope = Resources::LoadSprite("s/rope");
    ASSERT_TRUE(lamp && rope);
    EXPECT_NE(lamp->color, Color(1, 1, 1, 1)) << "not the plain white of a stated-less default";
    EXPECT_NE(lamp->color, rope->color);
    EXPECT_EQ(lamp->color.a, 1.0f);
    // Without this the cached sprite would come back and the comparison would say nothing about
    // how the colour is derived.
    Resources::ClearCache();
    EXPECT_EQ(Resources::LoadSprite("s/lamp")->color, lamp->color)
        << "the same name always gives the same colour";
}

TEST_F(ResourcesTest, BadSpritesFailWithTheFileAndKeyNamed) {
    // Each faulty description is paired with a part of the message it must log. Besides wrong
    // values it covers an unknown key, a missing size, YAML that does not parse and a list where a
    // map belongs.
    const std::pair<std::string, const char*> descriptions[] = {
        {"size: [10, 10]\ncolour: red\n", "colour: unknown key"},
        {"label: no size\n", "size: required"},
        {"size: [10, -1]\n", "size: must be greater than 0"},
        {"size: [10]\n", "size: must be a pair"},
        {"size: [ten, 10]\n", "\"ten\" is not a number"},
        {"size: [10, 10]\npixels_per_unit: 0\n", "pixels_per_unit: must be greater than 0"},
        {"size: [10, 10]\ncolor: \"#12345\"\n", "color: \"#12345\" is not"},
        {"size: [10, 10]\ncolor: [1, 2, 0]\n", "color: components must be between 0 and 1"},
        {"size: [10, 10]\nflat: sometimes\n", "flat: \"sometimes\" is not true or false"},
        {"size: [10, 10\n", "bad.sprite.yaml"},
        {"- just\n- a list\n", "expected a map"},
    };
    for (const auto& [text, message] : descriptions) {
        SCOPED_TRACE(text);
        Write("bad.sprite.yaml", text);
        // The same file is rewritten for each case, so nothing remembered from the one before may
        // answer for it.
        Resources::ClearCache();
        Log::Capture log;
        EXPECT_FALSE(Resources::LoadSprite("bad"));
        EXPECT_TRUE(log.Contains(message)) << (log.Lines().empty() ? "" : log.Lines()[0].text);
        EXPECT_TRUE(log.Contains((root_ / "bad.sprite.yaml").string()));
    }

    // In turn a wrong signature, a file that ends inside the signature, and a complete header with
    // a width of 0.
    const std::pair<std::string, const char*> pictures[] = {
        {"GIF89a not a png at all...", "not a PNG file"},
        {"\x89PNG\r\n", "too short"},
        {PngHeader(0, 10), "invalid size"},
    };
    for (const auto& [bytes, message] : pictures) {
        SCOPED_TRACE(message);
        // The cache is not cleared in this loop, so the check also needs a failed load to leave
        // nothing behind that hides the new bytes.
        Write("broken.png", bytes);
        Log::Capture log;
        EXPECT_FALSE(Resources::LoadSprite("broken"));
        EXPECT_TRUE(log.Contains(message));
    }
}

TEST_F(ResourcesTest, PathsThatLeaveTheAssetFolderAreRefused) {
    // The files outside really exist, a text for LoadText and a picture for LoadSprite, so an
    // empty result cannot come from a file that is merely missing.
    std::ofstream(base_ / "secret.txt") << "outside";
    std::ofstream(base_ / "secret.png") << PngHeader(1, 1);
    Write("murkhold/system.xml", "<data/>");
    Write("..hidden.txt", "a name, not a parent");

    // An absolute path, a direct climb, a climb through a folder that exists, a path that ends at
    // the root itself, and an empty one.
    for (const std::string& path :
         {(base_ / "secret").string(), std::string("../secret"), std::string("murkhold/../../secret"),
          std::string("murkhold/.."), std::string("")}) {
        SCOPED_TRACE(path);
        Log::Capture log;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_FALSE(Resources::LoadSprite(path));
        EXPECT_TRUE(Resources::Find(path).empty());
        // One refusal from each of the three calls above.
        EXPECT_EQ(log.Count("refused"), 3);
    }
    // A single dot stays inside the folder, and a name that merely begins with two dots is not a
    // step up. Both must load, so the check has to go by whole path parts.
    EXPECT_EQ(Resources::LoadText("murkhold/./system"), "<data/>");
    EXPECT_EQ(Resources::LoadText("..hidden"), "a name, not a parent");
}

}  // namespace
