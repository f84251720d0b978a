/*
 * Reads and writes members of the two records in UserProfile through rows of name, type and byte
 * offset, with no code per field. Read and Write both start with Locate, which turns the command's
 * path into a record address and a row and checks the index. Element and SetElement then work on
 * the raw memory there and check nothing themselves, so Locate, and for writing CheckOne or
 * CheckList, must have succeeded first. A failure returns false with a message that begins with
 * the path.
 */
#include "RecordFields.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Nrbf.h"
#include "murk_b/Config.h"
#include "murk_b/UserProfile.h"

namespace murkhold_app {

namespace {

using namespace Quenmark::Murkhold;

// The settings record has no stream form of its own; its members by name.
const std::vector<engine::NrbfMember>& ConfigMembers() {
    // Static because Locate hands out pointers to these rows, which must stay valid after the
    // call. A settings field without a row here is reported as not existing.
    static const std::vector<engine::NrbfMember> members = {
        engine::NrbfMember::Of<int32_t>("master_volume", offsetof(UserConfig, master_volume)),
        engine::NrbfMember::Of<int32_t>("language_code", offsetof(UserConfig, language_code)),
        engine::NrbfMember::Of<int32_t>("release_ex_library", offsetof(UserConfig, release_ex_library)),
        engine::NrbfMember::Of<decltype(UserConfig::ending_achievement)>(
            "ending_achievement", offsetof(UserConfig, ending_achievement)),
        engine::NrbfMember::Of<decltype(UserConfig::book_ids)>("book_ids", offsetof(UserConfig, book_ids)),
        engine::NrbfMember::Of<decltype(UserConfig::extra_shelf_status)>(
            "extra_shelf_status", offsetof(UserConfig, extra_shelf_status)),
    };
    return members;
}

// A member of one of the two records, and where that record lies.
struct Located {
    // Start of the whole record, not of the member: the member's offset is still to be added.
    char* base = nullptr;
    // Points into the member table and owns nothing; null until Locate finds the name.
    const engine::NrbfMember* member = nullptr;
};

bool Locate(const ScriptCommand& c, Located& out, std::string& message) {
    UserProfile& profile = UserProfile::Instance();
    const std::vector<engine::NrbfMember>* members = nullptr;
    if (c.path_root == "status") {
        members = &UserStatus::SerialClass().Members();
        out.base = reinterpret_cast<char*>(&profile.user_status);
    } else if (c.path_root == "config") {
        members = &ConfigMembers();
        out.base = reinterpret_cast<char*>(&profile.user_config);
    } else {
        message = c.path + ": not a member of the progress or settings record";
        return false;
    }
    for (const engine::NrbfMember& m : *members)
        if (m.name == c.path_field) out.member = &m;
    // The null test works only if the caller passes a fresh Located, as Read and Write do; a
    // member left from an earlier call would pass for a match.
    if (!out.member) {
        message = c.path + ": the " + (c.path_root == "status" ? "progress" : "settings") +
                  " record has no field " + c.path_field;
        if (c.path_root == "config") {
            message += " (";
            for (size_t i = 0; i < members->size(); ++i) message += (i ? ", " : "") + (*members)[i].name;
            message += ")";
        }
        return false;
    }
    const engine::NrbfMember& m = *out.member;
    // A negative index means the path had none. A single value refuses even [0], though that would
    // name the same memory.
    if (!m.IsArray() && c.path_index >= 0) {
        message = c.path + ": " + m.name + " is not a list";
        return false;
    }
    // With length 5 the indexes 0 to 4 pass and 5 is refused. A path without an index passes too
    // and stands for the whole list.
    if (m.IsArray() && c.path_index >= m.length) {
        message = c.path + ": index " + std::to_string(c.path_index) + " is outside " + m.name + " (length " +
                  std::to_string(m.length) + ")";
        return false;
    }
    return true;
}

// A list lies inside the record, one element after another. The cast comes before the indexing, so
// `i` counts elements, not bytes: element 3 of an int list at offset 16 is read at byte 28.
// Whatever is not a bool is read as int32_t.
long long Element(const Located& at, int i) {
    const char* p = at.base + at.member->offset;
    if (at.member->IsBoolean()) return reinterpret_cast<const bool*>(p)[i] ? 1 : 0;
    return reinterpret_cast<const int32_t*>(p)[i];
}

// The cast to int32_t would change a value out of range without notice, so the value must have
// passed Fits.
void SetElement(const Located& at, int i, long long v) {
    char* p = at.base + at.member->offset;
    if (at.member->IsBoolean())
        reinterpret_cast<bool*>(p)[i] = v != 0;
    else
        reinterpret_cast<int32_t*>(p)[i] = static_cast<int32_t>(v);
}

// Whether `v` fits an element of the member: 0 / 1 for a bool, an int32 otherwise.
bool Fits(const engine::NrbfMember& m, long long v) {
    // So 2 is refused for a bool, and 2147483648 for an int, being one above the largest int32.
    return m.IsBoolean() ? (v == 0 || v == 1) : (v >= INT32_MIN && v <= INT32_MAX);
}

bool CheckOne(const ScriptCommand& c, const engine::NrbfMember& m, std::string& message) {
    const ExpectValue& v = c.value;
    // The kind must match exactly: a single bool takes true or false but not the number 1,
    // although a list of bools does accept 0 and 1.
    if (m.IsBoolean() && v.kind != ExpectValue::Kind::Bool) {
        message = c.path + " takes true or false, not " + v.ToString();
        return false;
    }
    if (!m.IsBoolean() && v.kind != ExpectValue::Kind::Int) {
        message = c.path + " takes a whole number, not " + v.ToString();
        return false;
    }
    if (!Fits(m, v.number)) {
        message = c.path + ": " + v.ToString() + " does not fit a 32-bit int";
        return false;
    }
    return true;
}

bool CheckList(const ScriptCommand& c, const engine::NrbfMember& m, std::string& message) {
    const ExpectValue& v = c.value;
    if (v.kind != ExpectValue::Kind::List) {
        message = c.path + " is a list of " + std::to_string(m.length) +
                  (m.IsBoolean() ? " bools" : " ints") + ": give [a,b,...] or one element as " + c.path +
                  "[I]";
        return false;
    }
    // A list has to be given whole: two values for a member of length 3 are refused, and the
    // record is not partly filled.
    if (static_cast<int>(v.list.size()) != m.length) {
        message = c.path + " holds " + std::to_string(m.length) + " elements, the list gives " +
                  std::to_string(v.list.size());
        return false;
    }
    for (long long e : v.list) {
        // List elements are bare numbers without a kind, so a bool list can be checked by value
        // only: [1,0,2] fails at the 2.
        if (!Fits(m, e)) {
            message = c.path + ": " + std::to_string(e) +
                      (m.IsBoolean() ? " is not 0, 1, true or false" : " does not fit a 32-bit int");
            return false;
        }
    }
    return true;
}

// The kind comes from the member, so a stored true is returned as a Bool with number 1 and not as
// the Int 1.
ExpectValue Scalar(const engine::NrbfMember& m, long long v) {
    ExpectValue out;
    out.kind = m.IsBoolean() ? ExpectValue::Kind::Bool : ExpectValue::Kind::Int;
    out.number = v;
    return out;
}

}  // namespace

bool RecordFields::Read(const ScriptCommand& c, ExpectValue& out, std::string& message) {
    Located at;
    if (!Locate(c, at, message)) return false;
    const engine::NrbfMember& m = *at.member;
    // A member that is not a list is handled as element 0, since Locate has already refused an
    // index on it.
    if (!m.IsArray() || c.path_index >= 0) {
        out = Scalar(m, Element(at, m.IsArray() ? c.path_index : 0));
        return true;
    }
    // Clears whatever the caller left in `out`, as the loop below only appends. Bools go into the
    // list as 0 and 1.
    out = ExpectValue{};
    out.kind = ExpectValue::Kind::List;
    for (int i = 0; i < m.length; ++i) out.list.push_back(Element(at, i));
    return true;
}

bool RecordFields::Write(const ScriptCommand& c, std::string& message) {
    Located at;
    if (!Locate(c, at, message)) return false;
    const engine::NrbfMember& m = *at.member;
    if (!m.IsArray() || c.path_index >= 0) {
        if (!CheckOne(c, m, message)) return false;
        SetElement(at, m.IsArray() ? c.path_index : 0, c.value.number);
        return true;
    }
    // The whole list is checked before the first element is stored, so a bad value at its end
    // leaves the record unchanged. The check also makes the list as long as the member, which
    // keeps list[i] in range below.
    if (!CheckList(c, m, message)) return false;
    for (int i = 0; i < m.length; ++i) SetElement(at, i, c.value.list[i]);
    return true;
}

}  // namespace murkhold_app
