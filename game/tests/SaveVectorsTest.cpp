// The stored form of the progress record against the reference vectors: each
// case's values must encode to exactly its stored text, and the text must
// decode to exactly its values.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"

namespace {

using Quenmark::Murkhold::UserProfile;
using Quenmark::Murkhold::UserStatus;

// A vector file's one line, without its newline.
std::string ReadLine(const std::string& name) {
    std::ifstream in(std::string(MURKHOLD_VECTORS_DIR) + "/user_status/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

struct Case {
    std::string name, json, b64;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const char* name : {"new", "midgame", "extremes"}) {
        cases.push_back({name, ReadLine(std::string(name) + ".json"), ReadLine(std::string(name) + ".b64")});
        EXPECT_FALSE(cases.back().json.empty() || cases.back().b64.empty()) << "missing vector " << name;
    }
    return cases;
}

TEST(SaveVectors, WriterProducesTheStoredTextOfEveryCase) {
    for (const Case& c : Cases()) {
        UserStatus s;
        std::string error;
        ASSERT_TRUE(UserStatus::FromJson(c.json, s, &error)) << c.name << ": " << error;
        EXPECT_EQ(UserProfile::EncodeUserStatus(s), c.b64) << c.name;
    }
}

TEST(SaveVectors, ReaderDecodesEveryCaseToItsValues) {
    for (const Case& c : Cases()) {
        UserStatus s;
        std::string error;
        ASSERT_TRUE(UserProfile::TryDecodeUserStatus(c.b64, s, &error)) << c.name << ": " << error;
        EXPECT_EQ(s.ToJson(), c.json) << c.name;
    }
}

TEST(SaveVectors, NewRecordIsTheNewCaseAndTheLayoutIsFixed) {
    EXPECT_EQ(UserStatus().ToJson(), ReadLine("new.json"));
    const auto& cls = UserStatus::SerialClass();
    EXPECT_EQ(cls.Members().size(), static_cast<std::size_t>(UserStatus::FIELD_COUNT));
    EXPECT_EQ(cls.StreamSize(), 2130u);
    EXPECT_EQ(cls.Prefix().size(), 1660u);
}

// A stream whose library record carries another name differs from the game's
// own prefix, so it goes through the general reader; both readers must agree.
TEST(SaveVectors, GeneralReaderAgreesOnEveryCase) {
    constexpr std::size_t kLibraryRecord = 0x11, kClassRecord = 0x56;
    for (const Case& c : Cases()) {
        std::vector<std::uint8_t> own;
        ASSERT_TRUE(engine::Base64::Decode(c.b64, own));
        for (const std::string library :
             {"Murkhold", "Murkhold, Version=2.3.0.0, Culture=neutral, PublicKeyToken=null"}) {
            std::vector<std::uint8_t> other(own.begin(), own.begin() + kLibraryRecord);
            other.insert(other.end(), {12, 2, 0, 0, 0, static_cast<std::uint8_t>(library.size())});
            other.insert(other.end(), library.begin(), library.end());
            other.insert(other.end(), own.begin() + kClassRecord, own.end());
            UserStatus s;
            std::string error;
            ASSERT_TRUE(UserProfile::TryDecodeUserStatus(engine::Base64::Encode(other), s, &error))
                << c.name << " / " << library << ": " << error;
            EXPECT_EQ(s.ToJson(), c.json) << c.name << " / " << library;
        }
    }
}

}  // namespace
