// Text assets and sprites by resource path under the asset folder. Sprites
// are described once and cached for the process; the picture itself is read
// only as far as its header, for the size (drawing is the renderer's job).
#include "engine/Resources.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

#ifndef MURKHOLD_DEFAULT_ASSET_DIR
// Used when neither SetRoot nor the environment names a folder; being relative, it depends on the
// working directory unless the build defines another.
#define MURKHOLD_DEFAULT_ASSET_DIR "assets"
#endif

namespace engine {

namespace {

// State shared by the Resources functions. The sprites map is keyed by the path as the caller
// wrote it, without an extension, and holds only sprites that loaded.
struct ResourceState {
    bool root_known = false;
    std::filesystem::path root;
    std::map<std::string, SpriteRef> sprites;
};

// Built on the first call, so it is ready even when another static object asks for a resource
// during start-up.
ResourceState& State() {
    static ResourceState state;
    return state;
}

// Asset data names these paths, so they must stay under the asset folder.
bool CheckPath(const std::string& path) {
    std::string problem;
    if (path.empty()) {
        problem = "it is empty";
    } else if (path.find('\0') != std::string::npos) {
        // System calls end a name at a NUL, so the file opened would differ from the path that was
        // checked.
        problem = "it contains a NUL byte";
    } else {
        std::filesystem::path p(path);
        // Joining an absolute path to the root would replace the root altogether.
        if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) {
            problem = "it is absolute";
        } else {
            // Compares whole components: "a..b" is allowed, while "a/../b" is refused even though
            // it would end inside the folder.
            for (const auto& part : p) {
                if (part == "..") {
                    problem = "it leaves the asset folder";
                    break;
                }
            }
        }
    }
    if (problem.empty()) return true;
    Log::Error("Resource path \"" + path + "\" refused: " + problem);
    return false;
}

// Joins without checking, so callers pass the path through CheckPath first. Returns an empty path
// when no regular file is there; the error_code form keeps file system errors from throwing.
std::filesystem::path FindChecked(const std::string& relative) {
    std::filesystem::path full = Resources::Root() / relative;
    std::error_code ec;
    if (std::filesystem::is_regular_file(full, ec)) return full;
    return {};
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream contents;
    if (in) contents << in.rdbuf();
    // Tests the input stream and not contents: copying an empty file sets the fail bit on
    // contents, and such a file should yield empty text, not an error.
    if (!in || in.bad()) {
        Log::Error("Cannot read " + file.string());
        return std::nullopt;
    }
    return contents.str();
}

// The size from a PNG's header: the signature, then the IHDR chunk with the
// width and height as big-endian 32-bit numbers.
bool ReadPngSize(const std::filesystem::path& file, Vec2& size) {
    // 24 bytes reach exactly to the end of the height: 8 of signature, 4 of chunk length, 4 of
    // chunk type, then 4 each for width and height.
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    auto fail = [&](const char* why) {
        Log::Error("Sprite picture " + file.string() + ": " + why);
        return false;
    };
    // A short read is caught here before any byte is interpreted; the array is zeroed, so a
    // missing part would otherwise read as zeros.
    if (in.gcount() != static_cast<std::streamsize>(header.size())) return fail("too short for a PNG header");
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), header.begin()))
        return fail("not a PNG file");
    auto be32 = [&](size_t at) {
        // Each byte is widened to uint32_t before shifting, since a byte of 0x80 or more shifted
        // by 24 would not fit a signed int. The bytes 0, 0, 1, 0 give 256.
        return (uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) |
               (uint32_t{header[at + 2]} << 8) | uint32_t{header[at + 3]};
    };
    // An IHDR chunk always holds 13 bytes of data, so another length means the fields are not
    // where they are read below.
    if (be32(8) != 13 || std::string(header.begin() + 12, header.begin() + 16) != "IHDR")
        return fail("the PNG does not start with its IHDR header");
    const uint32_t width = be32(16), height = be32(20);
    // The PNG format allows 1 .. 2^31-1 in each direction.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu)
        return fail("the PNG header gives an invalid size");
    size = {static_cast<float>(width), static_cast<float>(height)};
    return true;
}

