/*
 * Checks that Base64 encoding and strict decoding are exact inverses and that malformed text is
 * refused with a message saying what is wrong. Known pairs fix the output format first; then a
 * byte string growing by one at a time goes through both directions and through EncodedLength. The
 * last test feeds bad texts to Decode. Output vectors start out filled, so success must replace
 * the old content and failure must empty it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Base64.h"

namespace {

using engine::Base64;

std::vector<std::uint8_t> BytesOf(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(Base64, EncodesAndDecodesTheStandardExamples) {
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(BytesOf(c.bytes)), c.text) << c.bytes;
        std::vector<std::uint8_t> out{9, 9};
        std::string error;
        ASSERT_TRUE(Base64::Decode(c.text, out, &error)) << c.text << ": " << error;
        EXPECT_EQ(out, BytesOf(c.bytes)) << c.text;
    }
}

TEST(Base64, RoundTripsEveryByteAtEveryLength) {
    std::vector<std::uint8_t> bytes;
    std::uint32_t seed = 12345;
    std::string text;
    std::vector<std::uint8_t> back;
    // At the top of each pass bytes holds exactly length bytes, so every remainder modulo 3, and
    // with it every padding form, comes up.
    for (int length = 0; length <= 300; ++length) {
        Base64::Encode(bytes, text);
        ASSERT_EQ(text.size(), Base64::EncodedLength(bytes.size()));
        ASSERT_TRUE(Base64::Decode(text, back)) << length;
        ASSERT_EQ(back, bytes) << length;
        seed = seed * 1103515245u + 12345u;
        // The first 256 bytes appended are 0 to 255 in order; after that the top byte of the
        // wrapping 32-bit seed is used.
        bytes.push_back(static_cast<std::uint8_t>(length < 256 ? length : seed >> 24));
    }
    // The alphabet's two extra characters.
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xfb, 0xff}), "+/8=");
}

TEST(Base64, RejectsAnythingButStrictBase64) {
    // The text is a std::string so that the NUL case, built with an explicit length of 4, keeps
    // its last character.
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"length not a multiple of four", "Zg=", "not a multiple of 4"},
        {"single character", "Z", "not a multiple of 4"},
        {"trailing newline", "Zm9v\n", "not a multiple of 4"},
        {"line break inside", "Zm9v\nZm9", "byte 0x0a at offset 4"},
        {"space inside", "Zm 9", "byte 0x20 at offset 2"},
        {"url-safe alphabet", "Zm9-", "'-' at offset 3"},
        {"url-safe underscore", "_m9v", "'_' at offset 0"},
        {"non-ASCII byte", "Zm9\xc3", "byte 0xc3 at offset 3"},
        {"NUL byte", std::string("Zm\0v", 4), "byte 0x00 at offset 2"},
        {"padding in an inner group", "Zg==Zm9v", "'=' at offset 2 before the end"},
        {"padding then data in the last group", "Zm=v", "'=' at offset 2 before the end"},
        {"three padding characters", "Z===", "more than two '='"},
        {"only padding", "====", "more than two '='"},
        {"padding in first position of last group", "Zm9v=Zg=", "'=' at offset 4"},
        {"bits under two padding characters", "Zh==", "bits set under the padding"},
        {"bits under one padding character", "Zm9=", "bits set under the padding"},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> out{1, 2, 3};
        std::string error;
        EXPECT_FALSE(Base64::Decode(c.text, out, &error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(out.empty()) << c.name;
    }
}

}  // namespace
