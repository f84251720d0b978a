#include "ScriptParser.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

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

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A `#` outside a quoted string starts a comment.
std::string_view StripComment(std::string_view s) {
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

bool ParseInt(std::string_view s, long long& out) {
    if (s.empty() || s.size() > 20) return false;
    std::string text(s);
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size()) return false;
    // strtoll takes leading spaces and a plus sign; a script number has neither.
    if (!(text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) return false;
    out = v;
    return true;
}

bool ParseInt32(std::string_view s, int& out) {
    long long v = 0;
    if (!ParseInt(s, v) || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    std::string text(s);
    if (!(text[0] == '-' || text[0] == '.' || (text[0] >= '0' && text[0] <= '9'))) return false;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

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
    if (s.empty() || s[0] != '"') return 0;
    out.clear();
    for (size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') return i + 1;
        if (c == '\\') {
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
        out = (s == "true");
    } else if (IsIdentifier(s)) {
        out = std::string(s);
    } else {
        return false;
    }
    return true;
}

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
    const std::string_view arg = s.substr(open + 1, s.size() - open - 2);
    if (!ParseArg(arg, out.arg)) {
        message =
            "bad handler argument \"" + std::string(arg) + "\" (an int, a float, true, false or a string)";
        return false;
    }
    out.has_arg = true;
    return true;
}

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
        if (s.back() != ']') {
            message = "a list must close with ']': " + std::string(s);
            return false;
        }
        std::string_view body = Trim(s.substr(1, s.size() - 2));
        out.list.clear();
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
        out.number = (s == "true");
        return true;
    }
    if (ParseInt(s, out.number)) {
        out.kind = ExpectValue::Kind::Int;
        return true;
    }
    if (s.find_first_of(" \t") == std::string_view::npos) {
        out.kind = ExpectValue::Kind::String;
        out.text = std::string(s);
        return true;
    }
    message = "a value with spaces must be quoted: " + std::string(s);
    return false;
}

constexpr std::array<const char*, 11> kPlainPaths{"stage",      "scene",  "slots",   "selected",
                                                  "quicksaves", "dialog", "windows", "ended",
                                                  "status",     "config", "heart"};

// PATH: root, optional .field, optional [index], optional (arg).
bool ParsePath(std::string_view s, ScriptCommand& c, std::string& message) {
    c.path = std::string(s);
    size_t i = 0;
    while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_')) ++i;
    c.path_root = std::string(s.substr(0, i));
    std::string_view rest = s.substr(i);
    if (c.path_root == "played" || c.path_root == "log" || c.path_root == "targets") {
        if (rest.size() < 2 || rest.front() != '(' || rest.back() != ')') {
            message = c.path_root + " takes an argument in parentheses: " + c.path_root + "(...)";
            return false;
        }
        std::string_view arg = rest.substr(1, rest.size() - 2);
        if (c.path_root == "log" && !arg.empty() && arg.front() == '"') {
            if (ParseQuoted(arg, c.path_arg) != arg.size()) {
                message = "bad string in log(...)";
                return false;
            }
        } else {
            c.path_arg = std::string(arg);
        }
        if (c.path_root == "played") {
            if (!ParseInt32(c.path_arg, c.path_index) || c.path_index < 0) {
                message = "played(...) takes a sound id, found \"" + c.path_arg + "\"";
                return false;
            }
        }
        if (c.path_root == "targets") {
            HandlerRef h;
            if (!ParseHandler(c.path_arg, h, message)) return false;
        }
        if (c.path_arg.empty()) {
            message = c.path_root + "(...) needs an argument";
            return false;
        }
        return true;
    }
    bool known = false;
    for (const char* p : kPlainPaths) known = known || c.path_root == p;
    if (!known) {
        message =
            "unknown path \"" + std::string(s) +
            "\" (status.FIELD, config.FIELD, stage, scene, slots, selected, quicksaves, dialog, windows, "
            "ended, heart[GIRL], played(SOUND), log(TEXT), targets(HANDLER))";
        return false;
    }
    const bool record = c.path_root == "status" || c.path_root == "config";
    if (record) {
        if (rest.empty() || rest[0] != '.') {
            message = c.path_root + " needs a field: " + c.path_root + ".FIELD";
            return false;
        }
        rest.remove_prefix(1);
        size_t j = 0;
        while (j < rest.size() && rest[j] != '[') ++j;
        c.path_field = std::string(rest.substr(0, j));
        if (!IsIdentifier(c.path_field)) {
            message = "bad field name in \"" + std::string(s) + "\"";
            return false;
        }
        rest = rest.substr(j);
    }
    if (!rest.empty()) {
        if (!(record || c.path_root == "heart" || c.path_root == "slots") || rest.front() != '[' ||
            rest.back() != ']' || !ParseInt32(rest.substr(1, rest.size() - 2), c.path_index) ||
            c.path_index < 0) {
            message = "bad path \"" + std::string(s) + "\"";
            return false;
        }
    } else if (c.path_root == "heart") {
        message = "heart needs a girl id: heart[GIRL]";
        return false;
    }
    return true;
}

