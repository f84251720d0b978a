// The class description, the writer, and the reader's fast path for streams
// laid out exactly as this writer lays them out (every stream the game itself
// wrote). Anything else goes to the general reader in NrbfReader.cpp.
//
// The writer's layout depends only on the class, so it is worked out once as
// a template stream (header, library, class record, member references, array
// headers and end record in place, every value zero) plus the places of the
// values. Writing copies the template and drops the values in; the fast read
// checks the template's fixed bytes and picks the values out. Both loops run
// per kind of value, without a branch per member.
#include "engine/Nrbf.h"

#include <cstdio>
#include <cstdlib>

#include "NrbfFormat.h"
#include "engine/Base64.h"

namespace engine {
namespace {

using namespace nrbf;

// Ids the writer hands out: the root object 1, the library 2, then the array
// members in member order.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kFirstArrayId = 3;

[[noreturn]] void Misuse(const std::string& class_name, const char* what) {
    std::fprintf(stderr, "NrbfClass %s: %s\n", class_name.c_str(), what);
    std::abort();
}

void PutByte(std::vector<std::uint8_t>& out, std::uint8_t b) {
    out.push_back(b);
}

void PutInt32(std::vector<std::uint8_t>& out, std::int32_t v) {
    std::uint8_t b[4];
    StoreInt32(b, v);
    out.insert(out.end(), b, b + 4);
}

// A string: its UTF-8 length as a 7-bit variable-length integer, then the bytes.
void PutString(std::vector<std::uint8_t>& out, std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    while (n >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(n | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), s.begin(), s.end());
}

constexpr std::size_t kReferenceSize = 5;     // record type + id
constexpr std::size_t kArrayHeaderSize = 10;  // record type + id + length + element type

}  // namespace

NrbfClass::NrbfClass(const std::type_info& type, std::size_t object_size, std::string class_name,
                     std::string library_name, std::vector<NrbfMember> members)
    : type_(&type),
      class_name_(std::move(class_name)),
      library_name_(std::move(library_name)),
      members_(std::move(members)) {
    if (members_.size() > static_cast<std::size_t>(kMaxMemberCount)) Misuse(class_name_, "too many members");
    for (std::size_t i = 0; i < members_.size(); ++i) {
        const NrbfMember& m = members_[i];
        const std::size_t element = m.IsBoolean() ? 1 : 4;
        if (m.name.empty()) Misuse(class_name_, "a member has no name");
        if (m.length < 1 || m.length > kMaxArrayLength || (!m.IsArray() && m.length != 1)) {
            Misuse(class_name_, "a member has an impossible length");
        }
        if (m.offset + element * static_cast<std::size_t>(m.length) > object_size) {
            Misuse(class_name_, "a member lies outside the object");
        }
        if (!index_.emplace(m.name, static_cast<int>(i)).second)
            Misuse(class_name_, "two members share a name");
    }

    std::vector<std::uint8_t>& t = template_;
    PutByte(t, kSerializedStreamHeader);
    PutInt32(t, kRootId);
    PutInt32(t, -1);  // header id
    PutInt32(t, 1);   // major version
    PutInt32(t, 0);   // minor version
    PutByte(t, kBinaryLibrary);
    PutInt32(t, kLibraryId);
    PutString(t, library_name_);
    PutByte(t, kClassWithMembersAndTypes);
    PutInt32(t, kRootId);
    PutString(t, class_name_);
    PutInt32(t, static_cast<std::int32_t>(members_.size()));
    for (const NrbfMember& m : members_) PutString(t, m.name);
    for (const NrbfMember& m : members_) PutByte(t, m.IsArray() ? kPrimitiveArray : kPrimitive);
    for (const NrbfMember& m : members_) PutByte(t, m.IsBoolean() ? kBoolean : kInt32);
    PutInt32(t, kLibraryId);
    prefix_size_ = t.size();

    // Member values: primitives in place, arrays as references.
    std::int32_t next_id = kFirstArrayId;
    for (const NrbfMember& m : members_) {
        const auto at = static_cast<std::uint32_t>(t.size());
        const auto object = static_cast<std::uint32_t>(m.offset);
        switch (m.kind) {
            case NrbfKind::Int32:
                int_slots_.push_back({at, object});
                PutInt32(t, 0);
                break;
            case NrbfKind::Boolean:
                bool_slots_.push_back({at, object});
                PutByte(t, 0);
                break;
            default:
                array_slots_.push_back({at, 0, 0, object, m.length, m.IsBoolean()});
                PutByte(t, kMemberReference);
                PutInt32(t, next_id++);
                break;
        }
    }
    // One array record per array member, in member order.
    next_id = kFirstArrayId;
    for (ArraySlot& a : array_slots_) {
        a.record = static_cast<std::uint32_t>(t.size());
        PutByte(t, kArraySinglePrimitive);
        PutInt32(t, next_id++);
        PutInt32(t, a.length);
        PutByte(t, a.boolean ? kBoolean : kInt32);
        a.data = static_cast<std::uint32_t>(t.size());
        t.resize(t.size() + static_cast<std::size_t>(a.length) * (a.boolean ? 1 : 4), 0);
    }
    PutByte(t, kMessageEnd);
    stream_size_ = t.size();

    prefix_text_bytes_ = prefix_size_ / 3 * 3;
    prefix_text_ = Base64::Encode(std::span(template_).first(prefix_text_bytes_));
}

int NrbfClass::FindMember(std::string_view name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? -1 : it->second;
}

void NrbfClass::CheckType(const std::type_info& type) const {
    if (type != *type_) Misuse(class_name_, "used with an object of another C++ type");
}

void NrbfClass::WriteObject(const void* object, std::vector<std::uint8_t>& out) const {
    const auto* base = static_cast<const std::uint8_t*>(object);
    out.resize(stream_size_);
    std::uint8_t* p = out.data();
    std::memcpy(p, template_.data(), stream_size_);
    for (const ScalarSlot& s : int_slots_) {
        std::int32_t v;
        std::memcpy(&v, base + s.object, 4);
        StoreInt32(p + s.stream, v);
    }
    // A bool's storage is 0 or 1, exactly the stream's byte.
    for (const ScalarSlot& s : bool_slots_) p[s.stream] = base[s.object];
    for (const ArraySlot& a : array_slots_) {
        const std::uint8_t* src = base + a.object;
        if (a.boolean || std::endian::native == std::endian::little) {
            std::memcpy(p + a.data, src, static_cast<std::size_t>(a.length) * (a.boolean ? 1 : 4));
        } else {
            for (std::int32_t i = 0; i < a.length; ++i) {
                std::int32_t v;
                std::memcpy(&v, src + 4 * i, 4);
                StoreInt32(p + a.data + 4 * i, v);
            }
        }
    }
}

void NrbfClass::WriteObjectText(const void* object, std::string& text,
                                std::vector<std::uint8_t>& scratch) const {
    WriteObject(object, scratch);
    text.reserve(Base64::EncodedLength(stream_size_));
    text.assign(prefix_text_);
    Base64::EncodeAppend(std::span(scratch).subspan(prefix_text_bytes_), text);
}

bool NrbfClass::ReadObjectText(std::string_view text, void* object, std::vector<std::uint8_t>& scratch,
                               std::string* error) const {
    // A text that starts with the prefix's text starts with the prefix's
    // bytes, and those characters are good Base64: only the rest needs
    // decoding, and it begins on a group boundary.
    const std::size_t known = prefix_text_.size();
    if (text.size() >= known && std::memcmp(text.data(), prefix_text_.data(), known) == 0) {
        scratch.assign(template_.begin(),
                       template_.begin() + static_cast<std::ptrdiff_t>(prefix_text_bytes_));
        if (!Base64::DecodeAppend(text.substr(known), scratch, error, known)) return false;
    } else if (!Base64::Decode(text, scratch, error)) {
        return false;
    }
    return ReadObject(scratch, object, error);
}

bool NrbfClass::ReadObject(std::span<const std::uint8_t> stream, void* object, std::string* error) const {
    if (ReadOwnLayout(stream, object)) return true;
    return ReadAnyLayout(stream, object, error);
}

bool NrbfClass::ReadOwnLayout(std::span<const std::uint8_t> stream, void* object) const {
    // Check every fixed byte first, so that a stream that only looks like
    // ours leaves the object untouched for the general reader.
    const std::uint8_t* const p = stream.data();
    if (stream.size() < stream_size_ || std::memcmp(p, template_.data(), prefix_size_) != 0 ||
        p[stream_size_ - 1] != kMessageEnd) {
        return false;
    }
    for (const ArraySlot& a : array_slots_) {
        if (std::memcmp(p + a.reference, template_.data() + a.reference, kReferenceSize) != 0 ||
            std::memcmp(p + a.record, template_.data() + a.record, kArrayHeaderSize) != 0) {
            return false;
        }
    }

    auto* base = static_cast<std::uint8_t*>(object);
    for (const ScalarSlot& s : int_slots_) {
        const std::int32_t v = LoadInt32(p + s.stream);
        std::memcpy(base + s.object, &v, 4);
    }
    // Any byte but 0 reads as true; a bool's storage may only hold 0 or 1.
    for (const ScalarSlot& s : bool_slots_) base[s.object] = p[s.stream] != 0;
    for (const ArraySlot& a : array_slots_) {
        const std::uint8_t* src = p + a.data;
        std::uint8_t* dst = base + a.object;
        if (a.boolean) {
            for (std::int32_t i = 0; i < a.length; ++i) dst[i] = src[i] != 0;
        } else if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(dst, src, static_cast<std::size_t>(a.length) * 4);
        } else {
            for (std::int32_t i = 0; i < a.length; ++i) {
                const std::int32_t v = LoadInt32(src + 4 * i);
                std::memcpy(dst + 4 * i, &v, 4);
            }
        }
    }
    return true;
}

}  // namespace engine
