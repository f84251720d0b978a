#pragma once
// An XML document with XPath selection of one node or of a node list, its
// attributes and inner text. Nodes point into their document: they are valid
// while the document lives and until it loads another text.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An element, a text node, or an attribute selected by XPath ("@id"); an
// attribute's name is its name and its inner text is its value.
class XmlNode {
public:
    XmlNode() = default;
    explicit operator bool() const { return impl_ != nullptr || attr_ != nullptr; }
    std::string Name() const;
    // The attribute's value, or "" when the node has no such attribute.
    std::string Attribute(std::string_view name) const;
    bool HasAttribute(std::string_view name) const;
    // The concatenated text of the node and all its descendants.
    std::string InnerText() const;
    std::vector<XmlNode> Children() const;
    XmlNode SelectSingleNode(std::string_view xpath) const;
    std::vector<XmlNode> SelectNodes(std::string_view xpath) const;

private:
    friend class XmlDocument;
    friend struct XmlAccess;
    const void* impl_ = nullptr;  // a node of the document's tree
    const void* attr_ = nullptr;  // or an attribute of one
};

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    // Parses `text`; false (and an empty document) when it is not well-formed.
    bool LoadXml(std::string_view text, std::string* error = nullptr);
    bool IsLoaded() const;
    XmlNode Root() const;
    // An invalid XPath expression selects nothing (and logs an error).
    XmlNode SelectSingleNode(std::string_view xpath) const;
    std::vector<XmlNode> SelectNodes(std::string_view xpath) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
