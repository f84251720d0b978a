// Base64 with lookup tables: the encoder turns 12 bits into two characters
// at a time, the decoder maps each character position to its shifted bits and
// flags a character outside the alphabet with a bit no valid one has, so the
// whole text is checked with one test at the end.
#include "engine/Base64.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Two alphabet characters for every 12-bit value, in memory order.
struct PairTable {
    char chars[4096][2];
};
constexpr PairTable MakePairTable() {
    PairTable t{};
    for (int v = 0; v < 4096; ++v) {
        t.chars[v][0] = kAlphabet[v >> 6];
        t.chars[v][1] = kAlphabet[v & 63];
    }
    return t;
}
constexpr PairTable kPairs = MakePairTable();

constexpr std::uint32_t kInvalid = 0x80000000u;

// The 6 bits of a character, shifted to their place in a 24-bit group for
// character position `pos` (0 to 3); kInvalid for a character outside the
// alphabet, "=" included.
constexpr std::array<std::uint32_t, 256> MakeDecodeTable(int pos) {
    std::array<std::uint32_t, 256> t{};
    for (auto& v : t) v = kInvalid;
    for (std::uint32_t i = 0; i < 64; ++i) {
        t[static_cast<unsigned char>(kAlphabet[i])] = i << (6 * (3 - pos));
    }
    return t;
}
constexpr auto kDec0 = MakeDecodeTable(0);
constexpr auto kDec1 = MakeDecodeTable(1);
constexpr auto kDec2 = MakeDecodeTable(2);
constexpr auto kDec3 = MakeDecodeTable(3);

std::uint32_t GroupBits(const unsigned char* q) {
    return kDec0[q[0]] | kDec1[q[1]] | kDec2[q[2]] | kDec3[q[3]];
}

std::uint32_t ToBigEndian(std::uint32_t v) {
    if constexpr (std::endian::native == std::endian::big) {
        return v;
    } else {
        return (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24);
    }
}

bool Fail(std::string* error, std::vector<std::uint8_t>& out, std::string message) {
    out.clear();
    if (error) *error = std::move(message);
    return false;
}

std::string DescribeChar(unsigned char c) {
    char buf[48];
    if (c >= 0x21 && c < 0x7f) {
        std::snprintf(buf, sizeof buf, "'%c'", c);
    } else {
        std::snprintf(buf, sizeof buf, "byte 0x%02x", c);
    }
    return buf;
}

// Names the first character of a group of four that is not in the alphabet.
std::string BadCharMessage(std::string_view text, std::size_t group_start, std::size_t text_offset) {
    for (std::size_t i = group_start; i < group_start + 4; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (kDec0[c] == kInvalid) {
            const std::string at = std::to_string(text_offset + i);
            if (c == '=') return "Base64 padding '=' at offset " + at + " before the end of the text";
            return "invalid Base64 character " + DescribeChar(c) + " at offset " + at;
        }
    }
    return "invalid Base64 text";  // not reached: the caller saw an invalid character
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    Encode(bytes, out);
    return out;
}

void Base64::Encode(std::span<const std::uint8_t> bytes, std::string& out) {
    out.clear();
    EncodeAppend(bytes, out);
}

void Base64::EncodeAppend(std::span<const std::uint8_t> bytes, std::string& out) {
    const std::size_t start = out.size();
    out.resize(start + EncodedLength(bytes.size()));
    const std::uint8_t* in = bytes.data();
    char* o = out.data() + start;
    std::size_t n = bytes.size();
    for (; n >= 3; n -= 3, in += 3, o += 4) {
        const std::uint32_t v = (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
        // Two 2-byte copies the compiler turns into plain 16-bit moves.
        std::memcpy(o, kPairs.chars[v >> 12], 2);
        std::memcpy(o + 2, kPairs.chars[v & 0xfff], 2);
    }
    if (n == 1) {
        o[0] = kAlphabet[in[0] >> 2];
        o[1] = kAlphabet[(in[0] & 3) << 4];
        o[2] = '=';
        o[3] = '=';
    } else if (n == 2) {
        o[0] = kAlphabet[in[0] >> 2];
        o[1] = kAlphabet[((in[0] & 3) << 4) | (in[1] >> 4)];
        o[2] = kAlphabet[(in[1] & 15) << 2];
        o[3] = '=';
    }
}

bool Base64::Decode(std::string_view text, std::vector<std::uint8_t>& out, std::string* error) {
    out.clear();
    return DecodeAppend(text, out, error, 0);
}

bool Base64::DecodeAppend(std::string_view text, std::vector<std::uint8_t>& out, std::string* error,
                          std::size_t text_offset) {
    if (text.size() % 4 != 0) {
        return Fail(
            error, out,
            "Base64 text length " + std::to_string(text_offset + text.size()) + " is not a multiple of 4");
    }
    if (text.empty()) return true;
    const std::size_t groups = text.size() / 4;
    std::size_t padding = 0;
    if (text.back() == '=') padding = (text[text.size() - 2] == '=') ? 2 : 1;
    if (padding == 2 && text[text.size() - 3] == '=') {
        return Fail(error, out, "Base64 text ends in more than two '=' characters");
    }
    const std::size_t start = out.size();
    out.resize(start + groups * 3 - padding);

    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    std::uint8_t* o = out.data() + start;
    const std::size_t size = out.size() - start;
    const std::size_t full = padding ? groups - 1 : groups;
    // Groups whose output can take a 4-byte store (the fourth byte is
    // overwritten by the next group).
    const std::size_t wide = size >= 4 ? std::min(full, (size - 4) / 3 + 1) : 0;
    // Validity is checked once for the whole text: an invalid character sets
    // kInvalid in `seen`, and only then is the text searched for it.
    std::uint32_t seen = 0;
    std::size_t g = 0;
    for (; g < wide; ++g, in += 4, o += 3) {
        const std::uint32_t v = GroupBits(in);
        seen |= v;
        const std::uint32_t word = ToBigEndian(v << 8);
        std::memcpy(o, &word, 4);
    }
    for (; g < full; ++g, in += 4, o += 3) {
        const std::uint32_t v = GroupBits(in);
        seen |= v;
        o[0] = static_cast<std::uint8_t>(v >> 16);
        o[1] = static_cast<std::uint8_t>(v >> 8);
        o[2] = static_cast<std::uint8_t>(v);
    }
    if (seen & kInvalid) {
        for (std::size_t at = 0;; at += 4) {
            if (GroupBits(reinterpret_cast<const unsigned char*>(text.data()) + at) & kInvalid) {
                return Fail(error, out, BadCharMessage(text, at, text_offset));
            }
        }
    }
    if (padding) {
        const std::size_t at = (groups - 1) * 4;
        std::uint32_t v = kDec0[in[0]] | kDec1[in[1]];
        if (padding == 1) v |= kDec2[in[2]];
        if (v & kInvalid) return Fail(error, out, BadCharMessage(text, at, text_offset));
        // Bits under the padding must be zero, so that every byte sequence
        // has exactly one text.
        const std::uint32_t spare = padding == 2 ? (v & 0xffff) : (v & 0xff);
        if (spare != 0) {
            return Fail(error, out,
                        "Base64 character at offset " + std::to_string(text_offset + at + 3 - padding) +
                            " has bits set under the padding");
        }
        o[0] = static_cast<std::uint8_t>(v >> 16);
        if (padding == 1) o[1] = static_cast<std::uint8_t>(v >> 8);
    }
    return true;
}

}  // namespace engine
