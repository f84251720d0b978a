// The general reader: any well-formed stream of the class's records in any
// arrangement, including streams from other builds of the class (another
// library name, members reordered, added or dropped). It reads in one pass,
// noting array records and the member references that point at them, and
// copies the arrays into the object once the end record is reached and every
// reference is known to resolve.
#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "NrbfFormat.h"
#include "engine/Nrbf.h"

namespace engine {
namespace {

using namespace nrbf;

// Names a record type for error messages. A null result marks a code outside the format, which Run
// reports as unknown instead of unsupported.
const char* RecordName(std::uint8_t type) {
    switch (type) {
        case kSerializedStreamHeader:
            return "serialization header";
        case kClassWithId:
            return "class with id";
        case kSystemClassWithMembers:
            return "system class with members";
        case kClassWithMembers:
            return "class with members";
        case kSystemClassWithMembersAndTypes:
            return "system class with members and types";
        case kClassWithMembersAndTypes:
            return "class with members and types";
        case kBinaryObjectString:
            return "string object";
        case kBinaryArray:
            return "array";
        case kMemberPrimitiveTyped:
            return "typed primitive";
        case kMemberReference:
            return "member reference";
        case kObjectNull:
            return "null";
        case kMessageEnd:
            return "end";
        case kBinaryLibrary:
            return "library";
        case kObjectNullMultiple256:
            return "null run";
        case kObjectNullMultiple:
            return "long null run";
        case kArraySinglePrimitive:
            return "primitive array";
        case kArraySingleObject:
            return "object array";
        case kArraySingleString:
            return "string array";
        case kMethodCall:
            return "method call";
        case kMethodReturn:
            return "method return";
        default:
            return nullptr;
    }
}

// Also serves as the test for a valid primitive type: ValidPrimitive refuses each code that gets
// null here, so a new case makes the reader accept that type and needs a matching size in
// PrimitiveSize.
const char* PrimitiveName(std::uint8_t type) {
    switch (type) {
        case kBoolean:
            return "Boolean";
        case kByte:
            return "Byte";
        case kChar:
            return "Char";
        case kDecimal:
            return "Decimal";
        case kDouble:
            return "Double";
        case kInt16:
            return "Int16";
        case kInt32:
            return "Int32";
        case kInt64:
            return "Int64";
        case kSByte:
            return "SByte";
        case kSingle:
            return "Single";
        case kTimeSpan:
            return "TimeSpan";
        case kDateTime:
            return "DateTime";
        case kUInt16:
            return "UInt16";
        case kUInt32:
            return "UInt32";
        case kUInt64:
            return "UInt64";
        default:
            return nullptr;  // not a type a value can have
    }
}

// Bytes of a fixed-size primitive; 0 for the variable-size ones (Char, Decimal).
std::size_t PrimitiveSize(std::uint8_t type) {
    switch (type) {
        case kBoolean:
        case kByte:
        case kSByte:
            return 1;
        case kInt16:
        case kUInt16:
            return 2;
        case kInt32:
        case kUInt32:
        case kSingle:
            return 4;
        case kDouble:
        case kInt64:
        case kUInt64:
        case kTimeSpan:
        case kDateTime:
            return 8;
        // Codes that are no value type also end up here, but ValidPrimitive has refused them
        // before a size is asked for.
        default:
            return 0;
    }
}

std::string KindName(NrbfKind kind) {
    switch (kind) {
        case NrbfKind::Int32:
            return "Int32";
        case NrbfKind::Boolean:
            return "Boolean";
        case NrbfKind::Int32Array:
            return "Int32 array";
        case NrbfKind::BooleanArray:
            return "Boolean array";
    }
    return "?";
}

// Describes a member's stored type for error messages. The primitive code counts only for the two
// primitive kinds; for the others it is still 0, which has no name.
std::string StreamTypeName(std::uint8_t binary_type, std::uint8_t primitive) {
    const char* prim = PrimitiveName(primitive);
    switch (binary_type) {
        case kPrimitive:
            return prim ? prim : "primitive";
        case kPrimitiveArray:
            return std::string(prim ? prim : "primitive") + " array";
        case kString:
            return "String";
        case kObject:
            return "Object";
        case kSystemClass:
            return "system class";
        case kClass:
            return "class";
        case kObjectArray:
            return "Object array";
        case kStringArray:
            return "String array";
        default:
            return "unknown";
    }
}

// Reads one stream into one object and is used for a single Run. Names are kept as views into the
// stream and arrays as offsets into it, so the stream's bytes must stay in place until Run
// returns.
class Reader {
public:
    Reader(const NrbfClass& cls, std::span<const std::uint8_t> stream, std::uint8_t* object,
           std::string* error)
        : cls_(cls), data_(stream.data()), size_(stream.size()), object_(object), error_(error) {}

