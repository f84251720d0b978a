/*
 * Turns script text into ScriptCommand values and stops at the first failure with a message that
 * names its place. LoadScript reads a file and gives it to ParseScript, which splits it for
 * ParseLine; ParseCommand then looks the word up in CommandTable, and ParseArguments chooses the
 * parser for the rest. These parsers work on views into the line and copy what they keep, so a
 * command outlives its text. They report failure by returning false, with the reason in `message`
 * where they take one. Played files are spliced in by LoadScriptAt, not by ParseLine.
 */
#include "ScriptParser.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <utility>

#include "CommandTable.h"
#include "ExpectPathTable.h"
#include "murk_b/Item.h"

namespace murkhold_app {
namespace {

using Quenmark::Murkhold::Item;

// The Item constants by name, so scripts can say `pick MATTRESS`.
constexpr std::array<std::pair<const char*, int>, 26> kItemNames{{
    {"ROPE_LADDER", Item::ROPE_LADDER},
    {"ROPE_LADDER_B", Item::ROPE_LADDER_B},
    {"GLIDE_HANGER", Item::GLIDE_HANGER},
    {"BOLT_CUTTER", Item::BOLT_CUTTER},
    {"PICKAXE", Item::PICKAXE},
    {"RED_KEY", Item::RED_KEY},
    {"MATTRESS", Item::MATTRESS},
    {"MEAT_FREEZED", Item::MEAT_FREEZED},
    {"WINDOW_HANDLE", Item::WINDOW_HANDLE},
    {"PLASTIC_BOMB", Item::PLASTIC_BOMB},
    {"RIB_SPREADER", Item::RIB_SPREADER},
    {"LIGHTBOX_WHITE", Item::LIGHTBOX_WHITE},
    {"LIGHTBOX_RED", Item::LIGHTBOX_RED},
    {"MOTHERS_FILM", Item::MOTHERS_FILM},
    {"COCKLEBUR", Item::COCKLEBUR},
    {"CRACKED_VASE", Item::CRACKED_VASE},
    {"GARDEN_SCISSORS", Item::GARDEN_SCISSORS},
    {"SURGICAL_SUTURE", Item::SURGICAL_SUTURE},
    {"SOMEONE", Item::SOMEONE},
    {"HANDSAW", Item::HANDSAW},
    {"WEIGHT", Item::WEIGHT},
    {"UNDERWEAR", Item::UNDERWEAR},
    {"BLOOD_VASE", Item::BLOOD_VASE},
    {"WOMENS_HAIR", Item::WOMENS_HAIR},
    {"TELEPOD_MARKER_1", Item::TELEPOD_MARKER_1},
    {"TELEPOD_MARKER_3", Item::TELEPOD_MARKER_3},
}};

// Includes '\r', so a script with Windows line ends parses the same: ParseScript splits at '\n'
// and Trim takes the '\r' off.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Returns a narrower view of the same characters and copies nothing, so the result is valid just
// as long as the text behind `s`.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A `#` outside a quoted string starts a comment.
std::string_view StripComment(std::string_view s) {
    // Tracks whether the scan is inside quotes. A backslash there skips the next character, so an
    // escaped quote does not end the string: in `"a\"#b" # note` the first # is kept and the
    // second starts the comment.
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (quoted && s[i] == '\\') {
            ++i;
        } else if (s[i] == '"') {
            quoted = !quoted;
        } else if (s[i] == '#' && !quoted) {
            return s.substr(0, i);
        }
    }
    return s;
}

// Accepts a whole decimal number and nothing around it. `out` is written on success alone, so
// callers can try another reading after a failure.
bool ParseInt(std::string_view s, long long& out) {
    // Twenty characters are enough for the longest value, a minus sign and 19 digits.
    if (s.empty() || s.size() > 20) return false;
    std::string text(s);
    char* end = nullptr;
    errno = 0;
    // strtoll needs a terminated string, which a view is not, hence the copy. errno is cleared
    // first because strtoll sets it on overflow but does not reset it; `end` short of the text's
    // end means trailing characters such as the x of "12x".
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size()) return false;
    // strtoll takes leading spaces and a plus sign; a script number has neither.
    if (!(text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) return false;
    out = v;
    return true;
}

// Checks the range before the cast, so 2147483648 is refused instead of wrapping to a negative
// number.
bool ParseInt32(std::string_view s, int& out) {
    long long v = 0;
    if (!ParseInt(s, v) || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    std::string text(s);
    // Keeps out what strtof would take but a script should not hold: leading spaces, a plus sign,
    // "inf" and "nan". "-inf" gets past this test and is stopped by isfinite below, as is a number
    // too large for a float.
    if (!(text[0] == '-' || text[0] == '.' || (text[0] >= '0' && text[0] <= '9'))) return false;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Compares character ranges instead of calling isalpha, so the locale has no say. A digit may not
// come first, which lets ParseTravel and ParseArg tell names from numbers.
bool IsIdentifier(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return !(s[0] >= '0' && s[0] <= '9');
}

// A quoted string with \n, \t, \" and \\ escapes; `s` starts at the quote.
// Returns the characters used, 0 when it is not a well-formed string.
size_t ParseQuoted(std::string_view s, std::string& out) {
    // A well-formed string uses at least its two quotes, so 0 cannot be mistaken for success.
    // Callers compare the result with the length of their text to refuse anything after the
    // closing quote: `"a\n"` is 5 characters, gives 2 and returns 5.
    if (s.empty() || s[0] != '"') return 0;
    out.clear();
    for (size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') return i + 1;
        if (c == '\\') {
            // A backslash as the last character escapes nothing, so the string is not well formed.
            if (++i >= s.size()) return 0;
            switch (s[i]) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                default:
                    return 0;
            }
        } else {
            out += c;
        }
    }
    return 0;
}

// A handler argument as a template writes one: int, float, bool or string.
bool ParseArg(std::string_view s, engine::MethodArg& out) {
    // Tries the narrowest reading first, since the type chosen here matters in
    // HandlerRef::Matches: 2 becomes an int, 2.5 a float, true a bool, and a bare word such as
    // door a string. Quotes force a string, so "2" in quotes stays text.
    s = Trim(s);
    if (s.empty()) return false;
    if (s[0] == '"') {
        std::string text;
        if (ParseQuoted(s, text) != s.size()) return false;
        out = text;
        return true;
    }
    int i = 0;
    float f = 0;
    if (ParseInt32(s, i)) {
        out = i;
    } else if (ParseFloat(s, f)) {
        out = f;
    } else if (s == "true" || s == "false") {
        // Must come before the identifier test, which would take true and false as strings.
        out = (s == "true");
    } else if (IsIdentifier(s)) {
        out = std::string(s);
    } else {
        return false;
    }
    return true;
}

// Reads NAME or NAME(ARG). Without parentheses `has_arg` is left alone, and Matches then accepts
// the handler with whatever argument is bound; NAME() is refused, because ParseArg does not take
// an empty argument.
bool ParseHandler(std::string_view s, HandlerRef& out, std::string& message) {
    s = Trim(s);
    const size_t open = s.find('(');
    if (open == std::string_view::npos) {
        if (!IsIdentifier(s)) {
            message = "expected a handler name, found \"" + std::string(s) + "\"";
            return false;
        }
        out.method = std::string(s);
        return true;
    }
    if (s.back() != ')') {
        message = "a handler argument must close with ')': \"" + std::string(s) + "\"";
        return false;
    }
    const std::string_view name = Trim(s.substr(0, open));
    if (!IsIdentifier(name)) {
        message = "expected a handler name before '(', found \"" + std::string(name) + "\"";
        return false;
    }
    out.method = std::string(name);
    // The first '(' opens the argument and the last character closes it, so parentheses inside a
    // string argument are kept. For "Go(12)" `open` is 2 and the length is 6 - 2 - 2 = 2, which
    // gives "12".
    const std::string_view arg = s.substr(open + 1, s.size() - open - 2);
    if (!ParseArg(arg, out.arg)) {
        message =
            "bad handler argument \"" + std::string(arg) + "\" (an int, a float, true, false or a string)";
        return false;
    }
    out.has_arg = true;
    return true;
}

// The handler of a tap or a use, with `on NAME` after it when the script
// names one of several targets bound to it. A handler whose argument closes
// the text has no `on` (a string argument may hold the word).
bool ParseTapped(std::string_view s, ScriptCommand& c, std::string& message) {
    // Works from the end of the text. In "Open on DOOR" the last word is DOOR and the word before
    // it is "on", so `c.on` becomes DOOR and "Open" goes to ParseHandler.
    s = Trim(s);
    const size_t last_space = s.find_last_of(" \t");
    if (!s.empty() && s.back() != ')' && last_space != std::string_view::npos) {
        const std::string_view before = Trim(s.substr(0, last_space));
        const size_t on_space = before.find_last_of(" \t");
        if (on_space != std::string_view::npos && before.substr(on_space + 1) == "on") {
            c.on = std::string(s.substr(last_space + 1));
            return ParseHandler(before.substr(0, on_space), c.handler, message);
        }
    }
    // Catches "Open on" with the name left out, which would otherwise be reported as a bad handler
    // name.
    if (s.size() > 3 && s.substr(s.size() - 3) == " on") {
        message = "on takes the name of the target's object: on NAME";
        return false;
    }
    return ParseHandler(s, c.handler, message);
}

// The first character decides between a string and a list; the rest is tried as a bool, a whole
// number and then a bare word. The order matters because the bare word would accept the other two.
bool ParseValue(std::string_view s, ExpectValue& out, std::string& message) {
    s = Trim(s);
    if (s.empty()) {
        message = "expect needs a value after the operator";
        return false;
    }
    if (s[0] == '"') {
        out.kind = ExpectValue::Kind::String;
        if (ParseQuoted(s, out.text) != s.size()) {
            message = "bad string " + std::string(s) + " (escapes are \\n \\t \\\" \\\\)";
            return false;
        }
        return true;
    }
    if (s[0] == '[') {
        out.kind = ExpectValue::Kind::List;
        // Also stops a lone "[", whose last character is not ']', so the `size() - 2` below cannot
        // wrap around.
        if (s.back() != ']') {
            message = "a list must close with ']': " + std::string(s);
            return false;
        }
        std::string_view body = Trim(s.substr(1, s.size() - 2));
        out.list.clear();
        // Takes one element per turn: "[1, true, 3]" gives 1, 1, 3, and "[]" leaves the list
        // empty. An empty element, as in "[1,,2]", fails in ParseInt; a comma at the very end
        // needs its own check, because the loop would simply stop there.
        while (!body.empty()) {
            const size_t comma = body.find(',');
            const std::string_view element = Trim(body.substr(0, comma));
            long long v = 0;
            if (element == "true" || element == "false") {
                v = element == "true";
            } else if (!ParseInt(element, v)) {
                message = "a list holds integers or true / false; found \"" + std::string(element) + "\"";
                return false;
            }
            out.list.push_back(v);
            if (comma == std::string_view::npos) break;
            body = Trim(body.substr(comma + 1));
            if (body.empty()) {
                message = "a list must not end with ','";
                return false;
            }
        }
        return true;
    }
    if (s == "true" || s == "false") {
        out.kind = ExpectValue::Kind::Bool;
        // A bool is kept in `number` as 1 or 0, with `kind` telling it from an Int when it is
        // printed.
        out.number = (s == "true");
        return true;
    }
    if (ParseInt(s, out.number)) {
        out.kind = ExpectValue::Kind::Int;
        return true;
    }
    // A word without spaces needs no quotes. A number with a fraction ends up here too, since
    // ParseInt refuses it: 1.5 is kept as the string "1.5".
    if (s.find_first_of(" \t") == std::string_view::npos) {
        out.kind = ExpectValue::Kind::String;
        out.text = std::string(s);
        return true;
    }
    message = "a value with spaces must be quoted: " + std::string(s);
    return false;
}

// Lists the syntax of each known path, for the message about an unknown one.
std::string PathList() {
    std::string list;
    for (const ExpectPath& p : ExpectPathTable::All())
        list += (list.empty() ? "" : ", ") + std::string(p.syntax);
    return list;
}

// The argument in parentheses of played(...), log(...) and targets(...).
bool ParsePathArgument(const ExpectPath& row, std::string_view rest, ScriptCommand& c, std::string& message) {
    if (rest.size() < 2 || rest.front() != '(' || rest.back() != ')') {
        message = c.path_root + " takes an argument in parentheses: " + row.syntax;
        return false;
    }
    // Only a Text row has its quotes removed at this point. A Handler row keeps its argument as
    // written, because ParseHandler reads the quotes itself to tell a string argument from a
    // number.
    const std::string_view arg = rest.substr(1, rest.size() - 2);
    if (row.shape == ExpectPath::Shape::Text && !arg.empty() && arg.front() == '"') {
        if (ParseQuoted(arg, c.path_arg) != arg.size()) {
            message = "bad string in " + c.path_root + "(...)";
            return false;
        }
    } else {
        c.path_arg = std::string(arg);
    }
    if (c.path_arg.empty()) {
        message = c.path_root + "(...) needs an argument";
        return false;
    }
    // The id is needed as a number, so it is stored in `path_index` beside the text in `path_arg`.
    if (row.shape == ExpectPath::Shape::SoundId &&
        (!ParseInt32(c.path_arg, c.path_index) || c.path_index < 0)) {
        message = c.path_root + "(...) takes a sound id, found \"" + c.path_arg + "\"";
        return false;
    }
    if (row.shape == ExpectPath::Shape::Handler) return ParseHandler(c.path_arg, c.handler, message);
    return true;
}

// PATH: root, then what its row takes: .field, [index] or (argument).
bool ParsePath(std::string_view s, ScriptCommand& c, std::string& message) {
    using Shape = ExpectPath::Shape;
    // Cuts the path from left to right. For a Field row, `status.girl_dead[3]` gives the root
    // status, then the field girl_dead, then the index 3. The shape in the table's row decides
    // which parts are allowed.
    c.path = std::string(s);
    size_t i = 0;
    while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_')) ++i;
    c.path_root = std::string(s.substr(0, i));
    std::string_view rest = s.substr(i);
    const ExpectPath* row = ExpectPathTable::Find(c.path_root);
    if (!row) {
        message = "unknown path \"" + std::string(s) + "\" (" + PathList() + ")";
        return false;
    }
    if (row->shape == Shape::SoundId || row->shape == Shape::Text || row->shape == Shape::Handler)
        return ParsePathArgument(*row, rest, c, message);
    if (row->shape == Shape::Field) {
        if (rest.empty() || rest[0] != '.') {
            message = c.path_root + " needs a field: " + c.path_root + ".FIELD";
            return false;
        }
        rest.remove_prefix(1);
        // find gives npos when there is no '[', and min turns that into the end of the text, so
        // the field is everything that is left.
        const size_t j = std::min(rest.find('['), rest.size());
        c.path_field = std::string(rest.substr(0, j));
        if (!IsIdentifier(c.path_field)) {
            message = "bad field name in \"" + std::string(s) + "\"";
            return false;
        }
        rest = rest.substr(j);
    }
    if (rest.empty()) {
        // Nothing left is fine for a plain path and for a field without an index; an Index row is
        // the one that cannot do without.
        if (row->shape != Shape::Index) return true;
        message = std::string(row->root) + " needs an index: " + row->syntax;
        return false;
    }
    const bool indexed = row->shape != Shape::Plain;
    // The order of the tests counts: both brackets are checked before the text between them is cut
    // out, and the number has to be read before its sign can be checked.
    if (!indexed || rest.front() != '[' || rest.back() != ']' ||
        !ParseInt32(rest.substr(1, rest.size() - 2), c.path_index) || c.path_index < 0) {
        message = "bad path \"" + std::string(s) + "\"";
        return false;
    }
    return true;
}

// The length of the path at the start of `rest`: up to the first space
// outside parentheses and quotes (log(TEXT) may hold spaces).
size_t PathLength(std::string_view rest) {
    // For `log("a b") == 1` the result is 10: the space between a and b lies inside quotes and
    // parentheses. Quotes are tracked apart from depth so that a ')' in a string does not close
    // the argument. With a parenthesis left open the rest of the line counts as path, and the
    // caller then finds no operator.
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char ch = rest[i];
        if (quoted) {
            if (ch == '\\')
                ++i;
            else if (ch == '"')
                quoted = false;
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == '(') {
            ++depth;
        } else if (ch == ')') {
            --depth;
        } else if (IsSpace(ch) && depth == 0) {
            return i;
        }
    }
    return rest.size();
}

bool ParseOperator(std::string_view op, CompareOp& out) {
    static constexpr std::pair<const char*, CompareOp> kOps[] = {
        {"==", CompareOp::Eq}, {"!=", CompareOp::Ne}, {"<", CompareOp::Lt},
        {"<=", CompareOp::Le}, {">", CompareOp::Gt},  {">=", CompareOp::Ge},
    };
    // Compares the whole word, so "<=" is not taken for "<". `out` keeps its value when nothing
    // matches.
    for (const auto& [text, value] : kOps)
        if (op == text) out = value;
    return std::any_of(std::begin(kOps), std::end(kOps), [&](const auto& o) { return op == o.first; });
}

// The path at the start of `rest`, parsed into `c`; `after` is what follows
// it. `usage` is the message when either is missing.
bool ParseLeadingPath(std::string_view rest, const char* usage, ScriptCommand& c, std::string_view& after,
                      std::string& message) {
    // On success `after` is trimmed and not empty, which ParseExpect and ParseSet rely on.
    const size_t i = PathLength(rest);
    const std::string_view path = rest.substr(0, i);
    after = Trim(rest.substr(i));
    if (path.empty() || after.empty()) {
        message = usage;
        return false;
    }
    return ParsePath(path, c, message);
}

// `expect PATH OP VALUE`, and the same check of `wait-until` (`word`).
bool ParseExpect(std::string_view rest, ScriptCommand& c, std::string& message,
                 const std::string& word = "expect") {
    std::string_view after;
    // The message built here is a temporary that lives until the call returns; that is long
    // enough, since ParseLeadingPath copies it into `message`.
    if (!ParseLeadingPath(rest, (word + " takes PATH OP VALUE").c_str(), c, after, message)) return false;
    // The operator runs up to the next space, so "==5" is read as one unknown operator and not as
    // == and 5.
    const size_t op_end = after.find_first_of(" \t");
    const std::string_view op = after.substr(0, op_end);
    if (!ParseOperator(op, c.op)) {
        message = "unknown operator \"" + std::string(op) + "\" (== != < <= > >=)";
        return false;
    }
    if (op_end == std::string_view::npos) {
        message = word + " needs a value after the operator";
        return false;
    }
    if (!ParseValue(after.substr(op_end), c.value, message)) return false;
    // Bools pass with the ordering operators because they are held as numbers; strings and lists
    // can just be equal or not. This is settled at parse time, so a script fails before any of it
    // runs.
    const bool ordered = c.op != CompareOp::Eq && c.op != CompareOp::Ne;
    if (ordered && (c.value.kind == ExpectValue::Kind::String || c.value.kind == ExpectValue::Kind::List)) {
        message = std::string("operator ") + ToString(c.op) + " compares numbers; use == or != for " +
                  c.value.ToString();
        return false;
    }
    return true;
}

// `wait-until PATH OP VALUE [SECONDS]`: a last word that is a number, after
// a path, an operator and a value, is the time limit.
bool ParseWaitUntil(std::string_view rest, ScriptCommand& c, std::string& message) {
    constexpr float kDefaultLimit = 60;
    // Set before the text is looked at, so it holds whenever no limit is given.
    c.seconds = kDefaultLimit;
    std::string_view check = rest;
    const size_t last = rest.find_last_of(" \t");
    if (last != std::string_view::npos) {
        const std::string_view head = Trim(rest.substr(0, last));
        // Counts the words before the last one, by their first characters. In `PATH >= 5` two
        // words come before the 5, so it is the value and the limit stays at 60; in `PATH >= 5 10`
        // there are three, so 10 is the limit and `PATH >= 5` is the check.
        int words = 0;
        for (size_t i = 0; i < head.size(); ++i)
            words +=
                head[i] != ' ' && head[i] != '\t' && (i == 0 || head[i - 1] == ' ' || head[i - 1] == '\t');
        float seconds = 0;
        if (words >= 3 && ParseFloat(rest.substr(last + 1), seconds)) {
            if (seconds <= 0 || seconds > 3600) {
                message = "wait-until waits from more than 0 up to 3600 seconds, found " +
                          std::string(rest.substr(last + 1));
                return false;
            }
            c.seconds = seconds;
            // The limit is cut off, so ParseExpect sees the same form as an expect command.
            check = head;
        }
    }
    return ParseExpect(check, c, message, "wait-until");
}

bool ParseSet(std::string_view rest, ScriptCommand& c, std::string& message) {
    std::string_view value;
    if (!ParseLeadingPath(rest, "set takes PATH VALUE", c, value, message)) return false;
    // Find cannot return null here: ParsePath has already refused a root that is not in the table.
    if (!ExpectPathTable::Find(c.path_root)->settable) {
        message = "set writes status.FIELD[I] and config.FIELD[I], not " + c.path;
        return false;
    }
    if (!ParseValue(value, c.value, message)) return false;
    // Bare words and fractions arrive from ParseValue as strings, so they are refused here along
    // with quoted text.
    if (c.value.kind == ExpectValue::Kind::String) {
        message = "set takes true, false, a whole number or a list, not " + c.value.ToString();
        return false;
    }
    return true;
}

bool ParseTravel(std::string_view rest, ScriptCommand& c, std::string& message) {
    // An identifier cannot start with a digit, so a stage id never ends up as a class name. The
    // result is in `word` for a name and in `number` for an id.
    if (IsIdentifier(rest)) {
        c.word = std::string(rest);
        return true;
    }
    if (!ParseInt32(rest, c.number) || c.number <= 0) {
        message = "travel takes a stage id above 0 or a class name, found \"" + std::string(rest) + "\"";
        return false;
    }
    return true;
}

// "film PREFIX SECONDS" or "film off". A picture every frame is the most
// there can be; more than ten seconds apart is no film.
bool ParseFilm(std::string_view rest, ScriptCommand& c, std::string& message) {
    if (rest == "off") {
        c.word = "off";
        return true;
    }
    // Splits at the first space, so a prefix cannot hold one, and a third word is refused.
    // "shots/a 0.5" gives the word shots/a and 0.5 seconds.
    const size_t sep = rest.find_first_of(" \t");
    const std::string_view seconds =
        sep == std::string_view::npos ? std::string_view{} : Trim(rest.substr(sep));
    if (sep == std::string_view::npos || seconds.find_first_of(" \t") != std::string_view::npos ||
        !ParseFloat(seconds, c.seconds) || !(c.seconds > 0 && c.seconds <= 10)) {
        message = "film takes a file prefix and the seconds between pictures (above 0, at most 10), or off";
        return false;
    }
    c.word = std::string(rest.substr(0, sep));
    return true;
}

// One word out of a few.
bool ParseChoice(std::string_view rest, std::initializer_list<const char*> words, std::string& out) {
    // `out` is written just when a word matches, so the command keeps no unknown choice.
    for (const char* w : words)
        if (rest == w) out = w;
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return rest == w; });
}