bool ParseCommand(std::string_view text, ScriptCommand& c, std::string& message) {
    const size_t space = text.find_first_of(" \t");
    const std::string_view word = text.substr(0, space);
    const std::string_view rest =
        space == std::string_view::npos ? std::string_view{} : Trim(text.substr(space));
    using K = ScriptCommand::Kind;
    auto no_args = [&](K kind) {
        if (!rest.empty()) {
            message = std::string(word) + " takes no argument";
            return false;
        }
        c.kind = kind;
        return true;
    };
    auto one_word = [&](const char* what) {
        if (rest.empty() || rest.find_first_of(" \t") != std::string_view::npos) {
            message = std::string(word) + " takes one argument: " + what;
            return false;
        }
        return true;
    };

    if (word == "new-game") return no_args(K::NewGame);
    if (word == "continue") return no_args(K::Continue);
    if (word == "deselect") return no_args(K::Deselect);
    if (word == "dump") return no_args(K::Dump);
    if (word == "back") return no_args(K::Back);
    if (word == "restart") return no_args(K::Restart);
    if (word == "tap") {
        c.kind = K::Tap;
        if (rest.empty()) {
            message = "tap takes a handler: tap HANDLER or tap HANDLER(ARG)";
            return false;
        }
        return ParseHandler(rest, c.handler, message);
    }
    if (word == "pick") {
        c.kind = K::Pick;
        if (!one_word("an item id or name")) return false;
        c.item = ParseItemName(rest);
        if (c.item == 0) {
            message = "unknown item \"" + std::string(rest) + "\"";
            return false;
        }
        return true;
    }
    if (word == "use") {
        c.kind = K::Use;
        const size_t sep = rest.find_first_of(" \t");
        if (rest.empty() || sep == std::string_view::npos) {
            message = "use takes an item and a handler: use ITEM HANDLER[(ARG)]";
            return false;
        }
        const std::string_view item = rest.substr(0, sep);
        c.item = ParseItemName(item);
        if (c.item == 0) {
            message = "unknown item \"" + std::string(item) + "\"";
            return false;
        }
        return ParseHandler(rest.substr(sep), c.handler, message);
    }
    if (word == "select") {
        c.kind = K::Select;
        if (!one_word("a slot 1 to 4")) return false;
        if (!ParseInt32(rest, c.number) || c.number < 1 || c.number > 4) {
            message = "select takes a slot 1 to 4, found \"" + std::string(rest) + "\"";
            return false;
        }
        return true;
    }
    if (word == "answer") {
        c.kind = K::Answer;
        if (!one_word("yes, no or ok")) return false;
        if (rest != "yes" && rest != "no" && rest != "ok") {
            message = "answer takes yes, no or ok, found \"" + std::string(rest) + "\"";
            return false;
        }
        c.word = std::string(rest);
        return true;
    }
    if (word == "arrow") {
        c.kind = K::Arrow;
        if (!one_word("left, right, up or down")) return false;
        if (rest != "left" && rest != "right" && rest != "up" && rest != "down") {
            message = "arrow takes left, right, up or down, found \"" + std::string(rest) + "\"";
            return false;
        }
        c.word = std::string(rest);
        return true;
    }
    if (word == "travel") {
        c.kind = K::Travel;
        if (!one_word("a stage id")) return false;
        if (!ParseInt32(rest, c.number) || c.number <= 0) {
            message = "travel takes a stage id above 0, found \"" + std::string(rest) + "\"";
            return false;
        }
        return true;
    }
    if (word == "wait") {
        c.kind = K::Wait;
        if (!one_word("seconds")) return false;
        if (!ParseFloat(rest, c.seconds) || c.seconds < 0 || c.seconds > 3600) {
            message = "wait takes seconds from 0 to 3600, found \"" + std::string(rest) + "\"";
            return false;
        }
        return true;
    }
    if (word == "frames") {
        c.kind = K::Frames;
        if (!one_word("a frame count")) return false;
        if (!ParseInt32(rest, c.number) || c.number < 0 || c.number > 216000) {
            message = "frames takes a count from 0 to 216000, found \"" + std::string(rest) + "\"";
            return false;
        }
        return true;
    }
    if (word == "expect") {
        c.kind = K::Expect;
        // The path ends at the first space outside parentheses (log(TEXT) may hold spaces).
        size_t i = 0;
        int depth = 0;
        bool quoted = false;
        for (; i < rest.size(); ++i) {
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
                break;
            }
        }
        const std::string_view path = rest.substr(0, i);
        std::string_view after = Trim(rest.substr(i));
        if (path.empty() || after.empty()) {
            message = "expect takes PATH OP VALUE";
            return false;
        }
        if (!ParsePath(path, c, message)) return false;
        const size_t op_end = after.find_first_of(" \t");
        const std::string_view op = after.substr(0, op_end);
        if (op == "==")
            c.op = CompareOp::Eq;
        else if (op == "!=")
            c.op = CompareOp::Ne;
        else if (op == "<")
            c.op = CompareOp::Lt;
        else if (op == "<=")
            c.op = CompareOp::Le;
        else if (op == ">")
            c.op = CompareOp::Gt;
        else if (op == ">=")
            c.op = CompareOp::Ge;
        else {
            message = "unknown operator \"" + std::string(op) + "\" (== != < <= > >=)";
            return false;
        }
        if (op_end == std::string_view::npos) {
            message = "expect needs a value after the operator";
            return false;
        }
        if (!ParseValue(after.substr(op_end), c.value, message)) return false;
        const bool ordered = c.op != CompareOp::Eq && c.op != CompareOp::Ne;
        if (ordered &&
            (c.value.kind == ExpectValue::Kind::String || c.value.kind == ExpectValue::Kind::List)) {
            message = std::string("operator ") + ToString(c.op) + " compares numbers; use == or != for " +
                      c.value.ToString();
            return false;
        }
        return true;
    }
    message =
        "unknown command \"" + std::string(word) +
        "\" (new-game, continue, tap, pick, use, select, deselect, answer, arrow, travel, wait, frames, "
        "back, restart, expect, dump)";
    return false;
}

}  // namespace

std::string HandlerRef::ToString() const {
    if (!has_arg) return method;
    return method + "(" + engine::ToString(arg) + ")";
}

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
            for (size_t i = 0; i < list.size(); ++i) s += (i ? "," : "") + std::to_string(list[i]);
            return s + "]";
        }
    }
    return "";
}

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

bool ParseLine(std::string_view text, const std::string& file, int line, std::optional<ScriptCommand>& out,
               std::string* error) {
    out.reset();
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

bool ParseScript(std::string_view text, const std::string& file, Script& out, std::string* error) {
    out.file = file;
    out.commands.clear();
    int line = 0;
    size_t pos = 0;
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

bool LoadScript(const std::string& path, Script& out, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": cannot read the script";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), path, out, error);
}

int ParseItemName(std::string_view name) {
    int id = 0;
    if (ParseInt32(name, id)) return id > 0 && id < Item::MAX_ITEM ? id : 0;
    for (const auto& [n, v] : kItemNames)
        if (name == n) return v;
    return 0;
}

std::string ItemConstantName(int item_id) {
    for (const auto& [n, v] : kItemNames)
        if (v == item_id) return n;
    return std::to_string(item_id);
}

}  // namespace murkhold_app