    bool Run();

private:
    // One member as the stream's class record describes it. The order is the stream's, which may
    // differ from the class's, so `known` links the two.
    struct StreamMember {
        std::string_view name;
        std::uint8_t binary_type = 0;
        std::uint8_t primitive = 0;  // for Primitive and PrimitiveArray members
        // Stays -1 for a member the class does not have; its value is then read past but not
        // stored.
        int known = -1;              // index among the class's members
    };
    // What an object id stands for. Strings and the class itself are entered with the defaults,
    // which is enough to catch a repeated id and to let a reference to them resolve.
    struct Object {
        bool is_array = false;
        std::uint8_t primitive = 0;
        std::int32_t length = 0;
        std::size_t data = 0;  // offset of the first element
    };
    // A member's link to an object, kept until the end record because the object may be defined
    // later in the stream.
    struct Reference {
        std::int32_t id;
        std::string_view member;
        std::uint8_t declared_type;  // the member's binary type
        std::uint8_t primitive;      // element type for PrimitiveArray members
        int known;
    };

    // pos_ never passes size_, since each step forward is checked first, so the subtraction cannot
    // wrap.
    std::size_t Remaining() const { return size_ - pos_; }
    // Returns false so that a caller can report and leave in one statement.
    bool Fail(std::string message) {
        if (error_) *error_ = std::move(message);
        return false;
    }
    bool Truncated(const char* what) {
        return Fail("the stream ends at offset " + std::to_string(size_) + " inside " + what);
    }
    // Compares n with what is left instead of adding it to pos_, so a huge length from the stream
    // cannot overflow the sum.
    bool Need(std::size_t n, const char* what) { return n <= Remaining() || Truncated(what); }
    bool Byte(std::uint8_t& v, const char* what) {
        if (!Need(1, what)) return false;
        v = data_[pos_++];
        return true;
    }
    bool Int32(std::int32_t& v, const char* what) {
        if (!Need(4, what)) return false;
        v = LoadInt32(data_ + pos_);
        pos_ += 4;
        return true;
    }
    bool String(std::string_view& s, const char* what);
    bool Primitive(std::uint8_t type, int known, const char* what);
    // Has to run before Primitive or PrimitiveSize sees a type code from the stream, as they give
    // no error for a bad one.
    bool ValidPrimitive(std::uint8_t type, const std::string& where) {
        return PrimitiveName(type) != nullptr ||
               Fail(where + " has primitive type " + std::to_string(type) + ", which no value can have");
    }
    bool DefineObject(std::int32_t id, Object object);
    bool ClassRecord();
    bool ArrayRecord(std::int32_t& id);
    bool MemberValue(const StreamMember& m);
    bool Resolve();

    const NrbfClass& cls_;
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::uint8_t* object_;
    std::string* error_;

