#pragma once

#include <string>

namespace drawpulse {

/// `text` as it stands between the tags of an XML file or in an attribute's quotes.
std::string escapedForXml(const std::string& text);

}  // namespace drawpulse
