#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

// Reading XML that cannot be trusted: nothing here throws, and nothing outside the text is loaded.

namespace drawpulse {

using XmlAttributes = std::map<std::string, std::string>;

inline std::optional<std::string> attributeOf(const XmlAttributes& attributes,
                                              const std::string& name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::nullopt : std::optional(found->second);
}

struct XmlElement {
    /// As written, with its namespace prefix.
    std::string name;
    /// The element's own characters, in UTF-8. Absent when there are none, or only blanks.
    std::optional<std::string> text;
    XmlAttributes attributes;
    std::vector<XmlElement> children;
};

/// The root element, read in the charset that the document's byte-order mark or else its
/// declaration names, or in UTF-8 when neither names one that the system knows. What is not valid
/// in that charset reads as U+FFFD. Nothing for a text that is not well-formed or is nested
/// absurdly deep.
std::optional<XmlElement> decodeXml(std::string_view text);

/// As `decodeXml`; also nothing when the file cannot be read.
std::optional<XmlElement> loadXml(const Files& files, std::string_view name, Folder folder);

}  // namespace drawpulse
