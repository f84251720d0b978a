// Localized texts: the lookups by section, tag and language, the line-break
// conversion, reloading, and the shipped system text resource itself.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "engine/Log.h"
#include "murk_b/misc/SystemLang.h"

namespace {

// Exercises SystemLang's three lookups, which read one loaded XML document by section, tag and
// language code. Tests on odd markup take a document from the fixture class, which loads a fresh
// one for each test; the others load inline XML or the game's own resource. Table rows go through
// Get, which picks the lookup from the section name. Since a lookup answers "" both for an empty
// text and for nothing found, tests that must tell these apart query the document itself through
// xmldoc.
class SystemLangOdd : public ::testing::Test {
protected:
    // ReadFixture gives back an empty string when it can't open the file and reports nothing
    // itself. A fatal failure in SetUp makes gtest skip the test body, so no lookup runs on a
    // document that failed to load.
    void SetUp() override { ASSERT_TRUE(lang.LoadXml(ReadFixture("texts/system_odd.xml"))); }
    SystemLang lang;
};

// One row of a lookup table, filled by position in braces. Get reads the first three fields;
// expected is for the caller to compare, and std::string against const char* compares the
// characters.
struct Lookup {
    const char* section;  // "menu", "item" or "notice"
    const char* tag;
    const char* code;
    const char* expected;
};

// The section is copied into a std::string so that == compares characters and not pointers.
// Whatever is neither "menu" nor "item" goes to the notice lookup, so a misspelled section in a
// table would quietly test notices.
std::string Get(const SystemLang& lang, const Lookup& l) {
    const std::string section = l.section;
    if (section == "menu") return lang.GetSystemText(l.tag, l.code);
    if (section == "item") return lang.GetItemText(l.tag, l.code);
    return lang.GetNoticeText(l.tag, l.code);
}

}  // namespace

TEST(SystemLang, ConvertNewLineTurnsBackslashNIntoLineBreaks) {
    // The sources are C++ literals, so each doubled backslash is one character: "a\\nb" holds four
    // characters (a, backslash, n, b) and must come out as three. "\\\\n" holds two backslashes
    // and an n; the first backslash stays and the second joins the n as a line break. A backslash
    // without an n after it is kept.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"no pair here", "no pair here"},
        {"a\\nb", "a\nb"},
        {"\\n\\n", "\n\n"},
        {"\\\\n", "\\\n"},  // the pair is the last two characters
        {"trailing\\", "trailing\\"},
        {"n\\", "n\\"},
        {"\\t stays", "\\t stays"},
        {"real\nbreak", "real\nbreak"},
        {"", ""},
    };
    for (const auto& [src, expected] : cases) {
        EXPECT_EQ(SystemLang::ConvertNewLine(src), expected) << "source: " << src;
    }
}

TEST_F(SystemLangOdd, LookupsFollowDocumentOrderAndLanguage) {
    // An expected "" covers several situations: an element with no text, a tag that isn't there, a
    // language the tag lacks, or a tag that belongs to another section.
    const Lookup cases[] = {
        // Duplicate tags: each language takes its first text in the file.
        {"menu", "dialog_quit", "ja", "一つ目"},
        {"menu", "dialog_quit", "en", "second block"},
        // A language missing from the first menu block is found in a later one.
        {"menu", "only_ja", "ja", "日本語だけ"},
        {"menu", "only_ja", "en", "from the second menu"},
        {"menu", "empty_text", "en", ""},
        {"menu", "empty_text", "ja", ""},
        {"menu", "nested", "en", "Run now, before it wakes."},
        {"menu", "odd_attributes", "en", "attribute last"},
        {"menu", "odd_attributes", "ja", "属性が後ろ"},
        {"menu", "line_breaks", "en", "one\ntwo\n\nthree"},
        {"menu", "line_breaks", "ja", "一\n二"},
        {"menu", "cdata", "en", "<not markup> & \n kept"},
        {"menu", "no_lang", "en", ""},
        {"menu", "no_lang", "fr", "seulement"},
        {"menu", "too_deep", "en", ""},
        {"menu", "wrapper", "en", ""},
        {"item", "rope_ladder", "ja", "縄ばしご"},
        {"notice", "quick_load", "en", "Go back?"},
        {"notice", "quick_load", "ja", ""},
        // Each lookup reads only its own section.
        {"menu", "rope_ladder", "en", ""},
        {"notice", "dialog_quit", "en", ""},
        {"item", "quick_load", "en", ""},
        {"menu", "missing_tag", "en", ""},
        {"menu", "dialog_quit", "zh", ""},
    };
    for (const Lookup& l : cases) {
        EXPECT_EQ(Get(lang, l), l.expected) << l.section << "/" << l.tag << " [" << l.code << "]";
    }
}

