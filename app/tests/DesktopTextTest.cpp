// How the desktop text renderer cuts a text into lines, measured by a
// stand-in for the font (every character ten pixels wide) so no font is
// needed: Latin text wraps at spaces, Japanese text between characters but
// never so that closing punctuation starts a line or an opening bracket
// ends one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "SdlTextRenderer.h"

using engine::SdlTextRenderer;

namespace {

constexpr int kCharWidth = 10;

int TenPixelsEach(std::u32string_view run) {
    return static_cast<int>(run.size()) * kCharWidth;
}

std::vector<std::string> Split(const std::string& text, int width) {
    return SdlTextRenderer::SplitLines(text, width, TenPixelsEach);
}

size_t CodePoints(const std::string& utf8) {
    size_t n = 0;
    for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    return n;
}

// The last and first code points of a UTF-8 line, as UTF-8.
std::string LastChar(const std::string& line) {
    size_t i = line.size();
    while (i > 0 && (static_cast<unsigned char>(line[i - 1]) & 0xc0) == 0x80) --i;
    return i > 0 ? line.substr(i - 1) : std::string();
}

std::string FirstChar(const std::string& line) {
    size_t n = 1;
    while (n < line.size() && (static_cast<unsigned char>(line[n]) & 0xc0) == 0x80) ++n;
    return line.substr(0, n);
}

struct SplitCase {
    const char* what;
    const char* text;
    int width;
    std::vector<std::string> lines;
};

const SplitCase kSplitCases[] = {
    // Latin text, as it always wrapped.
    {"words wrap at spaces", "the quick brown fox", 100, {"the quick", "brown fox"}},
    {"punctuation stays in its word", "Hello, world.", 60, {"Hello,", "world."}},
    {"a run of spaces ends the line", "a  b", 10, {"a", "b"}},
    {"a long word breaks between letters", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
    {"a long word after a short one", "go abcdefghij", 40, {"go", "abcd", "efgh", "ij"}},
    {"an ellipsis in a Latin word does not hang", "Wait… what", 40, {"Wait", "…", "what"}},
    {"line feeds, and no wrapping at width 0", "one\n\ntwo words here", 0, {"one", "", "two words here"}},
    {"a final line feed starts no line", "a\n", 0, {"a"}},
    // Japanese text.
    {"Japanese breaks between any two characters", "あいうえおかき", 50, {"あいうえお", "かき"}},
    {"。 hangs rather than start a line", "あいうえお。かきく", 50, {"あいうえお。", "かきく"}},
    {"、 hangs rather than start a line", "あいうえお、かき", 50, {"あいうえお、", "かき"}},
    {"a full stop after CJK in ASCII hangs too", "あいうえお.かき", 50, {"あいうえお.", "かき"}},
    {"small kana stay with the kana before", "あいうえおっと", 50, {"あいうえおっ", "と"}},
    {"the prolonged sound mark stays too", "カタカナコーヒー", 50, {"カタカナコー", "ヒー"}},
    {"an iteration mark stays too", "あいうえ時々です", 50, {"あいうえ時々", "です"}},
    {"only one character hangs: ！？ takes お on", "あいうえお！？", 50, {"あいうえ", "お！？"}},
    {"only one character hangs: …… takes お on", "あいうえお……", 50, {"あいうえ", "お……"}},
    {"」。 takes the character before on", "あいうえ」。かき", 40, {"あいう", "え」。か", "き"}},
    {"a closing mark after a Latin word stays with it", "あいうえOK。", 50, {"あいうえ", "OK。"}},
    {"「 goes on with what follows", "あいうえ「かき」", 50, {"あいうえ", "「かき」"}},
    {"（ goes on with what follows", "あいうえお（かき）", 50, {"あいうえお", "（かき）"}},
    {"an ASCII ( before CJK goes on too", "あいうえ(かき)", 50, {"あいうえ", "(かき)"}},
    {"no wrapping at width 0", "あいうえお。かきくけこ", 0, {"あいうえお。かきくけこ"}},
    {"a piece wider than the line is still cut", "「あ」", 10, {"「", "あ」"}},
};

TEST(DesktopText, SplitLinesTable) {
    for (const SplitCase& c : kSplitCases) EXPECT_EQ(Split(c.text, c.width), c.lines) << c.what;
}

// The game's Japanese dialog lines at every width from three characters up:
// no line starts with a closing mark or ends with an opening one, nothing is
// lost, and a line runs past the width by at most one hanging character.
TEST(DesktopText, JapaneseDialogsKeepTheLineRulesAtEveryWidth) {
    const std::string kDialogs[] = {
        "見覚えのない屋上で目を覚ました。建物のどこかに、まだ八人の少女がいる。あなたは何人を連れ出せる？",
        "「カコを待っているの。あの子を置いては行けない。」",
        "手すりにだれかがもたれかかっている。冷たい。何日もこのままのようだ。",
        "ゲームを終了しますか？今いる場所は記録されます。",
        "C.SONの気配が遠ざかっていく。もう時間がない。",
    };
    const std::vector<std::string> kNeverStart = {"。", "、", "」", "？", "！", "っ", "ゃ", "ょ", "ー", "…"};
    const std::vector<std::string> kNeverEnd = {"「", "（", "『"};
    auto among = [](const std::string& c, const std::vector<std::string>& set) {
        return std::find(set.begin(), set.end(), c) != set.end();
    };
    for (const std::string& text : kDialogs)
        for (int width = 3 * kCharWidth; width <= 30 * kCharWidth; width += 5) {
            const std::vector<std::string> lines = Split(text, width);
            std::string joined;
            for (size_t n = 0; n < lines.size(); ++n) {
                const std::string& line = lines[n];
                ASSERT_FALSE(line.empty()) << text << " at " << width;
                EXPECT_FALSE(among(FirstChar(line), kNeverStart))
                    << "line " << n << " of " << text << " at " << width;
                EXPECT_FALSE(among(LastChar(line), kNeverEnd))
                    << "line " << n << " of " << text << " at " << width;
                const int over = static_cast<int>(CodePoints(line)) * kCharWidth - width;
                EXPECT_TRUE(over <= 0 || (over <= kCharWidth && among(LastChar(line), kNeverStart)))
                    << line << " at " << width;
                joined += line;
            }
            EXPECT_EQ(joined, text) << "at " << width;
        }
}

}  // namespace