bool ParseItem(std::string_view text, int& item, std::string& message) {
    // ParseItemName returns 0 for what it does not know, so 0 is never a valid item here.
    item = ParseItemName(text);
    if (item == 0) message = "unknown item \"" + std::string(text) + "\"";
    return item != 0;
}

// Checks the arguments for the kind of command found in the table and stores them in `c`. `rest`
// comes in trimmed. A kind without a case of its own reaches the return at the end and is refused.
bool ParseArguments(const CommandInfo& info, std::string_view rest, ScriptCommand& c, std::string& message) {
    using K = ScriptCommand::Kind;
    const std::string word = info.word;
    // With the ends trimmed, a space left in `rest` means a second word.
    const bool one_word = !rest.empty() && rest.find_first_of(" \t") == std::string_view::npos;
    auto needs_one = [&](const char* what) {
        if (!one_word) message = word + " takes one argument: " + what;
        return one_word;
    };
    // Returns false each time, so it can close an || chain: the message is set just when the
    // choice before it has failed.
    auto bad = [&](const char* what) {
        message = word + " takes " + what + ", found \"" + std::string(rest) + "\"";
        return false;
    };
    switch (info.kind) {
        case K::NewGame:
        case K::Continue:
        case K::Deselect:
        case K::Back:
        case K::Restart:
        case K::CloseAd:
        case K::Dump:
            if (rest.empty()) return true;
            message = word + " takes no argument";
            return false;
        case K::Tap:
            if (!rest.empty()) return ParseTapped(rest, c, message);
            message = "tap takes a handler: tap HANDLER or tap HANDLER(ARG), then maybe on NAME";
            return false;
        case K::Pick:
            return needs_one("an item id or name") && ParseItem(rest, c.item, message);
        case K::Use: {
            // Splits at the first space alone: the item is one word, while the handler after it
            // may hold spaces in a string argument or carry an `on NAME`.
            const size_t sep = rest.find_first_of(" \t");
            if (rest.empty() || sep == std::string_view::npos) {
                message = "use takes an item and a handler: use ITEM HANDLER[(ARG)]";
                return false;
            }
            return ParseItem(rest.substr(0, sep), c.item, message) &&
                   ParseTapped(rest.substr(sep), c, message);
        }
        case K::Select:
            if (!needs_one("a slot 1 to 4")) return false;
            if (ParseInt32(rest, c.number) && c.number >= 1 && c.number <= 4) return true;
            return bad("a slot 1 to 4");
        case K::Answer:
            return needs_one("yes, no or ok") &&
                   (ParseChoice(rest, {"yes", "no", "ok"}, c.word) || bad("yes, no or ok"));
        case K::Arrow:
            return needs_one("left, right, up or down") &&
                   (ParseChoice(rest, {"left", "right", "up", "down"}, c.word) ||
                    bad("left, right, up or down"));
        case K::Travel:
            return needs_one("a stage id or a class name") && ParseTravel(rest, c, message);
        case K::Wait:
            if (!needs_one("seconds")) return false;
            if (ParseFloat(rest, c.seconds) && c.seconds >= 0 && c.seconds <= 3600) return true;
            return bad("seconds from 0 to 3600");
        case K::WaitUntil:
            return ParseWaitUntil(rest, c, message);
        case K::Frames:
            if (!needs_one("a frame count")) return false;
            if (ParseInt32(rest, c.number) && c.number >= 0 && c.number <= 216000) return true;
            return bad("a count from 0 to 216000");
        case K::Set:
            return ParseSet(rest, c, message);
        case K::Expect:
            return ParseExpect(rest, c, message);
        case K::Play:
            if (!needs_one("a script file")) return false;
            // Stored as written. LoadScriptAt resolves a relative path later, when it knows the
            // folder of the script that holds the command.
            c.word = std::string(rest);
            return true;
        case K::Shot:
            if (!needs_one("a picture file")) return false;
            c.word = std::string(rest);
            return true;
        case K::Film:
            return ParseFilm(rest, c, message);
    }
    return false;
}

