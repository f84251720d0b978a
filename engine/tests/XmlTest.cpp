// The XML reader as the game's texts and books use it: XPath for one node or
// a list, attributes, inner text, and queries or texts that are broken.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Xml.h"

using namespace engine;

namespace {

// The details matter to the tests: "en" occurs twice in one dialog, stage 3 is split around stage
// 4, and the girl's id has a leading zero. In a raw string the \n inside the door text is a
// backslash and an n, not a line break.
constexpr const char* kText = R"(<?xml version="1.0" encoding="utf-8"?>
<data>
  <menu>
    <dialog_quit>
      <text lang="ja">終了しますか？</text>
      <text lang="en">Quit the game?</text>
      <text lang="en">second match</text>
    </dialog_quit>
  </menu>
  <notice>
    <door><text lang="en">The door is <b>locked</b>.<![CDATA[ <tight> ]]>\n</text></door>
  </notice>
  <stages>
    <stage id="3"><id>12</id><id lock="1">13</id><id>0</id></stage>
    <stage id="4"><id>20</id></stage>
    <stage id="3"><id>14</id></stage>
  </stages>
  <girls><girl id="02">5</girl></girls>
  <articles>
    <article id="12"><subject lang="en">The rooftop</subject><body lang="en">Wind.</body></article>
  </articles>
</data>)";

class XmlTest : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body, but TearDown still runs and turns the log echo
    // back on for later tests.
    void SetUp() override {
        Log::SetEcho(false);
        ASSERT_TRUE(doc_.LoadXml(kText));
    }
    void TearDown() override { Log::SetEcho(true); }

    XmlDocument doc_;
};

TEST_F(XmlTest, SingleNodeIsTheFirstMatchInDocumentOrder) {
    XmlNode en = doc_.SelectSingleNode("//data/menu/dialog_quit/text[@lang = 'en']");
    ASSERT_TRUE(en);
    EXPECT_EQ(en.Name(), "text");
    EXPECT_EQ(en.InnerText(), "Quit the game?");
    EXPECT_EQ(doc_.SelectSingleNode("//data/menu/dialog_quit/text[@lang='ja']").InnerText(),
              "終了しますか？");

    // Numeric comparison of an attribute, as the girls' books are found.
    EXPECT_EQ(doc_.SelectSingleNode("//data/girls/girl[@id=2]").InnerText(), "5");
    // Quotes make it a string comparison: "02" equals the number 2 but not the text '2'.
    EXPECT_FALSE(doc_.SelectSingleNode("//data/girls/girl[@id='2']"));

    XmlNode missing = doc_.SelectSingleNode("//data/menu/nothing/text[@lang='en']");
    EXPECT_FALSE(missing);
    // A node that was not found can still be asked for text, attributes and children, and gives
    // empty answers, so callers may chain without checking first.
    EXPECT_EQ(missing.InnerText(), "");
    EXPECT_EQ(missing.Attribute("lang"), "");
    EXPECT_TRUE(missing.SelectNodes("*").empty());
}

TEST_F(XmlTest, InnerTextJoinsEveryDescendantTextIncludingCdata) {
    XmlNode text = doc_.SelectSingleNode("//notice/door/text");
    // The pieces join in order with nothing added between them: "The door is ", "locked", ".", the
    // CDATA with its spaces and angle brackets, then the two characters \n.
    EXPECT_EQ(text.InnerText(), "The door is locked. <tight> \\n");
    EXPECT_EQ(doc_.SelectSingleNode("//stage[@id='4']").InnerText(), "20");
}

TEST_F(XmlTest, NodeListsComeInDocumentOrderWithTheirAttributes) {
    std::vector<XmlNode> ids = doc_.SelectNodes("//data/stages/stage[@id='3']/id");
    ASSERT_EQ(ids.size(), 4u);
    std::vector<std::string> texts;
    for (const XmlNode& id : ids) texts.push_back(id.InnerText());
    // The last entry comes from the second stage with id 3, so matches are gathered from both, and
    // stage 4's 20 between them is left out.
    EXPECT_EQ(texts, (std::vector<std::string>{"12", "13", "0", "14"}));
    EXPECT_FALSE(ids[0].HasAttribute("lock"));
    EXPECT_TRUE(ids[1].HasAttribute("lock"));
    EXPECT_EQ(ids[1].Attribute("lock"), "1");
    EXPECT_TRUE(doc_.SelectNodes("//stage[@id='99']/id").empty());
}

TEST_F(XmlTest, SelectionRelativeToANodeAndAttributeNodes) {
    XmlNode article = doc_.SelectSingleNode("//data/articles/article[@id = '12']");
    ASSERT_TRUE(article);
    // The path has no leading slash, so it starts from the article and not from the document.
    EXPECT_EQ(article.SelectSingleNode("subject[@lang = 'en']").InnerText(), "The rooftop");
    EXPECT_FALSE(article.SelectSingleNode("subject[@lang = 'ja']"));
    EXPECT_EQ(article.Children().size(), 2u);

    // Selecting attributes gives nodes too: the name is the attribute's and the inner text its
    // value.
    std::vector<XmlNode> stage_ids = doc_.SelectNodes("//stage/@id");
    ASSERT_EQ(stage_ids.size(), 3u);
    EXPECT_EQ(stage_ids[1].Name(), "id");
    EXPECT_EQ(stage_ids[1].InnerText(), "4");
    EXPECT_EQ(doc_.Root().Name(), "data");
}

TEST_F(XmlTest, InvalidXPathLogsAndSelectsNothing) {
    // count(//text) is a valid expression, but it gives a number and not nodes, so it is refused
    // like the broken ones.
    for (const char* query : {"//data/menu[", "//text[@lang = 'en'", "count(//text)", "", "//@@"}) {
        SCOPED_TRACE(query);
        Log::Capture log;
        EXPECT_FALSE(doc_.SelectSingleNode(query));
        EXPECT_TRUE(doc_.SelectNodes(query).empty());
        EXPECT_FALSE(doc_.Root().SelectSingleNode(query));
        // One error for each of the three queries above; the capture is made inside the loop, so
        // counts do not add up across queries.
        EXPECT_EQ(log.ErrorCount(), 3);
        EXPECT_TRUE(log.Contains("XPath"));
    }
}

TEST_F(XmlTest, MalformedTextLeavesAnEmptyDocument) {
    std::string error;
    // SetUp had already loaded a good document, so the checks below show that a failed load also
    // discards the old content.
    EXPECT_FALSE(doc_.LoadXml("<data>\n  <menu></data>", &error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_FALSE(doc_.IsLoaded());
    EXPECT_FALSE(doc_.Root());
    EXPECT_FALSE(doc_.SelectSingleNode("//menu"));

    Log::Capture log;
    EXPECT_FALSE(doc_.LoadXml("not xml at all <"));
    // This call passes no string for the message, and the failure shows up as exactly one logged
    // error.
    EXPECT_EQ(log.ErrorCount(), 1);

    // Loading again replaces the document.
    ASSERT_TRUE(doc_.LoadXml("<data><x>1</x></data>"));
    EXPECT_EQ(doc_.SelectSingleNode("/data/x").InnerText(), "1");
}

}  // namespace
