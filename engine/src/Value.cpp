/*
 * Reads YAML text into a tree of plain values that callers query by key and convert on demand.
 * ParseYaml loads the text, Convert copies the nodes while noting the path of each, and a last
 * pass puts the file name before those paths. Scalars stay text until AsInt, AsFloat or AsBool is
 * called, and these report a mismatch by returning false rather than throwing.
 */
#include "engine/Value.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace engine {

Value::Value() = default;
Value::~Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;

// Among equal keys the first one stored wins. The pointer leads into `map` and must not be kept
// once that changes.
const Value* Value::Get(const std::string& key) const {
    for (const auto& [k, v] : map)
        if (k == key) return &v;
    return nullptr;
}

bool Value::AsInt(int& out) const {
    if (!IsScalar()) return false;
    const char* b = scalar.data();
    const char* e = b + scalar.size();
    // The whole text has to be a number: "12px" fails because parsing stops short of the end. By
    // then out already holds 12, so use it only after a true result.
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}

bool Value::AsFloat(float& out) const {
    // Without the empty check, strtof would stop at the start, which is then also the end, and
    // that would pass as success.
    if (!IsScalar() || scalar.empty()) return false;
    char* end = nullptr;
    out = std::strtof(scalar.c_str(), &end);
    return end == scalar.c_str() + scalar.size();
}

bool Value::AsBool(bool& out) const {
    if (!IsScalar()) return false;
    // The comma stores the value and then yields true for "recognised", which is why the line for
    // false returns true as well.
    if (scalar == "true" || scalar == "True" || scalar == "yes" || scalar == "on") return out = true, true;
    if (scalar == "false" || scalar == "False" || scalar == "no" || scalar == "off") return out = false, true;
    return false;
}

namespace {
// An alias may name a node that holds it, and aliases of aliases multiply:
// the copy into Values stops at these bounds instead of recursing forever.
constexpr int kMaxDepth = 128;
constexpr size_t kMaxNodes = 100'000;  // the largest template holds a few thousand

struct TooBig : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Convert(const YAML::Node& n, const std::string& where, Value& out, int depth, size_t& nodes) {
    if (depth > kMaxDepth)
        throw TooBig((where.size() > 80 ? where.substr(0, 80) + "..." : where) + ": nested more than " +
                     std::to_string(kMaxDepth) + " levels deep (an alias inside itself?)");
    // The count is shared by reference across the whole document, while depth belongs to one
    // branch.
    if (++nodes > kMaxNodes)
        throw TooBig("more than " + std::to_string(kMaxNodes) + " values (aliases expanding?)");
    out.where = where;
    switch (n.Type()) {
        case YAML::NodeType::Null:
        case YAML::NodeType::Undefined:
            out.kind = Value::Kind::Null;
            break;
        case YAML::NodeType::Scalar:
            out.kind = Value::Kind::Scalar;
            out.scalar = n.Scalar();
            break;
        case YAML::NodeType::Sequence: {
            out.kind = Value::Kind::List;
            size_t i = 0;
            for (const auto& item : n) {
                Value v;
                Convert(item, where + "[" + std::to_string(i++) + "]", v, depth + 1, nodes);
                out.list.push_back(std::move(v));
            }
            break;
        }
        case YAML::NodeType::Map:
            out.kind = Value::Kind::Map;
            for (const auto& kv : n) {
                // A list or map used as a key throws a YAML::Exception here, which ParseYaml turns
                // into its error text.
                std::string key = kv.first.as<std::string>();
                Value v;
                Convert(kv.second, where.empty() ? key : where + "." + key, v, depth + 1, nodes);
                out.map.emplace_back(key, std::move(v));
            }
            break;
    }
}
}  // namespace

bool Value::ParseYaml(const std::string& text, const std::string& file, Value& out, std::string& error) {
    try {
        YAML::Node node = YAML::Load(text);
        // Reset after Load, so a syntax error leaves out as it was.
        out = Value{};
        size_t nodes = 0;
        Convert(node, "", out, 0, nodes);
        // Every node's place reads "file: path".
        std::vector<Value*> stack{&out};
        while (!stack.empty()) {
            Value* v = stack.back();
            stack.pop_back();
            // A path becomes, say, "clips.yaml: layers[2].pitch". The pointers on the stack stay
            // good because this loop resizes no list or map.
            v->where = file + ": " + (v->where.empty() ? "(root)" : v->where);
            for (auto& item : v->list) stack.push_back(&item);
            for (auto& [k, item] : v->map) stack.push_back(&item);
        }
        return true;
    } catch (const YAML::Exception& e) {
        error = file + ": " + e.what();
        return false;
    } catch (const TooBig& e) {
        out = Value{};
        error = file + ": " + e.what();
        return false;
    }
}

}  // namespace engine
