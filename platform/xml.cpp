#include "platform/xml.h"

#include <algorithm>

#include <pugixml.hpp>

#include "platform/numbers.h"

namespace drawpulse {
namespace {

/// Building, copying and destroying an element recurse, so its depth must not be the sender's
/// choice.
constexpr int kDeepest = 100;

std::optional<XmlElement> elementOf(pugi::xml_node node, int depth) {
    if (depth > kDeepest) return std::nullopt;

    XmlElement element{.name = node.name()};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.emplace(attribute.name(), attribute.value());
    }
    std::string text;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) {
            text += child.value();
        } else if (auto inner = elementOf(child, depth + 1)) {
            element.children.push_back(std::move(*inner));
        } else {
            return std::nullopt;
        }
    }
    if (!trimString(text).empty()) element.text = std::move(text);
    return element;
}

}  // namespace

std::optional<XmlElement> decodeXml(std::string_view text) {
    // The declared encoding counts only when the declaration comes first.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));

    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
    const pugi::xml_node root = document.document_element();
    if (root.next_sibling()) return std::nullopt;
    return elementOf(root, 1);
}

std::optional<XmlElement> loadXml(const Files& files, std::string_view name, Folder folder) {
    return decodeXml(files.read(name, folder).value_or(""));
}

}  // namespace drawpulse
