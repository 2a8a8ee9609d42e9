/*
 * Replaces `&`, `<`, `>` and `"` by their XML entities and copies every other byte, so UTF-8
 * passes through whole and a second pass would turn `&lt;` into `&amp;lt;`.
 */
#include "platform/qt/xml_text.h"

namespace drawpulse {

std::string escapedForXml(const std::string& text) {
    std::string escaped;
    for (const char each : text) {
        switch (each) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += each;
        }
    }
    return escaped;
}

}  // namespace drawpulse
