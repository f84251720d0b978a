#pragma once
// The binary object stream format ([MS-NRBF]) for one object of a plain class
// whose members are 32-bit integers, booleans and fixed-length arrays of
// either. A class is described once by its reflected members (name, kind,
// place in the object), in declaration order; the description then writes an
// object as a stream and reads a stream back into an object.
//
// Writing produces the layout every conforming writer gives such a class:
// the serialization header, one library record, one class record with its
// member names and types, the member values (arrays as references), one array
// record per array member in member order, and the end record. Everything up
// to the member values depends only on the class, so it is built once.
//
// Reading takes outside data. Every length, count and id is checked before it
// is used, nothing is allocated beyond a bound set by the stream's own size,
// and a malformed stream is an error with a message. Within a well-formed
// stream the reader is lenient, so that a stream from another build of the
// class loses nothing:
//  - the library may carry any name;
//  - members may come in any order and are matched by name;
//  - members the class does not know are skipped (any primitive type, strings,
//    primitive arrays, null values);
//  - members absent from the stream keep the values the object already holds;
//  - an array longer than the member fills the member and drops the rest, a
//    shorter one fills the front and leaves the tail as it was; a null array
//    leaves the member as it was;
//  - a boolean byte other than 0 reads as true;
//  - bytes after the end record are ignored.
// A member the class knows whose stream type differs from its own is an error,
// not a conversion.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

enum class NrbfKind : std::uint8_t { Int32, Boolean, Int32Array, BooleanArray };

namespace nrbf_detail {
template <class M>
struct KindOf;
template <>
struct KindOf<std::int32_t> {
    static constexpr NrbfKind kind = NrbfKind::Int32;
    static constexpr std::int32_t length = 1;
};
template <>
struct KindOf<bool> {
    static constexpr NrbfKind kind = NrbfKind::Boolean;
    static constexpr std::int32_t length = 1;
};
template <std::size_t N>
struct KindOf<std::array<std::int32_t, N>> {
    static constexpr NrbfKind kind = NrbfKind::Int32Array;
    static constexpr std::int32_t length = static_cast<std::int32_t>(N);
};
template <std::size_t N>
struct KindOf<std::array<bool, N>> {
    static constexpr NrbfKind kind = NrbfKind::BooleanArray;
    static constexpr std::int32_t length = static_cast<std::int32_t>(N);
};
}  // namespace nrbf_detail

// One member as the stream sees it, and where its storage lies in the object.
struct NrbfMember {
    std::string name;
    NrbfKind kind = NrbfKind::Int32;
    std::size_t offset = 0;   // byte offset of the storage in the object
    std::int32_t length = 1;  // element count; 1 for a scalar

    bool IsArray() const { return kind == NrbfKind::Int32Array || kind == NrbfKind::BooleanArray; }
    bool IsBoolean() const { return kind == NrbfKind::Boolean || kind == NrbfKind::BooleanArray; }

    // A member of C++ type M (std::int32_t, bool, or a std::array of either)
    // at `offset`, as given by offsetof on a standard-layout class.
    template <class M>
    static NrbfMember Of(std::string name, std::size_t offset) {
        return {std::move(name), nrbf_detail::KindOf<M>::kind, offset, nrbf_detail::KindOf<M>::length};
    }
};

class NrbfClass {
public:
    // Upper bounds the reader puts on counts taken from a stream.
    static constexpr std::int32_t kMaxArrayLength = 1 << 20;
    static constexpr std::int32_t kMaxMemberCount = 1 << 16;

    // `class_name` is the full type name ("Quenmark.Murkhold.UserStatus"),
    // `library_name` the library written into every stream. Members are in
    // declaration order; their storage must lie inside a T.
    template <class T>
    static NrbfClass For(std::string class_name, std::string library_name, std::vector<NrbfMember> members) {
        static_assert(
            std::is_standard_layout_v<T> && std::is_trivially_copyable_v<T>,
            "members are found by offset: the class must be standard-layout and trivially copyable");
        return NrbfClass(typeid(T), sizeof(T), std::move(class_name), std::move(library_name),
                         std::move(members));
    }