// Expects text that is trimmed and not empty, as ParseLine passes it; otherwise the word would be
// empty. `kind` is set before the arguments are parsed, and ParseLine drops the command if they
// fail.
bool ParseCommand(std::string_view text, ScriptCommand& c, std::string& message) {
    const size_t space = text.find_first_of(" \t");
    const std::string_view word = text.substr(0, space);
    const std::string_view rest =
        space == std::string_view::npos ? std::string_view{} : Trim(text.substr(space));
    const CommandInfo* info = CommandTable::Find(word);
    if (!info) {
        std::string words;
        for (const CommandInfo& i : CommandTable::All())
            words += (words.empty() ? "" : ", ") + std::string(i.word);
        message = "unknown command \"" + std::string(word) + "\" (" + words + ")";
        return false;
    }
    c.kind = info->kind;
    return ParseArguments(*info, rest, c, message);
}
}  // namespace

std::string HandlerRef::ToString() const {
    if (!has_arg) return method;
    return method + "(" + engine::ToString(arg) + ")";
}

// A handler written without an argument matches the method whatever is bound to it. With one,
// equal types are compared directly and an int may equal a float: Go(2) matches a bound 2.0. Other
// mixed types do not match, so true is not 1.
bool HandlerRef::Matches(const std::string& bound_method, const engine::MethodArg& bound_arg) const {
    if (bound_method != method) return false;
    if (!has_arg) return true;
    if (arg.index() == bound_arg.index()) return arg == bound_arg;
    // An int written in the script matches a float bound in the template, and back.
    auto number = [](const engine::MethodArg& a, double& out) {
        if (auto* i = std::get_if<int>(&a))
            out = *i;
        else if (auto* f = std::get_if<float>(&a))
            out = *f;
        else
            return false;
        return true;
    };
    // Both sides are converted to double, which holds each int and each float exactly, so the
    // comparison adds no rounding of its own.
    double a = 0, b = 0;
    return number(arg, a) && number(bound_arg, b) && a == b;
}