TEST_F(SystemLangOdd, TagsAndCodesThatWouldRewriteTheQueryFindNothing) {
    // Each of these, pasted into the query, would select some other text.
    const Lookup cases[] = {
        {"menu", "*", "en", ""},
        {"menu", "dialog_quit/../only_ja", "en", ""},
        {"menu", "dialog_quit']|//text[@lang='en", "en", ""},
        {"menu", "nested | //data/item/rope_ladder", "ja", ""},
        {"menu", "", "en", ""},
        {"menu", "dialog_quit", "en' or @lang='ja", ""},
        {"menu", "dialog_quit", "", ""},
    };
    // The capture has to exist before the first lookup, so that a message from any of the rows
    // would be caught.
    engine::Log::Capture log;
    for (const Lookup& l : cases) {
        // Every row must find nothing, so the result is compared with a literal and the table's
        // last column isn't read.
        EXPECT_EQ(Get(lang, l), "") << l.section << "/" << l.tag << " [" << l.code << "]";
    }
    // A NUL would cut the query short where the reader takes C strings.
    EXPECT_EQ(lang.GetItemText("rope_ladder", std::string_view("ja\0'", 4)), "");
    EXPECT_TRUE(log.Lines().empty()) << "a refused lookup is not a query error";
}

TEST(SystemLang, NothingLoadedYieldsEmptyTexts) {
    SystemLang lang;
    // A new object has no document, so each lookup has to cope with a null xmldoc and still return
    // an empty string.
    EXPECT_EQ(lang.xmldoc, nullptr);
    EXPECT_EQ(lang.GetSystemText("dialog_quit", "en"), "");
    EXPECT_EQ(lang.GetItemText("rope_ladder", "ja"), "");
    EXPECT_EQ(lang.GetNoticeText("quick_load", "en"), "");
}