// The size an SVG drawing declares on its root element: width and height
// (plain numbers or pixels), else the viewBox's. False when neither is there.
bool ReadSvgSize(const std::filesystem::path& file, Vec2& size) {
    std::ifstream in(file, std::ios::binary);
    // Only the first 4096 bytes are searched, so the root tag must open and close within them;
    // otherwise the result is false and size is untouched.
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    const size_t open = head.find("<svg");
    const size_t close = open == std::string::npos ? open : head.find('>', open);
    if (close == std::string::npos) return false;
    const std::string element = head.substr(open, close - open);
    // Returns the quoted value of an attribute of the root tag, or an empty string if it has none.
    auto attribute = [&](const std::string& name) -> std::string {
        for (size_t at = element.find(name + "="); at != std::string::npos;
             at = element.find(name + "=", at + 1)) {
            // The name must follow white space, so a search for "width" does not stop at
            // "stroke-width"; the loop then goes on to the next match.
            if (at == 0 || !std::isspace(static_cast<unsigned char>(element[at - 1]))) continue;
            const size_t q = at + name.size() + 1;
            if (q >= element.size() || (element[q] != '"' && element[q] != '\'')) continue;
            // Searches for the same quote character that opened the value, so the other kind may
            // appear inside it.
            const size_t end = element.find(element[q], q + 1);
            if (end != std::string::npos) return element.substr(q + 1, end - q - 1);
        }
        return {};
    };
    // Accepts "24" and "24px" but not "100%" or "2em", whose leftover text is neither empty nor
    // "px". Zero, negative and infinite values are refused too, and the caller then falls back to
    // the viewBox.
    auto number = [](const std::string& text, float& out) {
        char* end = nullptr;
        out = std::strtof(text.c_str(), &end);
        const std::string unit = end ? std::string(end) : "x";
        return end != text.c_str() && (unit.empty() || unit == "px") && std::isfinite(out) && out > 0;
    };
    Vec2 v;
    // Both must be usable; a width alone is ignored, and size is written only on success.
    if (number(attribute("width"), v.x) && number(attribute("height"), v.y)) {
        size = v;
        return true;
    }
    // A viewBox holds the origin and then the extent, so "0 0 32 16" gives a size of 32 by 16; the
    // origin is read only to get past it.
    std::istringstream box(attribute("viewBox"));
    float x = 0, y = 0, w = 0, h = 0;
    if (box >> x >> y >> w >> h && w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h)) {
        size = {w, h};
        return true;
    }
    return false;
}

// Reads a .sprite.yaml description into `sprite`; false after logging the
// first problem, named by file and key.
class SpriteDescription {
public:
    // Keeps references to both arguments, so they must outlive this object; LoadSprite uses it as
    // a temporary within one expression.
    SpriteDescription(const std::filesystem::path& file, Sprite& sprite) : file_(file), sprite_(sprite) {}

    // Keys that are absent leave the sprite's defaults in place. After a failure the keys read so
    // far have already changed the sprite, so the caller must discard it. has_size is set to true
    // only by a valid size key.
    bool Read(bool& has_size) {
        YAML::Node root;
        try {
            root = YAML::LoadFile(file_.string());
        } catch (const YAML::Exception& e) {
            return Fail("", e.what());
        }
        if (root.IsNull()) return Fail("", "the description is empty");
        if (!root.IsMap()) return Fail("", "expected a map of keys");
        for (const auto& entry : root) {
            const std::string key = entry.first.Scalar();
            const YAML::Node& value = entry.second;
            bool ok = true;
            if (key == "size") {
                ok = Pair(key, value, sprite_.pixel_size, true);
                has_size = ok;
            } else if (key == "pixels_per_unit") {
                // Fail returns false, so the right-hand side both logs the problem and makes ok
                // false.
                ok = Number(key, value, sprite_.pixels_per_unit) &&
                     (sprite_.pixels_per_unit > 0 || Fail(key, "must be greater than 0"));
            } else if (key == "pivot") {
                ok = Pair(key, value, sprite_.pivot, false);
            } else if (key == "color") {
                ok = ReadColor(key, value);
            } else if (key == "label") {
                if (!value.IsScalar()) return Fail(key, "must be text");
                sprite_.label = value.Scalar();
            } else if (key == "flat") {
                ok = Flag(key, value, sprite_.flat);
            } else {
                // An unknown key fails the whole description, so that a misspelt one is noticed.
                return Fail(key, "unknown key (expected size, pixels_per_unit, pivot, color, label or flat)");
            }
            if (!ok) return false;
        }
        return true;
    }

private:
    // Returns false so that a check can log and leave in one statement. The key is empty for
    // problems with the file as a whole.
    bool Fail(const std::string& key, const std::string& why) {
        Log::Error("Sprite description " + file_.string() + (key.empty() ? "" : ": " + key) + ": " + why);
        return false;
    }