std::string ExpectValue::ToString() const {
    switch (kind) {
        case Kind::Int:
            return std::to_string(number);
        case Kind::Bool:
            return number ? "true" : "false";
        case Kind::String: {
            std::string s = "\"";
            // Puts the escapes back that ParseQuoted resolves, so the printed value can be pasted
            // into a script and reads as the same string.
            for (char c : text) {
                if (c == '\n')
                    s += "\\n";
                else if (c == '\t')
                    s += "\\t";
                else if (c == '"')
                    s += "\\\"";
                else if (c == '\\')
                    s += "\\\\";
                else
                    s += c;
            }
            return s + "\"";
        }
        case Kind::List: {
            std::string s = "[";
            // Elements are printed as the integers they are stored as, so a list written
            // [true,false] comes out as [1,0].
            for (size_t i = 0; i < list.size(); ++i) s += (i ? "," : "") + std::to_string(list[i]);
            return s + "]";
        }
    }
    return "";
}

// The reverse of the table in ParseOperator; a new operator needs an entry in both.
const char* ToString(CompareOp op) {
    switch (op) {
        case CompareOp::Eq:
            return "==";
        case CompareOp::Ne:
            return "!=";
        case CompareOp::Lt:
            return "<";
        case CompareOp::Le:
            return "<=";
        case CompareOp::Gt:
            return ">";
        case CompareOp::Ge:
            return ">=";
    }
    return "?";
}