    std::int32_t root_id_ = 0;
    bool have_class_ = false;
    std::int32_t class_id_ = 0;
    // Class, string and array objects share this one id space; libraries have their own below, so
    // a library and an object may carry the same number.
    std::unordered_map<std::int32_t, Object> objects_;
    std::unordered_map<std::int32_t, std::string_view> libraries_;
    std::vector<Reference> references_;
};

bool Reader::String(std::string_view& s, const char* what) {
    // The length as a 7-bit variable-length integer: at most five bytes, and
    // the fifth may only carry the top four bits of a non-negative value.
    std::uint32_t length = 0;
    // Each byte adds seven bits, lowest first, and its high bit says that another follows. The
    // bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    for (int i = 0;; ++i) {
        std::uint8_t b;
        if (!Byte(b, what)) return false;
        if (i == 4) {
            // The limit also refuses a set high bit, so a sixth byte is never read. Five bytes
            // have been taken by now, hence pos_ - 5 for where the length began.
            if (b > 0x07)
                return Fail(std::string("the length of ") + what + " at offset " + std::to_string(pos_ - 5) +
                            " is not a valid 31-bit length");
            length |= std::uint32_t{b} << 28;
            break;
        }
        length |= std::uint32_t{b & 0x7fu} << (7 * i);
        if (!(b & 0x80)) break;
    }
    if (!Need(length, what)) return false;
    // The view is not a copy and has no terminating zero; it is valid only as long as the stream's
    // bytes are.
    s = std::string_view(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return true;
}

// A primitive value stored in place; written into the object when it belongs
// to a class member, skipped otherwise.
bool Reader::Primitive(std::uint8_t type, int known, const char* what) {
    // A Char is stored as one UTF-8 character, so its first byte tells how many more to skip: 0xE2
    // means two more, three in all. The value itself is not kept, as no member kind of the class
    // holds a Char.
    if (type == kChar) {
        std::uint8_t lead;
        if (!Byte(lead, what)) return false;
        // The gaps in the ranges are bytes that cannot start a character: 0x80 to 0xBF continue
        // one, 0xC0 and 0xC1 would be overlong forms, and those above 0xF4 lie past the end of
        // Unicode.
        std::size_t extra = lead < 0x80                    ? 0
                            : lead >= 0xc2 && lead <= 0xdf ? 1
                            : lead >= 0xe0 && lead <= 0xef ? 2
                            : lead >= 0xf0 && lead <= 0xf4 ? 3
                                                           : 4;
        if (extra == 4) {
            return Fail("a Char value at offset " + std::to_string(pos_ - 1) + " is not a UTF-8 character");
        }
        if (!Need(extra, what)) return false;
        pos_ += extra;
        return true;
    }
    // A Decimal is stored as text with a length in front, so reading it as a string moves past it.
    if (type == kDecimal) {
        std::string_view text;
        return String(text, what);
    }
    const std::size_t n = PrimitiveSize(type);
    if (!Need(n, what)) return false;
    // ClassRecord has already matched the stored type to the member's kind, so n is 4 for an Int32
    // and 1 for a Boolean here, and the write fits the member.
    if (known >= 0) {
        const NrbfMember& m = cls_.Members()[known];
        if (m.kind == NrbfKind::Int32) {
            const std::int32_t v = LoadInt32(data_ + pos_);
            std::memcpy(object_ + m.offset, &v, 4);
        } else {
            // Any byte but 0 becomes true, so that the object's bool holds only 0 or 1.
            const bool v = data_[pos_] != 0;
            std::memcpy(object_ + m.offset, &v, 1);
        }
    }
    pos_ += n;
    return true;
}

// The first definition of an id stays in the table; a second one ends the read, so a reference
// cannot be ambiguous.
bool Reader::DefineObject(std::int32_t id, Object object) {
    if (!objects_.emplace(id, object).second) {
        return Fail("object id " + std::to_string(id) + " is defined twice");
    }
    return true;
}

// Checks the header, then handles one record after another until the end record hands over to
// Resolve. Primitive members are written while their record is read and arrays only in Resolve, so
// the object may be partly filled when this returns false.
bool Reader::Run() {
    if (size_ == 0) return Fail("the stream is empty");
    std::uint8_t type = data_[pos_++];
    if (type != kSerializedStreamHeader) {
        return Fail("the stream starts with record type " + std::to_string(type) +
                    ", not a serialization header");
    }
    // The header is four integers after its type byte. The header id is read only to get past it,
    // while the root id is compared with the class record's id in Resolve.
    std::int32_t header_id, major, minor;
    if (!Int32(root_id_, "the serialization header") || !Int32(header_id, "the serialization header") ||
        !Int32(major, "the serialization header") || !Int32(minor, "the serialization header")) {
        return false;
    }
    if (major != 1 || minor != 0) {
        return Fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
    }

    for (;;) {
        if (Remaining() == 0) {
            return Fail("the stream ends at offset " + std::to_string(size_) + " before its end record");
        }
        // Keeps the offset of the type byte, so that messages point at the record's start and not
        // at where reading stopped.
        const std::size_t at = pos_;
        type = data_[pos_++];
        switch (type) {
            case kBinaryLibrary: {
                std::int32_t id;
                std::string_view name;
                if (!Int32(id, "a library record") || !String(name, "a library name")) return false;
                // The name is stored but not compared with the class's own library, which is what
                // lets a stream from another build through.
                if (!libraries_.emplace(id, name).second) {
                    return Fail("library id " + std::to_string(id) + " is defined twice");
                }
                break;
            }
            case kClassWithMembersAndTypes:
                if (have_class_) {
                    return Fail("a second class record at offset " + std::to_string(at) +
                                "; the stream may hold one object only");
                }
                if (!ClassRecord()) return false;
                break;
            case kArraySinglePrimitive: {
                // DefineObject has entered the array by the time ArrayRecord returns, so the id is
                // not needed here. Inside the class record MemberValue does use it.
                std::int32_t id;
                if (!ArrayRecord(id)) return false;
                break;
            }
            case kBinaryObjectString: {
                std::int32_t id;
                std::string_view text;
                if (!Int32(id, "a string record") || !String(text, "a string record")) return false;
                // The text is dropped; only the id matters, so that a member's reference to this
                // string resolves.
                if (!DefineObject(id, Object{})) return false;
                break;
            }
            case kMessageEnd:
                // Whatever follows the end record is not part of the stream.
                return Resolve();
            default: {
                const char* name = RecordName(type);
                // Tested before the name, because a second header has a name too and would
                // otherwise be reported as unsupported.
                if (type == kSerializedStreamHeader) {
                    return Fail("a second serialization header at offset " + std::to_string(at));
                }
                if (name) {
                    return Fail(std::string("unsupported record type ") + std::to_string(type) + " (" + name +
                                ") at offset " + std::to_string(at));
                }
                return Fail("unknown record type " + std::to_string(type) + " at offset " +
                            std::to_string(at));
            }
        }
    }
}

// Reads the description of the members, matches it to the class, then reads their values. All
// names come first, then all types, then the details of those types that have any, so the three
// loops cannot be merged.
bool Reader::ClassRecord() {
    std::string_view name;
    std::int32_t count;
    if (!Int32(class_id_, "the class record") || !String(name, "the class name") ||
        !Int32(count, "the class record's member count")) {
        return false;
    }
    // The sign has to be checked before the casts to size_t below, where a negative count would
    // turn into a huge one.
    if (count < 0 || count > NrbfClass::kMaxMemberCount) {
        return Fail("the class record has " + std::to_string(count) + " members");
    }
    // Every member takes at least three bytes (name length, type, value), so
    // a count the stream cannot hold is refused before anything is reserved.
    if (static_cast<std::size_t>(count) > Remaining() / 3) return Truncated("the class record's members");
    std::vector<StreamMember> members(static_cast<std::size_t>(count));
    for (StreamMember& m : members) {
        if (!String(m.name, "the class record's member names")) return false;
    }
    for (StreamMember& m : members) {
        if (!Byte(m.binary_type, "the class record's member types")) return false;
        if (m.binary_type > kPrimitiveArray) {
            return Fail("member " + std::string(m.name) + " has unknown member type " +
                        std::to_string(m.binary_type));
        }
    }
    // An Int32 followed by an Int32 array has the type bytes 0 and 7 above and the detail bytes 8
    // and 8 here. String, Object and the arrays of these have no details, so nothing is read for
    // them.
    for (StreamMember& m : members) {
        const char* what = "the class record's member type details";
        switch (m.binary_type) {
            case kPrimitive:
            case kPrimitiveArray:
                if (!Byte(m.primitive, what) ||
                    !ValidPrimitive(m.primitive, "member " + std::string(m.name))) {
                    return false;
                }
                break;
            // Type names of nested classes are read only to reach the next detail.
            case kSystemClass: {
                std::string_view type_name;
                if (!String(type_name, what)) return false;
                break;
            }
            case kClass: {
                std::string_view type_name;
                std::int32_t library;
                if (!String(type_name, what) || !Int32(library, what)) return false;
                break;
            }
            default:
                break;
        }
    }
    std::int32_t library;
    if (!Int32(library, "the class record's library id")) return false;
    // A library record has to come before the class record that uses it; one that follows is too
    // late.
    if (!libraries_.count(library)) {
        return Fail("the class record names library " + std::to_string(library) +
                    ", which the stream has not defined before it");
    }
    if (name != cls_.ClassName()) {
        return Fail("the stream holds class '" + std::string(name) + "', not '" + cls_.ClassName() + "'");
    }
    // Entered before the values are read, so that an array or string stored in place cannot take
    // the class's id.
    if (!DefineObject(class_id_, Object{})) return false;
    have_class_ = true;

    // Marks members of the class, by their index there, that the stream has already named. A class
    // member the stream does not name keeps the value the object had before.
    std::vector<bool> seen(cls_.Members().size(), false);
    for (StreamMember& m : members) {
        m.known = cls_.FindMember(m.name);
        // A member unknown to the class skips the checks below, so a stream from a build with more
        // members can still be read.
        if (m.known < 0) continue;
        if (seen[m.known])
            return Fail("member " + std::string(m.name) + " appears twice in the class record");
        seen[m.known] = true;
        const NrbfMember& own = cls_.Members()[m.known];
        const std::uint8_t want_binary = own.IsArray() ? kPrimitiveArray : kPrimitive;
        const std::uint8_t want_primitive = own.IsBoolean() ? kBoolean : kInt32;
        // There is no conversion between types: an Int64 stored under the name of an Int32 member
        // is an error. Primitive and Resolve rely on this match when they write into the object.
        if (m.binary_type != want_binary || m.primitive != want_primitive) {
            return Fail("member " + own.name + " is stored as " + StreamTypeName(m.binary_type, m.primitive) +
                        ", but the class holds " + KindName(own.kind));
        }
    }
    // A separate loop, so that all members have been checked before the first value is written
    // into the object.
    for (const StreamMember& m : members) {
        if (!MemberValue(m)) return false;
    }
    return true;
}

// Reads one value in the stream's member order. A primitive stands there bare, while any other
// member starts with a record type byte, which must suit the member's declared type.
bool Reader::MemberValue(const StreamMember& m) {
    const char* what = "the class record's member values";
    if (m.binary_type == kPrimitive) return Primitive(m.primitive, m.known, what);

    const std::size_t at = pos_;
    std::uint8_t type;
    if (!Byte(type, what)) return false;
    // Reads `type` by reference, so it may be called only once the byte above has been read.
    const auto refuse = [&] {
        const char* name = RecordName(type);
        return Fail("member " + std::string(m.name) + " (" + StreamTypeName(m.binary_type, m.primitive) +
                    ") has a value record of type " + std::to_string(type) +
                    (name ? std::string(" (") + name + ")" : "") + " at offset " + std::to_string(at) +
                    ", which it cannot hold");
    };
    switch (type) {
        case kMemberReference: {
            std::int32_t id;
            if (!Int32(id, what)) return false;
            // The id is not looked up yet: the game's own writer, for one, puts its array records
            // after the class record.
            references_.push_back({id, m.name, m.binary_type, m.primitive, m.known});
            return true;
        }
        case kObjectNull:
            // A null array leaves the member as it is.
            return true;
        case kBinaryObjectString: {
            if (m.binary_type != kString && m.binary_type != kObject) return refuse();
            std::int32_t id;
            std::string_view text;
            // The && chain runs left to right, which is the order of the fields in the stream, and
            // stops at the first one that fails.
            return Int32(id, what) && String(text, what) && DefineObject(id, Object{});
        }
        case kMemberPrimitiveTyped: {
            // Only an Object member needs its value to carry its own type. No member of the class
            // is stored as Object, so the value is passed over with -1.
            if (m.binary_type != kObject) return refuse();
            std::uint8_t primitive;
            return Byte(primitive, what) && ValidPrimitive(primitive, "member " + std::string(m.name)) &&
                   Primitive(primitive, -1, what);
        }
        case kArraySinglePrimitive: {
            if (m.binary_type != kPrimitiveArray && m.binary_type != kObject) return refuse();
            std::int32_t id;
            if (!ArrayRecord(id)) return false;
            // An array stored in place is recorded like a reference to itself, so Resolve checks
            // and copies it in the same way as one stored elsewhere.
            references_.push_back({id, m.name, m.binary_type, m.primitive, m.known});
            return true;
        }
        default:
            return refuse();
    }
}

// Enters an array by the place of its elements without copying them, and gives the caller its id.
// The length is checked for sign and limit before it is multiplied by the element size.
bool Reader::ArrayRecord(std::int32_t& id) {
    const char* what = "a primitive array record";
    std::int32_t length;
    std::uint8_t primitive;
    if (!Int32(id, what) || !Int32(length, what) || !Byte(primitive, what)) return false;
    const std::string where = "array object " + std::to_string(id);
    if (length < 0) return Fail(where + " has negative length " + std::to_string(length));
    if (length > NrbfClass::kMaxArrayLength) {
        return Fail(where + " has length " + std::to_string(length) + ", above the limit of " +
                    std::to_string(NrbfClass::kMaxArrayLength));
    }
    if (!ValidPrimitive(primitive, where)) return false;
    // Taken before the elements are skipped, since Resolve copies from this offset.
    const std::size_t data = pos_;
    const std::size_t size = PrimitiveSize(primitive);
    if (size != 0) {
        // Having all the elements in the stream is checked here, so Resolve can read them without
        // further bounds checks.
        if (!Need(size * static_cast<std::size_t>(length), "a primitive array's elements")) return false;
        pos_ += size * static_cast<std::size_t>(length);
    } else {
        // Char and Decimal elements vary in size; each takes at least a byte,
        // so this ends with the stream at the latest.
        for (std::int32_t i = 0; i < length; ++i) {
            if (!Primitive(primitive, -1, "a primitive array's elements")) return false;
        }
    }
    return DefineObject(id, Object{true, primitive, length, data});
}

// Runs at the end record, when the object table is complete. It takes the references in stream
// order, and several may point at one array, each member then getting its own copy.
bool Reader::Resolve() {
    if (!have_class_) return Fail("the stream holds no object of class '" + cls_.ClassName() + "'");
    // The class record must be the root object. With only one class record allowed, any other root
    // id would name an array, a string or nothing.
    if (class_id_ != root_id_) {
        return Fail("the header names root object " + std::to_string(root_id_) +
                    ", but the class record is object " + std::to_string(class_id_));
    }
    for (const Reference& ref : references_) {
        const auto it = objects_.find(ref.id);
        if (it == objects_.end()) {
            return Fail("member " + std::string(ref.member) + " refers to object " + std::to_string(ref.id) +
                        ", which the stream never defines");
        }
        const Object& target = it->second;
        // The element type must match exactly. A member declared as anything but a primitive array
        // only needs its id to exist.
        if (ref.declared_type == kPrimitiveArray && (!target.is_array || target.primitive != ref.primitive)) {
            return Fail("member " + std::string(ref.member) + " refers to object " + std::to_string(ref.id) +
                        ", which is not an array of " + PrimitiveName(ref.primitive));
        }
        // Comes after the checks, so a bad reference is an error even in a member the class does
        // not have.
        if (ref.known < 0) continue;
        const NrbfMember& m = cls_.Members()[ref.known];
        // An array of 3 read into a member of 5 sets the first 3 and leaves the other 2 as they
        // were; an array of 8 loses its last 3.
        const std::int32_t n = std::min(target.length, m.length);
        const std::uint8_t* src = data_ + target.data;
        std::uint8_t* dst = object_ + m.offset;
        // Only array members of the class get this far, because primitives make no references. If
        // the kind is not Int32Array, it is therefore a Boolean array of one byte per element.
        if (m.kind == NrbfKind::Int32Array) {
            for (std::int32_t i = 0; i < n; ++i) {
                const std::int32_t v = LoadInt32(src + 4 * i);
                std::memcpy(dst + 4 * i, &v, 4);
            }
        } else {
            for (std::int32_t i = 0; i < n; ++i) {
                const bool v = src[i] != 0;
                std::memcpy(dst + i, &v, 1);
            }
        }
    }
    return true;
}

}  // namespace

// Called by ReadObject when the stream does not have the writer's own layout. The object must be
// of the class's C++ type, since values are written at the members' offsets in it.
bool NrbfClass::ReadAnyLayout(std::span<const std::uint8_t> stream, void* object, std::string* error) const {
    std::string message;
    // The reader gets a local string, so the caller's error, which may be null, is changed only
    // when the read fails.
    Reader reader(*this, stream, static_cast<std::uint8_t*>(object), &message);
    if (reader.Run()) return true;
    if (error) *error = std::move(message);
    return false;
}

}  // namespace engine