    NrbfClass(NrbfClass&&) = default;
    NrbfClass& operator=(NrbfClass&&) = default;

    const std::string& ClassName() const { return class_name_; }
    const std::string& LibraryName() const { return library_name_; }
    const std::vector<NrbfMember>& Members() const { return members_; }
    // Index of the member with that name, or -1.
    int FindMember(std::string_view name) const;

    // The bytes every stream of this class starts with: header, library record
    // and class record up to the member values.
    std::span<const std::uint8_t> Prefix() const { return std::span(template_).first(prefix_size_); }
    // Size of every stream the writer produces.
    std::size_t StreamSize() const { return stream_size_; }

    // Replaces the content of `out` with the stream of `object` (the buffer's
    // capacity is kept, so a reused buffer allocates nothing).
    template <class T>
    void Write(const T& object, std::vector<std::uint8_t>& out) const {
        CheckType(typeid(T));
        WriteObject(&object, out);
    }

    // Reads `stream` into `object`, which should hold the class's initial
    // values: members the stream lacks are left as they are. On failure
    // returns false, says why in `error`, and leaves `object` partly written.
    template <class T>
    bool Read(std::span<const std::uint8_t> stream, T& object, std::string* error = nullptr) const {
        CheckType(typeid(T));
        return ReadObject(stream, &object, error);
    }

    // The stream as standard Base64 text, the way it is stored. The text of
    // the constant start is built once, so only the rest is encoded and
    // decoded; the results and errors are those of Base64 over Write and
    // Read. `scratch` holds the stream in between (reuse it to allocate
    // nothing); `text` is replaced.
    template <class T>
    void WriteText(const T& object, std::string& text, std::vector<std::uint8_t>& scratch) const {
        CheckType(typeid(T));
        WriteObjectText(&object, text, scratch);
    }
    template <class T>
    bool ReadText(std::string_view text, T& object, std::vector<std::uint8_t>& scratch,
                  std::string* error = nullptr) const {
        CheckType(typeid(T));
        return ReadObjectText(text, &object, scratch, error);
    }

private:
    NrbfClass(const std::type_info& type, std::size_t object_size, std::string class_name,
              std::string library_name, std::vector<NrbfMember> members);
    void CheckType(const std::type_info& type) const;
    void WriteObject(const void* object, std::vector<std::uint8_t>& out) const;
    bool ReadObject(std::span<const std::uint8_t> stream, void* object, std::string* error) const;
    void WriteObjectText(const void* object, std::string& text, std::vector<std::uint8_t>& scratch) const;
    bool ReadObjectText(std::string_view text, void* object, std::vector<std::uint8_t>& scratch,
                        std::string* error) const;
    // The stream exactly as this class's writer lays it out.
    bool ReadOwnLayout(std::span<const std::uint8_t> stream, void* object) const;
    bool ReadAnyLayout(std::span<const std::uint8_t> stream, void* object, std::string* error) const;

    const std::type_info* type_;
    std::string class_name_;
    std::string library_name_;
    std::vector<NrbfMember> members_;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> index_;  // member name -> index
    // The writer's layout, worked out once: a whole stream with every value
    // zero, and where each value goes in it.
    struct ScalarSlot {
        std::uint32_t stream;  // offset in the stream
        std::uint32_t object;  // offset in the object
    };
    struct ArraySlot {
        std::uint32_t reference;  // the member's reference among the values
        std::uint32_t record;     // the array record's header
        std::uint32_t data;       // its first element
        std::uint32_t object;
        std::int32_t length;
        bool boolean;
    };
    std::vector<std::uint8_t> template_;
    std::size_t prefix_size_ = 0;
    std::vector<ScalarSlot> int_slots_;
    std::vector<ScalarSlot> bool_slots_;
    std::vector<ArraySlot> array_slots_;
    std::size_t prefix_text_bytes_ = 0;  // the whole 3-byte groups of the prefix
    std::string prefix_text_;            // their Base64 text
    std::size_t stream_size_ = 0;
};

}  // namespace engine