TEST(SystemLang, SecondLoadReplacesTheFirstAndABrokenOneKeepsIt) {
    SystemLang lang;
    ASSERT_TRUE(lang.LoadXml(R"(<data><menu><a><text lang="en">first</text></a></menu></data>)"));
    ASSERT_TRUE(lang.LoadXml(R"(<data><menu><b><text lang="en">second</text></b></menu></data>)"));
    // Tag a is gone, so the second load replaces the document and doesn't merge into it.
    EXPECT_EQ(lang.GetSystemText("a", "en"), "");
    EXPECT_EQ(lang.GetSystemText("b", "en"), "second");

    std::string error;
    // The elements are never closed, so parsing fails. The old document must survive this, which
    // means it may be given up only after the new one has parsed.
    EXPECT_FALSE(lang.LoadXml("<data><menu>", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(lang.GetSystemText("b", "en"), "second");
}

TEST(SystemLang, DataIsFoundBelowAnotherRoot) {
    SystemLang lang;
    // Here data is a child of pack, so the lookups can't depend on data being the root element.
    ASSERT_TRUE(
        lang.LoadXml(R"(<pack><data><notice><x><text lang="ja">奥</text></x></notice></data></pack>)"));
    EXPECT_EQ(lang.GetNoticeText("x", "ja"), "奥");
}

TEST(SystemLang, LoadTextReadsTheGameResourceAndLogsAMissingOne) {
    SystemLang lang;
    lang.LoadText("murkhold");
    ASSERT_NE(lang.xmldoc, nullptr);
    EXPECT_EQ(lang.GetItemText("weight", "en"), "Stone Weight");

    // Capturing starts after the successful load, so the line found below comes from the failed
    // one.
    engine::Log::Capture log;
    lang.LoadText("no_such_game");
    EXPECT_TRUE(log.Contains("no_such_game/system"));
    EXPECT_EQ(lang.GetItemText("weight", "en"), "Stone Weight");
}

TEST(SystemLang, InstanceIsOneObject) {
    EXPECT_EQ(&SystemLang::Instance(), &SystemLang::Instance());
}

// The shipped resource: every tag the game asks for, in both languages, once.
TEST(SystemLang, GameResourceHasEveryTagInBothLanguages) {
    // These lists must match the resource exactly in both directions. A tag added to the resource
    // or dropped from it needs the same change here, or the counts below fail.
    const std::vector<std::pair<std::string, std::vector<std::string>>> sections = {
        {"menu",
         {"dialog_acquire",
          "dialog_itemfull",
          "dialog_rescue",
          "dialog_quit",
          "dialog_quit_unsaved",
          "menu_volume",
          "menu_share",
          "menu_review",
          "menu_privacy",
          "menu_return",
          "menu_load",
          "menu_save",
          "menu_confirm_return",
          "sns_subject",
          "sns_body",
          "hud_step",
          "hud_books",
          "hud_menu",
          "dialog_yes",
          "dialog_no",
          "dialog_ok",
          "title_start",
          "title_continue",
          "title_logo",
          "caution_title",
          "caution_body",
          "caution_tap",
          "tutorial_0",
          "tutorial_1",
          "tutorial_2",
          "tutorial_3",
          "tutorial_4",
          "tutorial_5",
          "tutorial_6",
          "tutorial_7",
          "tutorial_8",
          "tutorial_9",
          "tutorial_10",
          "tutorial_11",
          "tutorial_12",
          "tutorial_13",
          "gameover_title_0",
          "gameover_title_1",
          "gameover_title_2",
          "gameover_title_3",
          "house_ad_badge",
          "house_ad_interstitial",
          "house_ad_app_open",
          "house_ad_banner"}},
        {"item",
         {"rope_ladder",     "glide_hanger",  "bolt_cutter",      "pickaxe",         "red_key",
          "mattress",        "window_handle", "plastic_bomb",     "rib_spreader",    "lightbox_white",
          "lightbox_blue",   "mothers_film",  "cocklebur",        "cracked_vase",    "garden_scissors",
          "surgical_suture", "someone",       "hand_saw",         "weight",          "underwear",
          "blood_vase",      "womens_hair",   "telepod_marker_1", "telepod_marker_3"}},
        {"notice",
         {"quick_load", "get_extra_book", "another_library", "someone_invalid", "freezer_invalid",
          "cson_about_lost", "cson_be_lost", "need_treatment", "unable_cut_chain", "body_collapsed",
          "waiting_kako", "chest_open_invalid", "save_unwritable", "save_kept_aside", "already_running"}},
    };
    SystemLang lang;
    lang.LoadText("murkhold");
    ASSERT_NE(lang.xmldoc, nullptr);

    for (const auto& [section, tags] : sections) {
        // Nothing beyond the game's tags, and no tag written twice.
        const auto present = lang.xmldoc->SelectNodes("/data/" + section + "/*");
        // The total and the per-tag count work together. The item list has 24 tags: a 25th element
        // breaks the total, while a renamed one keeps it at 24 but leaves its expected path with
        // no node.
        EXPECT_EQ(present.size(), tags.size()) << section;
        for (const std::string& tag : tags) {
            const std::string path = "/data/" + section + "/" + tag;
            EXPECT_EQ(lang.xmldoc->SelectNodes(path).size(), 1u) << path;
            // Exactly two texts, with both languages found non-empty below, leaves room for one
            // English and one Japanese text and no third.
            EXPECT_EQ(lang.xmldoc->SelectNodes(path + "/text").size(), 2u) << path;
            for (const char* code : {"en", "ja"}) {
                // The row borrows the strings' buffers through c_str(), which is fine because
                // section and tag outlive the call.
                const std::string text = Get(lang, {section.c_str(), tag.c_str(), code, ""});
                EXPECT_FALSE(text.empty()) << path << " [" << code << "]";
                // The lookup has already turned each backslash-n pair into a line break, so a
                // backslash still present is a mistyped escape that the player would see.
                EXPECT_EQ(text.find('\\'), std::string::npos) << path << " [" << code << "]";
            }
            // A Japanese text that is all ASCII is an English text pasted in
            // the wrong place.
            const std::string ja = Get(lang, {section.c_str(), tag.c_str(), "ja", ""});
            bool has_non_ascii = false;
            // Reading the bytes as unsigned char matters: where char is signed, a UTF-8 byte such
            // as 0xE5 would be negative and never reach 0x80. One such byte is enough, so Japanese
            // texts may contain ASCII words.
            for (unsigned char c : ja) has_non_ascii = has_non_ascii || c >= 0x80;
            EXPECT_TRUE(has_non_ascii) << path << " [ja]: " << ja;
        }
    }
    // The loop looks only inside the listed sections; this catches an extra section beside them.
    EXPECT_EQ(lang.xmldoc->SelectNodes("/data/*").size(), sections.size());
}