std::string ScriptCommand::Where() const {
    return file + ":" + std::to_string(line);
}

// Has three outcomes: false with a reason, true with a command in `out`, and true with `out` empty
// for a blank or comment line. Callers have to check `out` before they use it.
bool ParseLine(std::string_view text, const std::string& file, int line, std::optional<ScriptCommand>& out,
               std::string* error) {
    // Emptied first, so a caller that reuses the variable cannot run the previous command again
    // after a blank line or an error.
    out.reset();
    // Measured on the whole line, before the comment is removed, so a long comment counts too.
    if (text.size() > kMaxLineBytes) {
        if (error)
            *error = file + ":" + std::to_string(line) + ": the line is longer than " +
                     std::to_string(kMaxLineBytes) + " bytes; a command is one short line";
        return false;
    }
    const std::string_view body = Trim(StripComment(text));
    if (body.empty()) return true;
    ScriptCommand c;
    c.file = file;
    c.line = line;
    c.source = std::string(body);
    std::string message;
    if (!ParseCommand(body, c, message)) {
        if (error) *error = c.Where() + ": " + message;
        return false;
    }
    out = std::move(c);
    return true;
}

// Stops at the first bad line and leaves the commands before it in `out`, so the result should be
// used just when this returns true.
bool ParseScript(std::string_view text, const std::string& file, Script& out, std::string* error) {
    out.file = file;
    out.commands.clear();
    int line = 0;
    size_t pos = 0;
    // A last line needs no line break: for "a\nb" the second turn finds no '\n', takes the text's
    // end and leaves the loop. Blank lines and comments add to `line` but give no command, which
    // keeps the numbers in messages right.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        ++line;
        std::optional<ScriptCommand> c;
        if (!ParseLine(text.substr(pos, end - pos), file, line, c, error)) return false;
        if (c) out.commands.push_back(std::move(*c));
        if (end == text.size()) break;
        pos = end + 1;
    }
    return true;
}

