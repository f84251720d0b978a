#pragma once
// A parsed data tree (what a template file holds), free of any parser's types
// so that component field codecs in headers can read it. Every node remembers
// where it came from ("file.yaml: children[2].components[0].goDoor") so that
// errors name the file and the path inside it.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value {
public:
    enum class Kind { Null, Scalar, List, Map };

    // Declared here, defined where Value is complete: a map entry holds a Value.
    Value();
    ~Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;

    Kind kind = Kind::Null;
    std::string scalar;                              // text of a scalar
    std::vector<Value> list;                         // items of a list
    std::vector<std::pair<std::string, Value>> map;  // entries of a map, in file order
    std::string where;                               // file and path, for messages

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    const Value* Get(const std::string& key) const;

    bool AsInt(int& out) const;
    bool AsFloat(float& out) const;
    bool AsBool(bool& out) const;

    // Parses YAML text; on a syntax error returns false with a message.
    static bool ParseYaml(const std::string& text, const std::string& file, Value& out, std::string& error);
};

}  // namespace engine