    bool Number(const std::string& key, const YAML::Node& node, float& out) {
        if (!node.IsScalar()) return Fail(key, "must be a number");
        try {
            out = node.as<float>();
        } catch (const YAML::Exception&) {
            return Fail(key, "\"" + node.Scalar() + "\" is not a number");
        }
        // YAML can write infinity and not-a-number as valid floats (.inf, .nan), which would spoil
        // later size arithmetic.
        if (!std::isfinite(out)) return Fail(key, "must be a finite number");
        return true;
    }

    bool Flag(const std::string& key, const YAML::Node& node, bool& out) {
        if (!node.IsScalar()) return Fail(key, "must be true or false");
        try {
            out = node.as<bool>();
        } catch (const YAML::Exception&) {
            return Fail(key, "\"" + node.Scalar() + "\" is not true or false");
        }
        return true;
    }

    // Reads into a local first, so out changes only when both numbers are valid. With positive
    // set, zero is refused as well as negatives; the pivot is read without it and may be anywhere.
    bool Pair(const std::string& key, const YAML::Node& node, Vec2& out, bool positive) {
        if (!node.IsSequence() || node.size() != 2) return Fail(key, "must be a pair [x, y]");
        Vec2 v;
        if (!Number(key, node[0], v.x) || !Number(key, node[1], v.y)) return false;
        if (positive && (v.x <= 0 || v.y <= 0)) return Fail(key, "must be greater than 0");
        out = v;
        return true;
    }

    bool ReadColor(const std::string& key, const YAML::Node& node) {
        float c[4] = {1, 1, 1, 1};
        if (node.IsScalar()) {
            const std::string text = node.Scalar();
            const bool shape_ok = text.size() == 7 || text.size() == 9;
            // Length, leading # and digits are all checked before the conversion, because
            // std::stoi would throw on a pair with no hex digit and accept a pair with only one.
            if (!shape_ok || text[0] != '#' ||
                text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
                return Fail(key, "\"" + text + "\" is not #rrggbb or #rrggbbaa");
            // With "#ff8000" i runs from 0 to 2 and reads the pairs at 1, 3 and 5; the fourth
            // element keeps its 1, so the colour is opaque.
            for (size_t i = 0; i * 2 + 1 < text.size(); ++i)
                c[i] = static_cast<float>(std::stoi(text.substr(1 + i * 2, 2), nullptr, 16)) / 255.0f;
        } else if (node.IsSequence() && (node.size() == 3 || node.size() == 4)) {
            for (size_t i = 0; i < node.size(); ++i) {
                if (!Number(key, node[i], c[i])) return false;
                if (c[i] < 0 || c[i] > 1) return Fail(key, "components must be between 0 and 1");
            }
        } else {
            return Fail(key, "must be \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]");
        }
        sprite_.color = {c[0], c[1], c[2], c[3]};
        return true;
    }

    const std::filesystem::path& file_;
    Sprite& sprite_;
};

}  // namespace

// The cache is dropped because the same path may name a different sprite under the new root.
void Resources::SetRoot(const std::filesystem::path& root) {
    ResourceState& s = State();
    s.root = root;
    s.root_known = true;
    s.sprites.clear();
}

// Settles the root on first use, unless SetRoot came first; later changes to the environment
// variable have no effect. The reference is to the shared state, so it shows the new folder after
// SetRoot.
const std::filesystem::path& Resources::Root() {
    ResourceState& s = State();
    if (!s.root_known) {
        const char* env = std::getenv("MURKHOLD_ASSETS");
        // A variable that is set but empty counts as not set.
        s.root =
            (env && *env) ? std::filesystem::path(env) : std::filesystem::path(MURKHOLD_DEFAULT_ASSET_DIR);
        s.root_known = true;
    }
    return s.root;
}

