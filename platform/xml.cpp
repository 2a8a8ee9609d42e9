#include "platform/xml.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <iconv.h>
#include <pugixml.hpp>

#include "platform/numbers.h"

namespace drawpulse {
namespace {

/// Building, copying and destroying an element recurse, so its depth must not be the sender's
/// choice.
constexpr int kDeepest = 100;

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// The charset of a document, and how it begins.
struct Charset {
    std::string name;
    /// The bytes of a byte-order mark, which are no part of the text.
    std::size_t markSize = 0;
    /// The bytes of one unit of the charset: what an invalid one costs.
    std::size_t unitSize = 1;
};

/// Marks first, then the way "<?" begins a declaration in an encoding that has no mark.
Charset byteOrderOf(std::string_view bytes) {
    const struct {
        std::string_view start;
        Charset charset;
    } kStarts[] = {
        {{"\0\0\xFE\xFF", 4}, {"UTF-32BE", 4, 4}},
        {{"\xFF\xFE\0\0", 4}, {"UTF-32LE", 4, 4}},
        {"\xFE\xFF", {"UTF-16BE", 2, 2}},
        {"\xFF\xFE", {"UTF-16LE", 2, 2}},
        {"\xEF\xBB\xBF", {"UTF-8", 3}},
        {{"\0\0\0<", 4}, {"UTF-32BE", 0, 4}},
        {{"<\0\0\0", 4}, {"UTF-32LE", 0, 4}},
        {{"\0<\0?", 4}, {"UTF-16BE", 0, 2}},
        {{"<\0?\0", 4}, {"UTF-16LE", 0, 2}},
    };
    for (const auto& [start, charset] : kStarts) {
        if (bytes.starts_with(start)) return charset;
    }
    return {};
}

bool isEncodingName(std::string_view name) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return !name.empty() && isLetter(name.front()) &&
           std::ranges::all_of(name, [&isLetter](char c) {
               return isLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
           });
}

/// The encoding that a declaration at the very start names, read as ASCII. Empty when none.
std::string_view declaredEncoding(std::string_view text) {
    if (!text.starts_with("<?xml") || text.size() < 6 || kBlanks.find(text[5]) == kBlanks.npos) {
        return {};
    }
    std::string_view declaration = text.substr(0, text.find("?>"));
    const std::size_t key = declaration.find("encoding");
    if (key == declaration.npos) return {};
    declaration.remove_prefix(key + std::string_view("encoding").size());
    const auto skipBlanks = [&declaration] {
        declaration.remove_prefix(
            std::min(declaration.find_first_not_of(kBlanks), declaration.size()));
    };
    skipBlanks();
    if (!declaration.starts_with('=')) return {};
    declaration.remove_prefix(1);
    skipBlanks();
    if (declaration.empty() || (declaration.front() != '"' && declaration.front() != '\'')) {
        return {};
    }
    const std::size_t end = declaration.find(declaration.front(), 1);
    if (end == declaration.npos) return {};
    const std::string_view name = declaration.substr(1, end - 1);
    return isEncodingName(name) ? name : std::string_view();
}

std::string upperCase(std::string_view name) {
    std::string upper(name);
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

bool isUtf8Name(std::string_view name) {
    const std::string upper = upperCase(name);
    return upper == "UTF-8" || upper == "UTF8";
}

/// A declaration that can be read as ASCII cannot be in a charset of wider units, whatever it
/// says.
bool namesWideUnits(std::string_view name) {
    const std::string upper = upperCase(name);
    return upper.starts_with("UTF-16") || upper.starts_with("UTF-32") ||
           upper.starts_with("UCS-") || upper.starts_with("UCS2") || upper.starts_with("UCS4") ||
           upper.starts_with("UNICODE");
}

/// The length of the valid UTF-8 sequence at the start of `bytes`, or of the longest start of one
/// that breaks off there (then negated).
int utf8Sequence(std::string_view bytes) {
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    int length = 0;
    unsigned char least = 0x80;
    unsigned char most = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) least = 0xA0;
        if (lead == 0xED) most = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) least = 0x90;
        if (lead == 0xF4) most = 0x8F;
    } else {
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        if (static_cast<std::size_t>(i) >= bytes.size()) return -i;
        const unsigned char next = byte(i);
        if (next < least || next > most) return -i;
        least = 0x80;
        most = 0xBF;
    }
    return length;
}

/// Each sequence that is not UTF-8 becomes one U+FFFD.
std::string validUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const int length = utf8Sequence(bytes);
        if (length > 0) {
            text += bytes.substr(0, length);
        } else {
            text += kReplacement;
        }
        bytes.remove_prefix(static_cast<std::size_t>(std::abs(length)));
    }
    return text;
}

/// Nothing when the system knows no such charset. Each unit that is not valid in it becomes one
/// U+FFFD.
std::optional<std::string> convertedToUtf8(std::string_view bytes, const Charset& charset) {
    iconv_t opened = iconv_open("UTF-8", charset.name.c_str());
    if (reinterpret_cast<std::intptr_t>(opened) == -1) return std::nullopt;
    const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);
    std::string text;
    text.reserve(bytes.size());
    // iconv takes its input as modifiable, but does not write to it.
    char* in = const_cast<char*>(bytes.data());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    std::size_t left = bytes.size();
    std::array<char, 4096> buffer{};
    while (left > 0) {
        char* out = buffer.data();
        std::size_t room = buffer.size();
        const bool whole =
            iconv(converter.get(), &in, &left, &out, &room) != static_cast<std::size_t>(-1);
        text.append(buffer.data(), out);
        if (whole || errno == E2BIG) continue;
        text += kReplacement;
        // A unit that breaks off at the end, or one that is not valid.
        const std::size_t skipped = errno == EINVAL ? left : std::min(charset.unitSize, left);
        in += skipped;
        left -= skipped;
    }
    return text;
}

/// The document in valid UTF-8, without a byte-order mark, from the charset that its mark or its
/// declaration names. Where neither names one that the system knows, it is read as UTF-8.
std::string documentInUtf8(std::string_view bytes) {
    Charset charset = byteOrderOf(bytes);
    bytes.remove_prefix(charset.markSize);
    if (charset.name.empty()) {
        bytes.remove_prefix(std::min(bytes.find_first_not_of(kBlanks), bytes.size()));
        const std::string_view declared = declaredEncoding(bytes);
        if (!namesWideUnits(declared)) charset.name = declared;
    }
    if (!charset.name.empty() && !isUtf8Name(charset.name)) {
        // From its four-byte charset, the system's converter lets values past U+10FFFF through, in
        // the longer forms that UTF-8 had before it was cut to Unicode's range.
        if (auto text = convertedToUtf8(bytes, charset)) return validUtf8(*text);
    }
    return validUtf8(bytes);
}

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

std::optional<XmlElement> decodeXml(std::string_view bytes) {
    // The declared encoding counts only when the declaration comes first.
    bytes.remove_prefix(std::min(bytes.find_first_not_of(kBlanks), bytes.size()));
    std::string text = documentInUtf8(bytes);
    text.erase(0, text.find_first_not_of(kBlanks));

    // Told that the text is UTF-8, the parser decodes nothing again, whatever the declaration says.
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) {
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    if (root.next_sibling()) return std::nullopt;
    return elementOf(root, 1);
}

std::optional<XmlElement> loadXml(const Files& files, std::string_view name, Folder folder) {
    return decodeXml(files.read(name, folder).value_or(""));
}

}  // namespace drawpulse
