#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks). The
// decoder is strict, because the texts it reads come from outside: a length
// that is not a multiple of four, a character outside the alphabet (white
// space included), padding anywhere but at the end, and non-zero bits under
// the padding are all errors.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
public:
    // Length of the text that `byte_count` bytes encode to.
    static constexpr std::size_t EncodedLength(std::size_t byte_count) { return (byte_count + 2) / 3 * 4; }

    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Replaces the content of `out` (its capacity is kept).
    static void Encode(std::span<const std::uint8_t> bytes, std::string& out);
    // Appends the text of `bytes` to `out`.
    static void EncodeAppend(std::span<const std::uint8_t> bytes, std::string& out);

    // Replaces the content of `out` with the decoded bytes (its capacity is
    // kept). On failure returns false, leaves `out` empty and, when `error` is
    // given, says what is wrong and where.
    static bool Decode(std::string_view text, std::vector<std::uint8_t>& out, std::string* error = nullptr);
    // Appends the decoded bytes to `out`: the tail of a longer text whose
    // first `text_offset` characters (a multiple of four) are already known
    // to be good. Offsets in the error count from the start of that longer
    // text. On failure `out` is left empty.
    static bool DecodeAppend(std::string_view text, std::vector<std::uint8_t>& out, std::string* error,
                             std::size_t text_offset);
};

}  // namespace engine
