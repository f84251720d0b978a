// The XML reader over pugixml. The game's texts and books are looked up by
// XPath queries built from tags and ids; a query that does not compile, or
// that does not select nodes, is logged and selects nothing, so a bad tag
// shows as an empty text instead of stopping the game.
#include "engine/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/Log.h"

namespace engine {

struct XmlDocument::Impl {
    pugi::xml_document document;
    bool loaded = false;
};

// Builds and opens XmlNode handles; the handles keep pugixml's internal
// pointers so that the header stays free of pugixml.
struct XmlAccess {
    static XmlNode Make(pugi::xml_node node) {
        XmlNode result;
        result.impl_ = node.internal_object();
        return result;
    }

    static XmlNode Make(const pugi::xpath_node& selected) {
        if (selected.attribute()) {
            XmlNode result;
            result.impl_ = selected.parent().internal_object();
            result.attr_ = selected.attribute().internal_object();
            return result;
        }
        return Make(selected.node());
    }

    static pugi::xml_node Node(const XmlNode& node) {
        return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(node.impl_)));
    }

    static pugi::xml_attribute Attr(const XmlNode& node) {
        return pugi::xml_attribute(static_cast<pugi::xml_attribute_struct*>(const_cast<void*>(node.attr_)));
    }

    static pugi::xpath_node Context(const XmlNode& node) {
        if (node.attr_) return pugi::xpath_node(Attr(node), Node(node));
        return pugi::xpath_node(Node(node));
    }
};

namespace {

bool IsText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Runs `xpath` from `context`; false (after logging) when the expression is
// invalid or does not evaluate to nodes.
bool Select(const pugi::xpath_node& context, std::string_view xpath, pugi::xpath_node_set& result) {
    const std::string query_text(xpath);
#ifndef PUGIXML_NO_EXCEPTIONS
    try {
        pugi::xpath_query query(query_text.c_str());
        result = query.evaluate_node_set(context);
        return true;
    } catch (const pugi::xpath_exception& e) {
        Log::Error("XPath \"" + query_text + "\": " + e.what());
        return false;
    }
#else
    pugi::xpath_query query(query_text.c_str());
    if (!query) {
        Log::Error("XPath \"" + query_text + "\": " + query.result().description());
        return false;
    }
    if (query.return_type() != pugi::xpath_type_node_set) {
        Log::Error("XPath \"" + query_text + "\": expression does not select nodes");
        return false;
    }
    result = query.evaluate_node_set(context);
    return true;
#endif
}

XmlNode SelectFirst(const pugi::xpath_node& context, std::string_view xpath) {
    pugi::xpath_node_set nodes;
    if (!Select(context, xpath, nodes) || nodes.empty()) return {};
    return XmlAccess::Make(nodes.first());  // first in document order
}

std::vector<XmlNode> SelectAll(const pugi::xpath_node& context, std::string_view xpath) {
    pugi::xpath_node_set nodes;
    std::vector<XmlNode> result;
    if (!Select(context, xpath, nodes)) return result;
    nodes.sort();
    result.reserve(nodes.size());
    for (const pugi::xpath_node& node : nodes) result.push_back(XmlAccess::Make(node));
    return result;
}

// Line and column (from 1) of a byte offset, for parse errors a writer of
// the text can find.
std::string Position(std::string_view text, ptrdiff_t offset) {
    size_t end = std::min(text.size(), static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)));
    int line = 1, column = 1;
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::string XmlNode::Name() const {
    if (attr_) return XmlAccess::Attr(*this).name();
    pugi::xml_node node = XmlAccess::Node(*this);
    switch (node.type()) {
        case pugi::node_pcdata:
            return "#text";
        case pugi::node_cdata:
            return "#cdata-section";
        case pugi::node_document:
            return "#document";
        default:
            return node.name();
    }
}

std::string XmlNode::Attribute(std::string_view name) const {
    if (!impl_ || attr_) return {};
    return XmlAccess::Node(*this).attribute(std::string(name).c_str()).value();
}

bool XmlNode::HasAttribute(std::string_view name) const {
    if (!impl_ || attr_) return false;
    return static_cast<bool>(XmlAccess::Node(*this).attribute(std::string(name).c_str()));
}

std::string XmlNode::InnerText() const {
    if (attr_) return XmlAccess::Attr(*this).value();
    if (!impl_) return {};
    pugi::xml_node root = XmlAccess::Node(*this);
    if (IsText(root)) return root.value();

    // Walks the subtree in document order without recursion, so a deeply
    // nested text cannot exhaust the stack.
    std::string text;
    pugi::xml_node node = root.first_child();
    while (node) {
        if (IsText(node)) text += node.value();
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != root && !node.next_sibling()) node = node.parent();
        if (!node || node == root) break;
        node = node.next_sibling();
    }
    return text;
}

std::vector<XmlNode> XmlNode::Children() const {
    std::vector<XmlNode> result;
    if (!impl_ || attr_) return result;
    for (pugi::xml_node child : XmlAccess::Node(*this).children()) {
        if (child.type() == pugi::node_element || IsText(child)) result.push_back(XmlAccess::Make(child));
    }
    return result;
}

XmlNode XmlNode::SelectSingleNode(std::string_view xpath) const {
    if (!*this) return {};
    return SelectFirst(XmlAccess::Context(*this), xpath);
}

std::vector<XmlNode> XmlNode::SelectNodes(std::string_view xpath) const {
    if (!*this) return {};
    return SelectAll(XmlAccess::Context(*this), xpath);
}

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

bool XmlDocument::LoadXml(std::string_view text, std::string* error) {
    if (!impl_) impl_ = std::make_unique<Impl>();
    impl_->document.reset();
    pugi::xml_parse_result result =
        impl_->document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    impl_->loaded = static_cast<bool>(result);
    if (impl_->loaded) return true;

    impl_->document.reset();
    std::string message = std::string(result.description()) + " at " + Position(text, result.offset);
    // A caller that takes the message reports it with its own context (the
    // file name); otherwise the reader says it here.
    if (error)
        *error = message;
    else
        Log::Error("XML: " + message);
    return false;
}

bool XmlDocument::IsLoaded() const {
    return impl_ && impl_->loaded;
}

XmlNode XmlDocument::Root() const {
    if (!IsLoaded()) return {};
    return XmlAccess::Make(impl_->document.document_element());
}

XmlNode XmlDocument::SelectSingleNode(std::string_view xpath) const {
    if (!IsLoaded()) return {};
    return SelectFirst(pugi::xpath_node(impl_->document), xpath);
}

std::vector<XmlNode> XmlDocument::SelectNodes(std::string_view xpath) const {
    if (!IsLoaded()) return {};
    return SelectAll(pugi::xpath_node(impl_->document), xpath);
}

}  // namespace engine
