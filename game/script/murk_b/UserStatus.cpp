/*
 * Describes the layout of the progress record to the serializers, converts the record to and from
 * JSON, and holds the record's small rules for items, counters and inventory slots. One table of
 * members, built once from names, types and byte offsets, drives both JSON directions, so writing
 * and reading agree on every field without code per field. Reading goes through a strict recursive
 * parser that stores each value straight into the target record as it is met and stops at the
 * first error. The link to the inventory is state shared by all records: it must be installed
 * before saving or restoring slots has any effect.
 */
#include "murk_b/UserStatus.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Quenmark::Murkhold {
namespace {

static_assert(std::is_same_v<int, std::int32_t>, "the saved format stores ints as 32-bit integers");
// Fields are reached below by adding a byte offset to the record's address. Standard layout is
// what makes offsetof valid for that, so a virtual function or a std::string field would have to
// stop the build here.
static_assert(std::is_standard_layout_v<UserStatus> && std::is_trivially_copyable_v<UserStatus>);

// Created on first use and then kept for the whole run. Both functions in it start empty, so
// callers test them first; calling an empty std::function throws.
UserStatus::InventoryLink& Inventory() {
    static UserStatus::InventoryLink link;
    return link;
}

// The reflection of one field: its name, its type and where it lies.
#define MURK_FIELD(field) \
    engine::NrbfMember::Of<decltype(UserStatus::field)>(#field, offsetof(UserStatus, field))

// The order of this list is the order in which ToJson writes the fields, and it has to follow the
// declaration order in the class. The macro takes type and offset from the field itself, so only a
// missing or misplaced line can make the table disagree with the record. A new field needs its
// line at the end here too.
engine::NrbfClass MakeSerialClass() {
    std::vector<engine::NrbfMember> members = {
        MURK_FIELD(item_status),
        MURK_FIELD(set_slot_items),
        MURK_FIELD(step_count),
        MURK_FIELD(current_stage_id),
        MURK_FIELD(girl_dead),
        MURK_FIELD(girl_rescued),
        MURK_FIELD(girl_void),
        MURK_FIELD(zombie_capsule_ev_level),
        MURK_FIELD(set_rope_ladder_rf),
        MURK_FIELD(set_rope_ladder_2f),
        MURK_FIELD(capsule_shutter_open_4f),
        MURK_FIELD(kitchen_storage_open),
        MURK_FIELD(freezer_door_open),
        MURK_FIELD(item_jammed_ev),
        MURK_FIELD(girl_on_evcargo),
        MURK_FIELD(ev_level),
        MURK_FIELD(set_window_handle),
        MURK_FIELD(window_open),
        MURK_FIELD(buzzsaw_on),
        MURK_FIELD(buzzsaw_cut_body),
        MURK_FIELD(cracked_vase_pos),
        MURK_FIELD(vase_filled_blood),
        MURK_FIELD(girl_rson_hp),
        MURK_FIELD(girl_rson_repair),
        MURK_FIELD(gear_lever_on),
        MURK_FIELD(buzzsaw_released),
        MURK_FIELD(projector_switch),
        MURK_FIELD(video_film_set),
        MURK_FIELD(someone_on_chair),
        MURK_FIELD(someone_purified),
        MURK_FIELD(someone_eaten_by_kako),
        MURK_FIELD(use_forceps),
        MURK_FIELD(bathroom_lightbox),
        MURK_FIELD(bedroom_lightbox),
        MURK_FIELD(westtower_lightbox),
        MURK_FIELD(chandelier_fall),
        MURK_FIELD(layout_mattress),
        MURK_FIELD(fall_jack),
        MURK_FIELD(set_bomb_on_wall),
        MURK_FIELD(used_bomb_on_wall),
        MURK_FIELD(telepod_indicator_l),
        MURK_FIELD(telepod_indicator_r),
        MURK_FIELD(telepod_destination),
        MURK_FIELD(telepod_additional_l),
        MURK_FIELD(telepod_additional_r),
        MURK_FIELD(blood_paste_ev_step),
        MURK_FIELD(standby_stage_shake),
        MURK_FIELD(who_zombie_capsule_inside),
        MURK_FIELD(kako_prey_step),
        MURK_FIELD(sensei_lbind_cut),
        MURK_FIELD(sensei_rbind_cut),
        MURK_FIELD(sensei_larm_cut),
        MURK_FIELD(sensei_rarm_cut),
        MURK_FIELD(flybugs_to_sensei),
        MURK_FIELD(chain_cutter_place),
        MURK_FIELD(west_tower_lockbar_release),
        MURK_FIELD(bathcover_lift),
        MURK_FIELD(open_door_easttower),
        MURK_FIELD(screw_key_index_1),
        MURK_FIELD(screw_key_index_2),
        MURK_FIELD(screw_cover_open),
        MURK_FIELD(alternator_table_pos),
        MURK_FIELD(alternator_set_stone),
        MURK_FIELD(mining_heavy_stone),
        MURK_FIELD(main_gate_open),
        MURK_FIELD(sink_treepot),
        MURK_FIELD(is_move_treepot),
        MURK_FIELD(remove_ivy),
        MURK_FIELD(bg_snow_fall),
        MURK_FIELD(clock_hand_1),
        MURK_FIELD(clock_hand_2),
        MURK_FIELD(clock_hand_3),
        MURK_FIELD(bridge_number),
        MURK_FIELD(landfill_light),
        MURK_FIELD(mugen_entrance_open),
        MURK_FIELD(mugen_door_index),
        MURK_FIELD(kuma_mouth_opening),
        MURK_FIELD(sensei_waiting_kako),
        MURK_FIELD(someone_empty_gate),
        MURK_FIELD(cson_grow_up_human),
        MURK_FIELD(telepod_malfunction),
    };
    return engine::NrbfClass::For<UserStatus>(UserStatus::CLASS_NAME, UserStatus::LIBRARY_NAME,
                                              std::move(members));
}

#undef MURK_FIELD

// The offset counts bytes, hence the step through unsigned char before the cast to int. For an
// array member the result points at element 0 and can be indexed up to the member's length; for a
// single int it points at that int. The caller must have checked that the member holds ints.
int* IntsOf(UserStatus& s, const engine::NrbfMember& m) {
    return reinterpret_cast<int*>(reinterpret_cast<unsigned char*>(&s) + m.offset);
}
const int* IntsOf(const UserStatus& s, const engine::NrbfMember& m) {
    return reinterpret_cast<const int*>(reinterpret_cast<const unsigned char*>(&s) + m.offset);
}
bool* BoolsOf(UserStatus& s, const engine::NrbfMember& m) {
    return reinterpret_cast<bool*>(reinterpret_cast<unsigned char*>(&s) + m.offset);
}
const bool* BoolsOf(const UserStatus& s, const engine::NrbfMember& m) {
    return reinterpret_cast<const bool*>(reinterpret_cast<const unsigned char*>(&s) + m.offset);
}

// A strict reader of the record's JSON form: one object whose values are
// ints, bools or arrays of one of them.
class JsonReader {
public:
    // Keeps a view of the text and a reference to the record, not copies, so both must outlive the
    // reader. The error pointer may be null.
    JsonReader(std::string_view text, UserStatus& out, std::string* error)
        : text_(text), out_(out), error_(error) {}

    // Walks the object pair by pair; the member found for a name decides how its value is parsed.
    // An empty object is accepted and changes nothing. After a comma the loop insists on another
    // name, so a trailing comma as in {"step_count":1,} fails.
    bool Run() {
        const auto& cls = UserStatus::SerialClass();
        // One flag per member, at the index FindMember returns, to catch a name given twice. Names
        // that never appear are not an error.
        std::vector<bool> seen(cls.Members().size(), false);
        SkipSpace();
        if (!Expect('{', "an object")) return false;
        SkipSpace();
        if (Peek() == '}') {
            ++pos_;
        } else {
            for (;;) {
                SkipSpace();
                std::string key;
                if (!Key(key)) return false;
                SkipSpace();
                if (!Expect(':', "':'")) return false;
                SkipSpace();
                const int index = cls.FindMember(key);
                if (index < 0) return Fail("unknown field \"" + key + "\"");
                if (seen[index]) return Fail("field \"" + key + "\" appears twice");
                seen[index] = true;
                if (!Value(cls.Members()[index])) return false;
                SkipSpace();
                if (Peek() == ',') {
                    ++pos_;
                    continue;
                }
                if (!Expect('}', "',' or '}'")) return false;
                break;
            }
        }
        SkipSpace();
        // Only white space may follow the closing brace; a second object or stray characters make
        // the whole text invalid.
        if (pos_ != text_.size()) return SyntaxError("text after the object");
        return true;
    }

private:
    // Returns a zero character at the end of the text, so callers can compare without a bounds
    // check. A real zero byte in the text looks the same, which is why Expect also asks AtEnd.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool AtEnd() const { return pos_ >= text_.size(); }
    void SkipSpace() {
        while (!AtEnd() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }
    // The result is false in every case, so a parsing step can report and leave in one return
    // statement.
    bool Fail(std::string message) {
        if (error_) *error_ = std::move(message);
        return false;
    }
    // The offset is the zero-based byte position of the next unread character, which may lie just
    // past the character that caused the error.
    bool SyntaxError(const std::string& what) {
        return Fail("JSON error at offset " + std::to_string(pos_) + ": " + what);
    }
    bool Expect(char c, const char* what) {
        if (Peek() != c || AtEnd()) return SyntaxError(std::string("expected ") + what);
        ++pos_;
        return true;
    }

    // Splits the code point into groups of six bits behind a lead byte that tells the length.
    // U+00E9 takes the two-byte branch: 0xc0 | 3 gives C3 and 0x80 | 0x29 gives A9. Key joins
    // surrogate pairs beforehand, so no surrogate half arrives here.
    static void AppendUtf8(std::string& s, std::uint32_t cp) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xc0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xe0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            s += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            s += static_cast<char>(0xf0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            s += static_cast<char>(0x80 | (cp & 0x3f));
        }
    }

    // Reads exactly four digits, high one first: "00e9" builds 0, 0, 14, then 14 * 16 + 9 = 233.
    // On a bad digit or the end of the text the position stays there, for the error offset.
    bool Hex4(std::uint32_t& v) {
        v = 0;
        for (int i = 0; i < 4; ++i, ++pos_) {
            const char c = Peek();
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return SyntaxError("bad \\u escape");
            v = v * 16 + static_cast<std::uint32_t>(d);
        }
        return true;
    }

    bool Key(std::string& key) {
        if (!Expect('"', "a field name in double quotes")) return false;
        for (;;) {
            if (AtEnd()) return SyntaxError("unterminated string");
            const char c = text_[pos_++];
            if (c == '"') return true;
            // The cast matters where char is signed: without it the bytes of UTF-8 characters,
            // 0x80 and up, would be negative and be rejected as control characters.
            if (static_cast<unsigned char>(c) < 0x20) return SyntaxError("control character in a string");
            if (c != '\\') {
                key += c;
                continue;
            }
            if (AtEnd()) return SyntaxError("unterminated string");
            const char e = text_[pos_++];
            switch (e) {
                case '"':
                    key += '"';
                    break;
                case '\\':
                    key += '\\';
                    break;
                case '/':
                    key += '/';
                    break;
                case 'b':
                    key += '\b';
                    break;
                case 'f':
                    key += '\f';
                    break;
                case 'n':
                    key += '\n';
                    break;
                case 'r':
                    key += '\r';
                    break;
                case 't':
                    key += '\t';
                    break;
                case 'u': {
                    std::uint32_t cp;
                    if (!Hex4(cp)) return false;
                    // A low half is only valid right after a high one, and the branch below
                    // consumes it there, so meeting one first is an error.
                    if (cp >= 0xdc00 && cp <= 0xdfff)
                        return SyntaxError("lone low surrogate in a \\u escape");
                    if (cp >= 0xd800 && cp <= 0xdbff) {
                        std::uint32_t low;
                        // The comma expression steps over the backslash only when there is one,
                        // then looks for the u that must follow it.
                        if (Peek() != '\\' || (++pos_, Peek() != 'u'))
                            return SyntaxError("lone high surrogate");
                        ++pos_;
                        if (!Hex4(low)) return false;
                        if (low < 0xdc00 || low > 0xdfff) return SyntaxError("lone high surrogate");
                        // Each half carries ten bits. D83D followed by DE00 gives 0x10000 + (0x3D
                        // << 10) + 0x200 = 0x1F600.
                        cp = 0x10000 + ((cp - 0xd800) << 10) + (low - 0xdc00);
                    }
                    AppendUtf8(key, cp);
                    break;
                }
                default:
                    return SyntaxError("bad escape in a string");
            }
        }
    }

    // What a value starting here is, for messages about the wrong type.
    const char* KindHere() const {
        switch (Peek()) {
            case '"':
                return "a string";
            case '{':
                return "an object";
            case '[':
                return "an array";
            case 't':
            case 'f':
                return "a bool";
            case 'n':
                return "null";
            default:
                return (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) ? "a number" : nullptr;
        }
    }

    bool WrongType(const engine::NrbfMember& m, const char* want) {
        const char* got = KindHere();
        if (!got) return SyntaxError("expected a value");
        return Fail("field \"" + m.name + "\" must be " + want + ", not " + got);
    }

    // Parses by hand to keep to JSON's number grammar: no plus sign, no leading zeros, no fraction
    // or exponent. The target is written only after every check has passed. Also used for each
    // element of an int array, hence the two wordings of the type error.
    bool Int(const engine::NrbfMember& m, int& out) {
        const std::size_t start = pos_;
        if (Peek() != '-' && !(Peek() >= '0' && Peek() <= '9'))
            return WrongType(m, m.IsArray() ? "an array of ints" : "an int");
        if (Peek() == '-') ++pos_;
        if (!(Peek() >= '0' && Peek() <= '9')) return SyntaxError("bad number");
        // A lone 0 or -0 passes; 01 and -01 do not.
        if (Peek() == '0' && pos_ + 1 < text_.size() && text_[pos_ + 1] >= '0' && text_[pos_ + 1] <= '9') {
            return SyntaxError("number with a leading zero");
        }
        std::int64_t v = 0;
        const bool negative = text_[start] == '-';
        while (Peek() >= '0' && Peek() <= '9' && !AtEnd()) {
            v = v * 10 + (text_[pos_++] - '0');
            // Stopping here keeps the 64-bit sum from overflowing on endless digits. The limit is
            // 2^31 and not one less because -2147483648 is a valid int; the positive 2147483648 is
            // caught by the range check below. The remaining digits are skipped so that the
            // message can quote the whole number.
            if (v > std::int64_t{1} << 31) {
                while (Peek() >= '0' && Peek() <= '9' && !AtEnd()) ++pos_;
                break;
            }
        }
        // Even 1.0 and 1e3 are refused, although their values are whole.
        if (Peek() == '.' || Peek() == 'e' || Peek() == 'E') {
            return Fail("field \"" + m.name + "\" holds a number that is not an integer");
        }
        if (negative) v = -v;
        if (v < INT32_MIN || v > INT32_MAX) {
            return Fail("field \"" + m.name + "\" holds " + std::string(text_.substr(start, pos_ - start)) +
                        ", outside the 32-bit range");
        }
        out = static_cast<int>(v);
        return true;
    }

    bool Bool(const engine::NrbfMember& m, bool& out) {
        // The position never passes the end of the text, so substr cannot throw; near the end it
        // just yields a shorter piece that does not match. Letters straight after the word, as in
        // truex, are caught by the caller, which expects a comma or a closing bracket or brace.
        if (text_.substr(pos_, 4) == "true") {
            pos_ += 4;
            out = true;
            return true;
        }
        if (text_.substr(pos_, 5) == "false") {
            pos_ += 5;
            out = false;
            return true;
        }
        return WrongType(m, m.IsArray() ? "an array of bools" : "a bool");
    }

    // Single values are handled in the switch; the two array kinds fall through to the element
    // loop, which writes into the record as it goes. An array that fails halfway therefore leaves
    // its first elements changed.
    bool Value(const engine::NrbfMember& m) {
        switch (m.kind) {
            case engine::NrbfKind::Int32:
                return Int(m, *IntsOf(out_, m));
            case engine::NrbfKind::Boolean:
                return Bool(m, *BoolsOf(out_, m));
            default:
                break;
        }
        if (Peek() != '[')
            return WrongType(
                m, m.kind == engine::NrbfKind::Int32Array ? "an array of ints" : "an array of bools");
        ++pos_;
        SkipSpace();
        int count = 0;
        if (Peek() == ']') {
            ++pos_;
        } else {
            for (;;) {
                SkipSpace();
                // Tested before the element is parsed, because storing it would write past the
                // fixed array into the next field. With a length of 4, the fifth element fails
                // here at count 4.
                if (count >= m.length) {
                    return Fail("field \"" + m.name + "\" must have " + std::to_string(m.length) +
                                " elements, not more");
                }
                if (m.kind == engine::NrbfKind::Int32Array) {
                    if (!Int(m, IntsOf(out_, m)[count])) return false;
                } else {
                    if (!Bool(m, BoolsOf(out_, m)[count])) return false;
                }
                ++count;
                SkipSpace();
                if (Peek() == ',') {
                    ++pos_;
                    continue;
                }
                if (!Expect(']', "',' or ']'")) return false;
                break;
            }
        }
        // Too many elements were stopped in the loop, so this catches arrays that are too short,
        // the empty one included.
        if (count != m.length) {
            return Fail("field \"" + m.name + "\" must have " + std::to_string(m.length) + " elements, not " +
                        std::to_string(count));
        }
        return true;
    }

    std::string_view text_;
    // Index of the next unread byte; it moves only forward and ends at most at the size of the
    // text.
    std::size_t pos_ = 0;
    UserStatus& out_;
    std::string* error_;
};

}  // namespace

// Only the id is checked; the value is stored as given.
void UserStatus::SetItemStatus(int item_id, int val) {
    if (item_id < 0 || item_id >= Item::MAX_ITEM) return;
    item_status[item_id] = val;
}

// An id outside the table counts as not picked up, as does a stored status other than 1 or 2.
bool UserStatus::IsAcquisitionItem(int item_id) const {
    if (item_id < 0 || item_id >= Item::MAX_ITEM) return false;
    return item_status[item_id] == 1 || item_status[item_id] == 2;
}

int UserStatus::GetRescueCount() const {
    int n = 0;
    for (bool b : girl_rescued) n += b ? 1 : 0;
    return n;
}

// Adds in 64 bits, where two ints cannot overflow, and then clamps: 2147483647 + 1 becomes
// 2147483648 and is returned as 2147483647. A negative step is held at the lower end in the same
// way.
int UserStatus::AddSaturated(int counter, int by) {
    const long long sum = static_cast<long long>(counter) + by;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

int UserStatus::GetDeadCount() const {
    int n = 0;
    for (bool b : girl_dead) n += b ? 1 : 0;
    return n;
}

// Overwrites the saved slots with the inventory's present ones, so it must run before the record
// is encoded, or the save would carry the slots of an earlier one.
void UserStatus::PreSaveProcess() {
    if (Inventory().slot_items) set_slot_items = Inventory().slot_items();
}

// Const because the record itself is only read; what changes does so through the link. The
// inventory has to be linked before this is called, otherwise the slots are not restored and no
// error is raised.
void UserStatus::SetRecoverItemSlot() const {
    if (!Inventory().acquire) return;
    // A copy: acquiring may write into the live record this one is.
    const auto slots = set_slot_items;
    for (int id : slots) {
        if (id != 0) Inventory().acquire(id);
    }
}

// Replaces both functions at once. They stay callable until the next set or clear, so whatever
// they capture must live at least that long.
void UserStatus::SetInventoryLink(InventoryLink link) {
    Inventory() = std::move(link);
}

void UserStatus::ClearInventoryLink() {
    Inventory() = InventoryLink{};
}

// Built at the first call and never changed, so the reference, and the member indexes the JSON
// reader relies on, stay valid for the whole run.
const engine::NrbfClass& UserStatus::SerialClass() {
    static const engine::NrbfClass cls = MakeSerialClass();
    return cls;
}

// Relies on a single value having length 1, so that one loop serves both single fields and arrays;
// only the brackets differ. Names go out unescaped, which is fine because they are C++
// identifiers.
std::string UserStatus::ToJson() const {
    std::string s = "{";
    bool first = true;
    for (const engine::NrbfMember& m : SerialClass().Members()) {
        if (!first) s += ',';
        first = false;
        s += '"';
        s += m.name;
        s += "\":";
        if (m.IsArray()) s += '[';
        for (int i = 0; i < m.length; ++i) {
            if (i) s += ',';
            if (m.IsBoolean()) {
                s += BoolsOf(*this, m)[i] ? "true" : "false";
            } else {
                s += std::to_string(IntsOf(*this, m)[i]);
            }
        }
        if (m.IsArray()) s += ']';
    }
    s += '}';
    return s;
}

// Values are stored while the text is still being checked, so a caller that must keep its record
// on failure should pass a separate one and copy it over on success.
bool UserStatus::FromJson(std::string_view text, UserStatus& out, std::string* error) {
    return JsonReader(text, out, error).Run();
}

}  // namespace Quenmark::Murkhold
