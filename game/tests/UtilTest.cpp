// Language helpers: language numbers to codes, the device language to a store
// country, and the language a fresh settings record starts with.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "murk_b/misc/Util.h"

namespace {

class UtilDevice : public ::testing::Test {
protected:
    // The device language is process-wide state. Resetting it here, not at the end of the test
    // body, also covers a test that leaves early through an ASSERT.
    void TearDown() override { engine::Platform::ResetForTests(); }
};

}  // namespace

TEST(Util, LanguageCodeOfLanguageNumber) {
    const std::pair<int, const char*> cases[] = {
        {10, "en"}, {22, "ja"}, {0, "en"},  {6, "zh"},  {40, "zh"}, {41, "zh"},
        {15, "en"}, {23, "en"}, {-1, "en"}, {21, "en"}, {42, "en"},
    };
    // Numbers 21 and 23 on either side of 22 give "en", so Japanese is an exact match. Unlisted
    // and negative numbers fall back to English.
    for (const auto& [id, code] : cases) EXPECT_EQ(Util::GetLanguageCode(id), code) << id;
}

TEST(Util, CountryCodeOfLanguageNumber) {
    const std::pair<int, const char*> cases[] = {
        {6, "cn"},  {40, "cn"}, {41, "cn"}, {15, "de"}, {14, "fr"}, {22, "jp"},
        {23, "kr"}, {30, "ru"}, {10, "us"}, {34, "us"}, {0, "us"},  {-1, "us"},
    };
    // Country and language differ for the same number: 15 gives "de" here but "en" as a language
    // code.
    for (const auto& [id, code] : cases) EXPECT_EQ(Util::GetCountryCode(id), code) << id;
}

TEST_F(UtilDevice, DeviceLanguageDecidesCountryAndStartingLanguage) {
    struct Case {
        engine::SystemLanguage device;
        const char* country;
        int start_language;
        const char* logged;
    };
    const Case cases[] = {
        {engine::SystemLanguage::Japanese, "jp", 22, "Application.systemLanguage: Japanese"},
        {engine::SystemLanguage::English, "us", 10, "Application.systemLanguage: English"},
        {engine::SystemLanguage::Other, "us", 10, "Application.systemLanguage: Other"},
        {engine::SystemLanguage::German, "de", 10, "Application.systemLanguage: German"},
        {engine::SystemLanguage::ChineseTraditional, "cn", 10,
         "Application.systemLanguage: ChineseTraditional"},
        {engine::SystemLanguage::Korean, "kr", 10, "Application.systemLanguage: Korean"},
    };
    for (const Case& c : cases) {
        engine::Platform::SetSystemLanguage(c.device);
        EXPECT_EQ(Util::GetCountryCode(), c.country) << c.logged;
        // Capturing starts after the country lookup, so the single line counted below belongs to
        // GetValidLanguageID alone.
        engine::Log::Capture log;
        EXPECT_EQ(Util::GetValidLanguageID(), c.start_language) << c.logged;
        // Fatal on purpose, because the next checks index the first line.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_FALSE(log.Lines()[0].error);
        EXPECT_EQ(log.Lines()[0].text, c.logged);
    }
}

TEST(Util, LanguageCodeAcceptsOnlyPlainCodes) {
    for (const char* code : {"en", "ja", "zh", "pt-BR", "zh_TW"})
        EXPECT_TRUE(Util::IsLanguageCode(code)) << code;
    for (const char* code : {"", "en'", "e n", "en]", "ja/..", "\"en\""}) {
        EXPECT_FALSE(Util::IsLanguageCode(code)) << code;
    }
    // The explicit length keeps the zero byte in the view. Built from a plain C string, it would
    // end after two characters and read as the valid "en".
    EXPECT_FALSE(Util::IsLanguageCode(std::string_view("en\0", 3)));
}