std::filesystem::path Resources::Find(const std::string& relative) {
    if (!CheckPath(relative)) return {};
    return FindChecked(relative);
}

// Maps the number in each file name to a resource path without extension. With the prefix "item",
// "item12_lamp.png" gives 12 and "folder/item12_lamp". Problems are gathered in errors and do not
// stop the listing.
Resources::Numbered Resources::ListNumbered(const std::string& folder, const std::string& prefix,
                                            const std::vector<std::string>& extensions) {
    Numbered out;
    if (!CheckPath(folder)) {
        out.errors.push_back(folder + ": not a resource folder");
        return out;
    }
    const std::filesystem::path dir = Root() / folder;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        out.errors.push_back(folder + ": no such folder");
        return out;
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting makes it predictable which file keeps a number
    // claimed twice, and in what order errors appear.
    std::sort(names.begin(), names.end());
    for (const std::string& file : names) {
        std::string stem;
        // The first extension that fits is cut off, so if one in the list is the ending of
        // another, the longer must come first. A file with none of them is skipped without an
        // error.
        for (const std::string& ext : extensions)
            if (file.size() > ext.size() && file.ends_with(ext)) {
                stem = file.substr(0, file.size() - ext.size());
                break;
            }
        if (stem.empty()) continue;
        size_t digits = 0;
        if (stem.starts_with(prefix))
            while (prefix.size() + digits < stem.size() &&
                   std::isdigit(static_cast<unsigned char>(stem[prefix.size() + digits])))
                ++digits;
        const size_t end = prefix.size() + digits;
        // Six digits at most keep std::stoi within int and bound the list that NumberedSprites
        // sizes by the largest number. After the digits the name must end or go on with an
        // underscore.
        if (digits == 0 || digits > 6 || (end < stem.size() && stem[end] != '_')) {
            out.errors.push_back(folder + "/" + file + ": not named " + prefix + "NUMBER_NAME");
            continue;
        }
        const int number = std::stoi(stem.substr(prefix.size(), digits));
        const std::string path = folder + "/" + stem;
        auto [it, fresh] = out.paths.emplace(number, path);
        // A picture and its description share one stem and so one path, which is not a clash.
        // "item7_a" and "item07_b" both mean 7 and do clash; the first in sorted order keeps the
        // number.
        if (!fresh && it->second != path)
            out.errors.push_back(folder + "/" + file + ": number " + std::to_string(number) +
                                 " is already taken by " + it->second);
    }
    return out;
}

// Returns the sprites indexed by their number. The errors of the listing and of failed loads are
// appended to errors, and what it already holds is kept.
std::vector<SpriteRef> Resources::NumberedSprites(const std::string& folder, const std::string& prefix,
                                                  std::vector<std::string>& errors) {
    Numbered listed = ListNumbered(folder, prefix, {".sprite.yaml", ".png", ".svg"});
    errors.insert(errors.end(), listed.errors.begin(), listed.errors.end());
    std::vector<SpriteRef> out;
    if (listed.paths.empty()) return out;
    // The map is ordered, so its last key is the largest number. Files numbered 1 and 3 give four
    // entries, of which 0 and 2 stay null; callers must expect such gaps.
    out.resize(listed.paths.rbegin()->first + 1);
    for (const auto& [number, path] : listed.paths) {
        out[number] = LoadSprite(path);
        if (!out[number]) errors.push_back(path + ": the sprite does not load");
    }
    return out;
}

// Tries the extensions in order, so "a.xml" wins over "a.txt"; the empty one last lets a path
// carry its own extension. The first file found decides: if it cannot be read, the others are not
// tried. A path that matches no file gives nullopt without a log entry.
std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (!CheckPath(path)) return std::nullopt;
    for (const char* extension : {".xml", ".txt", ".yaml", ""}) {
        std::filesystem::path file = FindChecked(path + extension);
        if (!file.empty()) return ReadFile(file);
    }
    return std::nullopt;
}

