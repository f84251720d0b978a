/*
 * Checks that a class described by its fields can be written to a binary record stream and read
 * back, using streams assembled by hand as the reference. Small helpers produce the bytes of
 * single records, and StreamLayout joins them into a whole stream whose defaults match what the
 * writer produces. A test changes parts of a layout, builds it and passes the bytes to the reader,
 * then looks at the filled Sample or at the error text. The text form is held to the same results
 * as Base64 combined with the plain reader and writer. The last tests cut and damage a valid
 * stream to see that failures carry a message.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "engine/Nrbf.h"

namespace {

using engine::NrbfClass;
using engine::NrbfMember;
using Bytes = std::vector<std::uint8_t>;

// count and last start at 7 and -1 rather than zero, so a member the reader leaves alone can be
// told from one it read as 0. The defaulted comparison covers every field, including ones added
// later.
struct Sample {
    std::int32_t count = 7;
    bool open = false;
    std::array<std::int32_t, 3> slots{};
    std::array<bool, 2> flags{};
    std::int32_t last = -1;
    bool operator==(const Sample&) const = default;
};

// The field's own name becomes its name in the stream, so renaming a field of Sample changes the
// bytes written and must be matched in StreamLayout.
#define SAMPLE_FIELD(f) NrbfMember::Of<decltype(Sample::f)>(#f, offsetof(Sample, f))

// The description is built on the first call and shared by later ones. The order of the fields in
// the list is the order the writer uses, and StreamLayout::members has to follow it.
const NrbfClass& SampleClass() {
    static const NrbfClass cls =
        NrbfClass::For<Sample>("Test.Sample", "Lib",
                               {SAMPLE_FIELD(count), SAMPLE_FIELD(open), SAMPLE_FIELD(slots),
                                SAMPLE_FIELD(flags), SAMPLE_FIELD(last)});
    return cls;
}

// --- Building streams by hand, record by record ------------------------------

Bytes I32(std::int32_t v) {
    // Low byte first, whatever the machine's own byte order: 300 is 0x12c and gives 2c 01 00 00,
    // while -1 gives four ff bytes.
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
            static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
}

// The length goes in front of the text in groups of seven bits, lowest group first, with the high
// bit set while more follow. "Lib" needs the single byte 03; a text of 300 bytes gets ac 02,
// because 300 is 2 * 128 + 44 and 44 with the high bit set is ac.
Bytes Str(const std::string& s) {
    Bytes b;
    auto n = static_cast<std::uint32_t>(s.size());
    while (n >= 0x80) {
        b.push_back(static_cast<std::uint8_t>(n | 0x80));
        n >>= 7;
    }
    b.push_back(static_cast<std::uint8_t>(n));
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

// In the calls below, a braced number such as {9} is a Bytes holding that one byte, not nine zero
// bytes, since a vector prefers its list constructor.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes b;
    for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
    return b;
}

// Record type 9 stands for an object defined elsewhere in the stream, before or after the place
// that names it.
Bytes Ref(std::int32_t id) {
    return Cat({{9}, I32(id)});
}

// Length and element type are written just as given and never compared with the data, which lets
// the error tests claim a million elements and supply one.
Bytes ArrayRecord(std::int32_t id, std::int32_t length, std::uint8_t primitive, const Bytes& data) {
    return Cat({{15}, I32(id), I32(length), {primitive}, data});
}

Bytes Ints(std::initializer_list<std::int32_t> values) {
    Bytes b;
    for (std::int32_t v : values) {
        const Bytes one = I32(v);
        b.insert(b.end(), one.begin(), one.end());
    }
    return b;
}

// Two separate sets of codes: the first says how a member is stored, the second which primitive it
// or its elements are. The numbers overlap, so 1 is a string in the first set and a Boolean in the
// second.
constexpr std::uint8_t kPrimitive = 0, kString = 1, kObject = 2, kPrimitiveArray = 7;
constexpr std::uint8_t kBool = 1, kInt32 = 8, kInt64 = 9, kDouble = 6;

// One member of the class record. info stays empty for kString and kObject, which need no further
// type byte here. value is raw bytes for a primitive and a complete record, such as a reference or
// a null, for the other kinds.
struct MemberSpec {
    std::string name;
    std::uint8_t binary_type;
    Bytes info;   // additional type info
    Bytes value;  // value bytes in the class record
};

// The parts of a stream, laid out as the writer does unless a test changes them.
struct StreamLayout {
    // In a valid stream root equals class_id and library_id equals class_library. They are
    // separate fields so that a test can break either link by itself.
    std::int32_t root = 1;
    std::int32_t major = 1, minor = 0;
    std::int32_t library_id = 2;
    std::string library = "Lib";
    Bytes before_class;  // records between the library and the class record
    std::int32_t class_id = 1;
    std::string class_name = "Test.Sample";
    Bytes member_count;  // empty: the number of members
    // Scalars stand in the class record itself, while slots and flags only refer to objects 3 and
    // 4. A test that replaces after_class must still define the ids its members refer to, or the
    // read fails.
    std::vector<MemberSpec> members = {
        {"count", kPrimitive, {kInt32}, I32(42)},     {"open", kPrimitive, {kBool}, {1}},
        {"slots", kPrimitiveArray, {kInt32}, Ref(3)}, {"flags", kPrimitiveArray, {kBool}, Ref(4)},
        {"last", kPrimitive, {kInt32}, I32(5)},
    };
    std::int32_t class_library = 2;
    Bytes after_class = Cat({ArrayRecord(3, 3, kInt32, Ints({1, 2, 3})), ArrayRecord(4, 2, kBool, {1, 0})});
    Bytes end = {11};

    Bytes Build() const {
        // The leading bytes 0, 12 and 5 are the record types of the header, the library and the
        // class.
        Bytes b = Cat({{0},
                       I32(root),
                       I32(-1),
                       I32(major),
                       I32(minor),
                       {12},
                       I32(library_id),
                       Str(library),
                       before_class,
                       {5},
                       I32(class_id),
                       Str(class_name),
                       member_count.empty() ? I32(static_cast<std::int32_t>(members.size())) : member_count});
        // The members are laid out by column, not one by one: all names, all type bytes, all
        // further type info, the library id, and then all values. The loops must keep the same
        // member order, as position alone ties a value to its name.
        for (const auto& m : members) b = Cat({b, Str(m.name)});
        for (const auto& m : members) b.push_back(m.binary_type);
        for (const auto& m : members) b = Cat({b, m.info});
        b = Cat({b, I32(class_library)});
        for (const auto& m : members) b = Cat({b, m.value});
        return Cat({b, after_class, end});
    }
};

// The same values that StreamLayout encodes by default. Change both together, or the byte
// comparison in the writer test fails.
const Sample kWritten{42, true, {1, 2, 3}, {true, false}, 5};

bool Read(const Bytes& stream, Sample& out, std::string* error = nullptr) {
    return SampleClass().Read(stream, out, error);
}

// --- Writer ------------------------------------------------------------------

TEST(Nrbf, WriterLaysOutHeaderLibraryClassValuesArraysAndEnd) {
    Bytes out;
    SampleClass().Write(kWritten, out);
    EXPECT_EQ(out, StreamLayout{}.Build());
    // The size depends on the class and not on the values, because each array has a fixed length.
    // That is why writing a default Sample further down must give the same size.
    EXPECT_EQ(out.size(), SampleClass().StreamSize());
    const auto prefix = SampleClass().Prefix();
    EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), out.begin()));

    // A reused buffer is overwritten, not appended to.
    SampleClass().Write(Sample{}, out);
    EXPECT_EQ(out.size(), SampleClass().StreamSize());
}

TEST(Nrbf, RoundTripsExtremeValues) {
    const Sample values[] = {
        Sample{},
        kWritten,
        Sample{INT32_MIN, true, {INT32_MAX, -1, 0x100}, {true, true}, INT32_MAX},
        Sample{0, false, {-128, 255, 65536}, {false, true}, INT32_MIN},
    };
    Bytes stream;
    for (const Sample& v : values) {
        SampleClass().Write(v, stream);
        // The target starts with a count, slots and last that no tested value has, so a member the
        // reader skipped would show: an unread count would still be 1.
        Sample back{1, true, {9, 9, 9}, {true, true}, 9};
        std::string error;
        ASSERT_TRUE(Read(stream, back, &error)) << error;
        EXPECT_EQ(back, v);
    }
}

// The stored text form takes a short cut over the constant start; it must
// agree with Base64 over the stream in every outcome and every message.
TEST(Nrbf, TextFormAgreesWithBase64OverTheStream) {
    Bytes stream, scratch, bytes;
    std::string text;
    for (const Sample& v :
         {Sample{}, kWritten, Sample{INT32_MIN, true, {-1, -2, -3}, {true, true}, INT32_MAX}}) {
        SampleClass().WriteText(v, text, scratch);
        SampleClass().Write(v, stream);
        EXPECT_EQ(text, engine::Base64::Encode(stream));
    }

    const std::string good = engine::Base64::Encode(StreamLayout{}.Build());
    // Base64 turns three bytes into four characters, so this is the text length of the whole
    // groups in the constant start. The division drops a rest: 100 bytes would give 33 groups, or
    // 132 characters, covering 99 bytes.
    const std::size_t prefix_text = SampleClass().Prefix().size() / 3 * 4;
    // Apart from the good and the empty text, these end or go wrong where the short cut hands over
    // to ordinary decoding, or at the very end of the text.
    std::vector<std::string> texts = {good,
                                      "",
                                      good.substr(0, prefix_text),
                                      good.substr(0, prefix_text) + "A===",
                                      good.substr(0, prefix_text + 2),
                                      good + "AAAA",
                                      good.substr(0, good.size() - 4)};
    std::uint32_t seed = 99;
    // The start value is fixed and unsigned arithmetic wraps, so each run tries the same texts and
    // a failure can be repeated.
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/= -\n";
    for (int i = 0; i < 4000; ++i) {
        std::string t = good;
        // The right side is evaluated first, so the first draw picks the character and the second
        // its place. Taking one off sizeof leaves out the terminating zero of the alphabet.
        t[next() % t.size()] = alphabet[next() % (sizeof alphabet - 1)];
        // Every third text is also cut to a random length. Adding one makes the full length
        // possible and keeps the divisor above zero.
        if (i % 3 == 0) t.resize(next() % (t.size() + 1));
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        Sample a, b;
        std::string error_a, error_b;
        const bool read_a = SampleClass().ReadText(t, a, scratch, &error_a);
        // Read runs only when decoding succeeded, so error_b holds the message of whichever step
        // failed first, and ReadText has to report that same one.
        const bool read_b = engine::Base64::Decode(t, bytes, &error_b) && Read(bytes, b, &error_b);
        ASSERT_EQ(read_a, read_b) << t;
        ASSERT_EQ(error_a, error_b) << t;
        // The samples are compared only after a success; what a failed read leaves in them is not
        // laid down here.
        if (read_a) {
            ASSERT_EQ(a, b) << t;
        }
    }
}

// --- Reader leniency -----------------------------------------------------------

TEST(Nrbf, ReaderTakesAStreamFromAnotherBuildOfTheClass) {
    // Unknown members must be stepped over by their exact size, because values follow one another
    // without separators. If the eight bytes of big or the text of note were measured wrongly, the
    // members behind them would be read from the wrong place.
    StreamLayout layout;
    // The library name differs from the "Lib" in the class description and the read still
    // succeeds, whereas a different class name is an error.
    layout.library = "Other, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null";
    // Members reordered, members the class does not know, and "last" missing.
    layout.members = {
        {"weights", kPrimitiveArray, {kDouble}, Ref(20)},
        {"flags", kPrimitiveArray, {kBool}, Ref(4)},
        {"note", kString, {}, Cat({{6}, I32(21), Str("left behind")})},
        {"count", kPrimitive, {kInt32}, I32(-3)},
        {"big", kPrimitive, {kInt64}, Cat({I32(1), I32(2)})},
        {"anything", kObject, {}, Cat({{8}, {kInt32}, I32(77)})},
        {"nothing", kString, {}, {10}},
        {"open", kPrimitive, {kBool}, {2}},  // any non-zero byte is true
        {"slots", kPrimitiveArray, {kInt32}, Ref(3)},
    };
    // Arrays before and after the class record, one longer and one shorter
    // than the member, plus an array nobody refers to.
    layout.before_class = ArrayRecord(20, 2, kDouble, Cat({I32(0), I32(0), I32(0), I32(0)}));
    // As many elements are copied as both sides hold: slots takes 10, 20 and 30 out of five, and
    // flags takes its one element.
    layout.after_class =
        Cat({ArrayRecord(4, 1, kBool, {1}), ArrayRecord(3, 5, kInt32, Ints({10, 20, 30, 40, 50})),
             ArrayRecord(30, 1, kInt32, Ints({99}))});
    layout.end = {11, 0xff, 0xff};  // bytes after the end record are not read

    Sample s;
    // The second flag starts as true, so the check below would notice if the reader cleared the
    // part that a short array does not reach.
    s.flags = {false, true};
    std::string error;
    ASSERT_TRUE(Read(layout.Build(), s, &error)) << error;
    EXPECT_EQ(s.count, -3);
    EXPECT_TRUE(s.open);
    EXPECT_EQ(s.slots, (std::array<std::int32_t, 3>{10, 20, 30}));
    EXPECT_EQ(s.flags, (std::array<bool, 2>{true, true}));  // the tail keeps its value
    EXPECT_EQ(s.last, -1);                                  // not in the stream: initial value
}

TEST(Nrbf, ReaderKeepsANullArrayMemberAsItWas) {
    StreamLayout layout;
    // Member 2 is slots, and record type 10 is a null. With no reference to object 3 left, the
    // stream need not define that array.
    layout.members[2].value = {10};
    layout.after_class = ArrayRecord(4, 2, kBool, {1, 1});
    Sample s;
    s.slots = {4, 5, 6};
    std::string error;
    ASSERT_TRUE(Read(layout.Build(), s, &error)) << error;
    EXPECT_EQ(s.slots, (std::array<std::int32_t, 3>{4, 5, 6}));
    EXPECT_EQ(s.flags, (std::array<bool, 2>{true, true}));
}

TEST(Nrbf, ReaderTakesAnArrayWrittenInPlaceOfItsReference) {
    StreamLayout layout;
    // The whole array record stands among the member values, so the reader must go on with flags
    // right after its last element.
    layout.members[2].value = ArrayRecord(3, 3, kInt32, Ints({7, 8, 9}));
    layout.after_class = ArrayRecord(4, 2, kBool, {0, 1});
    Sample s;
    std::string error;
    ASSERT_TRUE(Read(layout.Build(), s, &error)) << error;
    EXPECT_EQ(s.slots, (std::array<std::int32_t, 3>{7, 8, 9}));
    EXPECT_EQ(s.flags, (std::array<bool, 2>{false, true}));
}

// --- Reader errors -------------------------------------------------------------

TEST(Nrbf, ReaderRejectsMalformedStreams) {
    const Bytes valid = StreamLayout{}.Build();
    // Every change is made to a fresh default layout, so cases cannot affect each other and the
    // rest of the stream stays as the writer would lay it out.
    const auto with = [](const std::function<void(StreamLayout&)>& change) {
        StreamLayout layout;
        change(layout);
        return layout.Build();
    };
    // message is only a part of the expected error text, which leaves the reader free to add
    // details around it.
    const struct {
        const char* name;
        Bytes stream;
        const char* message;
    } cases[] = {
        {"empty", {}, "the stream is empty"},
        {"no header", {5, 1, 0, 0, 0}, "not a serialization header"},
        {"header cut short", {0, 1, 0}, "inside the serialization header"},
        {"other version", with([](StreamLayout& s) { s.major = 2; }), "unsupported stream version 2.0"},
        {"end record missing", Bytes(valid.begin(), valid.end() - 1), "before its end record"},
        {"unknown record type", with([](StreamLayout& s) { s.end = {0x7f}; }), "unknown record type 127"},
        {"unsupported record type", with([](StreamLayout& s) {
             // Build puts end last, so replacing it places a record after a complete class and its
             // arrays. The reader has to object to that record before it can miss the end record.
             s.end = Cat({{1}, I32(9), I32(1)});
         }),
         "unsupported record type 1 (class with id)"},
        {"second header", with([](StreamLayout& s) { s.end = {0}; }), "second serialization header"},
        {"known member of the wrong type", with([](StreamLayout& s) {
             // The value shrinks to one byte along with the type, so the stream itself stays well
             // formed and only the clash with the class is left to report.
             s.members[0] = {"count", kPrimitive, {kBool}, {1}};
         }),
         "member count is stored as Boolean, but the class holds Int32"},
        {"scalar stored as array", with([](StreamLayout& s) {
             // The value is a null, which would be allowed for an array member, so the declared
             // type alone must cause the error.
             s.members[4] = {"last", kPrimitiveArray, {kInt32}, {10}};
         }),
         "member last is stored as Int32 array, but the class holds Int32"},
        {"array stored as string", with([](StreamLayout& s) {
             s.members[2] = {"slots", kString, {}, {10}};
         }),
         "member slots is stored as String, but the class holds Int32 array"},
        {"negative array length",
         with([](StreamLayout& s) { s.after_class = ArrayRecord(3, -1, kInt32, {}); }), "negative length -1"},
        {"array length above the limit",
         with([](StreamLayout& s) { s.after_class = ArrayRecord(3, 0x7fffffff, kInt32, {}); }),
         "above the limit"},
        {"array longer than the stream",
         with([](StreamLayout& s) { s.after_class = ArrayRecord(3, 1 << 20, kInt32, Ints({1})); }),
         "inside a primitive array's elements"},
        {"array of an impossible element type",
         with([](StreamLayout& s) { s.after_class = ArrayRecord(3, 1, 17, {0}); }),
         "which no value can have"},
        {"object id defined twice", with([](StreamLayout& s) {
             // Object 4 is no longer defined either, yet the repeated id is the expected message:
             // repeats are reported ahead of references that lead nowhere.
             s.after_class =
                 Cat({ArrayRecord(3, 3, kInt32, Ints({1, 2, 3})), ArrayRecord(3, 2, kBool, {1, 0})});
         }),
         "object id 3 is defined twice"},
        {"array id equal to the root's", with([](StreamLayout& s) {
             s.after_class = ArrayRecord(1, 3, kInt32, Ints({1, 2, 3}));
         }),
         "object id 1 is defined twice"},
        {"reference never defined", with([](StreamLayout& s) {
             // Arrays may follow the class record, so a reference can be called undefined only
             // once the rest of the stream has been read.
             s.after_class = ArrayRecord(3, 3, kInt32, Ints({1, 2, 3}));
         }),
         "member flags refers to object 4, which the stream never defines"},
        {"reference to the object itself", with([](StreamLayout& s) { s.members[2].value = Ref(1); }),
         "member slots refers to object 1, which is not an array of Int32"},
        {"reference to an array of another type", with([](StreamLayout& s) {
             // Array 3 has the right length but holds Booleans, so the element type is what makes
             // it unfit.
             s.after_class = Cat({ArrayRecord(3, 3, kBool, {1, 0, 1}), ArrayRecord(4, 2, kBool, {1, 0})});
         }),
         "member slots refers to object 3, which is not an array of Int32"},
        {"string value for an array member", with([](StreamLayout& s) {
             s.members[3].value = Cat({{6}, I32(8), Str("x")});
         }),
         "has a value record of type 6"},
        {"other class", with([](StreamLayout& s) { s.class_name = "Test.Other"; }),
         "holds class 'Test.Other'"},
        {"library never defined", with([](StreamLayout& s) { s.class_library = 9; }), "names library 9"},
        {"library defined twice", with([](StreamLayout& s) {
             s.before_class = Cat({{12}, I32(2), Str("Again")});
         }),
         "library id 2 is defined twice"},
        {"second class record", with([](StreamLayout& s) {
             s.end = StreamLayout{}.Build();
             // Removes the header, one type byte and four numbers making 17, and the library
             // record, 1 + 4 + 1 + 3 = 9 for "Lib". What remains starts at the class record; a
             // change to the default library name changes the 9.
             s.end.erase(s.end.begin(), s.end.begin() + 17 + 9);
         }),
         "second class record"},
        {"negative member count", with([](StreamLayout& s) { s.member_count = I32(-1); }), "has -1 members"},
        {"member count above the limit", with([](StreamLayout& s) { s.member_count = I32(1 << 30); }),
         "has 1073741824 members"},
        {"member count beyond the stream", with([](StreamLayout& s) { s.member_count = I32(60000); }),
         "inside the class record's members"},
        {"member named twice", with([](StreamLayout& s) { s.members[4].name = "count"; }),
         "member count appears twice"},
        {"unknown member type", with([](StreamLayout& s) { s.members[0].binary_type = 9; }),
         "unknown member type 9"},
        {"impossible primitive type", with([](StreamLayout& s) {
             // The member has no value bytes, which does not matter because its type is rejected
             // first. The count written by Build follows the list and becomes six.
             s.members.push_back({"x", kPrimitive, {18}, {}});
         }),
         "member x has primitive type 18"},
        {"overlong string length", with([](StreamLayout& s) {
             // Each length byte carries seven bits, so the fifth starts at bit 28. Its 0x10
             // therefore stands for 2^32, more than 31 bits can hold.
             s.end = Cat({{6}, I32(9), {0x80, 0x80, 0x80, 0x80, 0x10}});
         }),
         "not a valid 31-bit length"},
        {"string longer than the stream", with([](StreamLayout& s) {
             // The length byte announces 127 characters and only one follows.
             s.end = Cat({{6}, I32(9), {0x7f, 'a'}});
         }),
         "inside a string record"},
        {"root is not the class record", with([](StreamLayout& s) { s.root = 5; }),
         "header names root object 5"},
        {"no class record", Cat({{0}, I32(1), I32(-1), I32(1), I32(0), {12}, I32(2), Str("Lib"), {11}}),
         "holds no object of class 'Test.Sample'"},
    };
    for (const auto& c : cases) {
        Sample s;
        std::string error;
        EXPECT_FALSE(Read(c.stream, s, &error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

TEST(Nrbf, ReaderFailsCleanlyOnEveryTruncationAndOnDamagedBytes) {
    const Bytes valid = StreamLayout{}.Build();
    // The full length is left out because that stream is valid. The longest cut lacks just the end
    // record and must fail as well.
    for (std::size_t n = 0; n < valid.size(); ++n) {
        Sample s;
        std::string error;
        EXPECT_FALSE(Read(Bytes(valid.begin(), valid.begin() + n), s, &error)) << n;
        EXPECT_FALSE(error.empty()) << n;
    }
    // Damage one to three bytes at a time: every outcome is a clean success or
    // an error with a message (run under the sanitizers to see the rest).
    std::uint32_t seed = 7;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    int failures = 0;
    for (int round = 0; round < 20000; ++round) {
        Bytes damaged = valid;
        // One to three writes, but two may hit the same place or store the value already there, so
        // a round can change fewer bytes or none.
        const int flips = 1 + static_cast<int>(next() % 3);
        for (int i = 0; i < flips; ++i)
            damaged[next() % damaged.size()] = static_cast<std::uint8_t>(next() >> 24);
        Sample s;
        std::string error;
        // A successful read is accepted without a look at the values, since damage inside a number
        // still leaves a valid stream.
        if (!Read(damaged, s, &error)) {
            ++failures;
            ASSERT_FALSE(error.empty()) << round;
        }
    }
    // Shows that the loop did reach the error path, without tying the test to an exact number.
    EXPECT_GT(failures, 0);
}

}  // namespace