namespace {

// Deep enough for parts that play parts; a file that plays itself, at any
// remove, runs into it.
constexpr int kMaxPlayDepth = 8;

// The text of a script file, bounded: a folder, a device or a pipe is not a
// script (and /dev/zero never ends), nor is a file of megabytes.
bool ReadScriptFile(const std::string& path, std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return false;
    };
    std::error_code ec;
    // status follows symbolic links, so a link to a device or folder is refused like its target.
    // The kind is checked before the file is opened, because opening a pipe can block until
    // something writes to it.
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) return fail("cannot read the script: no such file");
    if (!std::filesystem::is_regular_file(status)) return fail("not a regular file, so not a script");
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) return fail("cannot read the script");
    // Read to one byte past the limit, so a file that grew is caught too.
    text.assign(std::min<uintmax_t>(size, kMaxScriptBytes) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // The read asks for one byte more than the size found, so it normally stops at the end of the
    // file; cutting to gcount drops the filler that was not overwritten.
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes)
        return fail("the script is larger than " + std::to_string(kMaxScriptBytes >> 20) +
                    " MiB; not a script");
    return true;
}

// Loads a file and replaces each play command by the commands of the file it names, recursively,
// so the result is one flat list without plays. Spliced commands keep their own file and line, and
// messages about them still point at the part they came from.
bool LoadScriptAt(const std::string& path, int depth, Script& out, std::string* error) {
    std::string text;
    if (!ReadScriptFile(path, text, error)) return false;
    Script read;
    if (!ParseScript(text, path, read, error)) return false;
    out.file = path;
    out.commands.clear();
    for (ScriptCommand& c : read.commands) {
        if (c.kind != ScriptCommand::Kind::Play) {
            out.commands.push_back(std::move(c));
            continue;
        }
        // The first file has depth 0, so a play is refused in a file at depth 8, the ninth in the
        // chain. This is what ends a cycle; no list of visited files is kept, and playing the same
        // part twice in a row is allowed.
        if (depth >= kMaxPlayDepth) {
            if (error)
                *error = c.Where() + ": play nests more than " + std::to_string(kMaxPlayDepth) +
                         " files deep (does a file play itself?)";
            return false;
        }
        // A relative path starts from the folder of the playing script, not from the working
        // directory: `play b.txt` in parts/a.txt loads parts/b.txt.
        const std::filesystem::path part(c.word);
        const std::string part_path =
            part.is_absolute() ? c.word : (std::filesystem::path(path).parent_path() / part).string();
        Script played;
        std::string why;
        // Each level puts its own place in front of the reason, so the message reads as the chain
        // of plays from the outermost file to the line that failed.
        if (!LoadScriptAt(part_path, depth + 1, played, &why)) {
            if (error) *error = c.Where() + ": " + why;
            return false;
        }
        for (ScriptCommand& p : played.commands) out.commands.push_back(std::move(p));
    }
    return true;
}

}  // namespace

bool LoadScript(const std::string& path, Script& out, std::string* error) {
    return LoadScriptAt(path, 0, out, error);
}

// Takes a number or a constant's name, with upper and lower case told apart. A number must lie
// from 1 to MAX_ITEM - 1; outside that the result is 0, the same as for an unknown name.
int ParseItemName(std::string_view name) {
    int id = 0;
    if (ParseInt32(name, id)) return id > 0 && id < Item::MAX_ITEM ? id : 0;
    for (const auto& [n, v] : kItemNames)
        if (name == n) return v;
    return 0;
}

// Falls back to the number for an item without a name in the table. ParseItemName reads either
// form, so for a valid id the result can be used in a script.
std::string ItemConstantName(int item_id) {
    for (const auto& [n, v] : kItemNames)
        if (v == item_id) return n;
    return std::to_string(item_id);
}

}  // namespace murkhold_app