namespace {
// A placeholder colour of its own for a sprite whose description names none:
// a hue from a hash of its path, muted, so neighbouring shapes tell apart.
Color ColorFromName(const std::string& name) {
    uint32_t h = 2166136261u;
    // Unsigned arithmetic wraps by definition, so a path gets the same colour on every run.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // The hue is scaled to 0 up to but not including 6, and its whole part picks one of six
    // sections of the colour wheel.
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float v = 0.55f, sat = 0.45f;
    // The usual HSV conversion: c is the strongest channel, x the middle one, and m the grey added
    // to all three. A remainder of 90 gives hue 1.5, c 0.2475, x 0.12375 and m 0.3025, so case 1
    // yields about (0.426, 0.55, 0.303).
    const float c = v * sat, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}
}  // namespace

// Finds a sprite by its path without extension and caches it on success. A failure is not
// remembered, so the next call looks at the files again and logs again.
SpriteRef Resources::LoadSprite(const std::string& path) {
    if (!CheckPath(path)) return nullptr;
    ResourceState& s = State();
    if (auto it = s.sprites.find(path); it != s.sprites.end()) return it->second;

    std::filesystem::path picture = FindChecked(path + ".png");
    // A PNG is preferred over an SVG of the same name. The flag is also true when there is
    // neither, which is why the branches below test picture as well.
    const bool vector = picture.empty();
    if (vector) picture = FindChecked(path + ".svg");
    const std::filesystem::path description = FindChecked(path + ".sprite.yaml");
    // Not logged here: the callers that need a sprite report the missing path themselves.
    if (picture.empty() && description.empty()) return nullptr;

    auto sprite = std::make_shared<Sprite>();
    // Defaults go in before the description is read, so that its label and color can replace them.
    sprite->name = path;
    sprite->label = std::filesystem::path(path).filename().string();
    sprite->color = ColorFromName(path);
    bool has_size = false;
    if (!description.empty()) {
        if (!SpriteDescription(description, *sprite).Read(has_size)) return nullptr;
    }
    if (!picture.empty() && vector) {
        sprite->file = picture;
        sprite->vector = true;
        // ReadSvgSize leaves the size untouched on failure, so a described size remains usable; on
        // success the drawing's own size replaces the described one.
        if (!ReadSvgSize(picture, sprite->pixel_size)) {
            Log::Error("Sprite picture " + picture.string() +
                       ": the SVG gives no size (width and height, or a viewBox)" +
                       (has_size ? "; using the described size" : ""));
            if (!has_size) return nullptr;
        }
    } else if (!picture.empty()) {
        // The size in the PNG header overrides any described size, and a picture with a bad header
        // fails the whole sprite even if a size was described.
        if (!ReadPngSize(picture, sprite->pixel_size)) return nullptr;
        sprite->file = picture;
    } else if (!has_size) {
        Log::Error("Sprite description " + description.string() +
                   ": size: required when there is no picture");
        return nullptr;
    }
    // Reached only after every check has passed, so a half-read sprite never enters the cache.
    s.sprites.emplace(path, sprite);
    return sprite;
}

// Lists the sprite paths found in files under the root without loading them, so a listed path may
// still fail to load. The prefix is compared as text: "ui/b" matches "ui/button" as well as
// "ui/b/icon".
std::vector<std::string> Resources::ListSprites(const std::string& prefix) {
    std::vector<std::string> out;
    std::error_code ec;
    const std::filesystem::path root = Root();
    // The error_code forms keep the walk from throwing; an error ends it, and what was found so
    // far is returned.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // Made relative to the root and written with forward slashes on every platform, so the
        // result has the form LoadSprite takes.
        const std::string relative = it->path().lexically_relative(root).generic_string();
        for (const char* ext : {".sprite.yaml", ".png", ".svg"}) {
            const std::string e = ext;
            if (relative.size() > e.size() && relative.ends_with(e)) {
                std::string path = relative.substr(0, relative.size() - e.size());
                if (path.starts_with(prefix)) out.push_back(std::move(path));
                break;
            }
        }
    }
    // A sprite with both a picture and a description is found twice; std::unique removes only
    // neighbours, so the sort must come first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Sprites already handed out stay alive through their shared pointers, but a later load of the
// same path makes a new object, so the two no longer compare equal.
void Resources::ClearCache() {
    State().sprites.clear();
}

}  // namespace engine
