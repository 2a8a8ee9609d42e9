/*
 * Builds the story's page as one string, without any state. A link is reduced to a video id, the
 * id becomes a frame, and the frame is set between the title and the story's text. The id goes
 * into the markup unescaped, which works because an accepted id has only ASCII letters, digits,
 * hyphens and underscores. The title is escaped, while the story's text goes in as the HTML it is.
 */
#include "samples/feeds/story_page.h"

#include <algorithm>
#include <cctype>

#include "platform/url.h"
#include "shell/shared_functions.h"

namespace drawpulse {
namespace {

// The letter is taken as unsigned because isalnum is undefined for negative values, and the bound
// of 0x80 keeps out letters that a locale might add.
bool isVideoId(std::string_view text) {
    constexpr std::size_t kIdLength = 11;
    return text.size() == kIdLength && std::ranges::all_of(text, [](unsigned char letter) {
               return letter < 0x80 && (std::isalnum(letter) || letter == '-' || letter == '_');
           });
}

/// What follows `prefix`, when that is a video's id.
std::optional<std::string> idAfter(std::string_view prefix, std::string_view text) {
    // All that follows the prefix must be the id: "/shorts/" with 11 valid characters passes, but
    // one more slash at the end makes 12 and gives nothing.
    if (!text.starts_with(prefix)) return std::nullopt;
    text.remove_prefix(prefix.size());
    return isVideoId(text) ? std::optional<std::string>(text) : std::nullopt;
}

// Goes over the input once, so the ampersand that a replacement brings in is not replaced again.
// Quotes stay as they are: the result fits between tags, not inside an attribute.
std::string escaped(std::string_view text) {
    std::string html;
    for (const char letter : text) {
        if (letter == '&') {
            html += "&amp;";
        } else if (letter == '<') {
            html += "&lt;";
        } else if (letter == '>') {
            html += "&gt;";
        } else {
            html += letter;
        }
    }
    return html;
}

}  // namespace

std::optional<std::string> videoId(std::string_view link) {
    const auto url = parseUrl(link);
    if (!url) return std::nullopt;
    if (url->path != "/watch") return idAfter("/shorts/", url->path);
    // The id may stand anywhere in the query, as in "list=x&v=ID". A "v=" field with a malformed
    // id is passed over and the search goes on.
    for (const std::string& field : split(url->query, '&')) {
        if (auto id = idAfter("v=", field)) return id;
    }
    return std::nullopt;
}

std::string videoFrame(const FeedItem& story, const std::string& videoSite, double contentWidth) {
    const auto id = videoId(story.link.value_or(""));
    if (!id) return "";
    // A width of 320 gives 180. Fractions are cut off: 375 gives 210.9, so 210.
    const int height = static_cast<int>(contentWidth * 9 / 16);
    return R"(<iframe width="100%" height=")" + std::to_string(height) + R"(" src=")" + videoSite +
           "/embed/" + *id + R"(?html5=1" frameborder="0" allowfullscreen></iframe>)";
}

std::string storyPage(const FeedItem& story, const std::string& fontSize, const std::string& frame,
                      const std::string& videoSite) {
    std::string page =
        R"(<!DOCTYPE html><html><head><meta charset="utf-8"><meta name="viewport" )"
        R"(content="width=320; initial-scale=1.0; maximum-scale=1.0; user-scalable=0;">)"
        "\n"
        R"(<style type="text/css">html { -webkit-text-size-adjust: none; )"
        "font-family: HelveticaNeue-Light, Helvetica, Droid-Sans, Arial, san-serif; font-size: ";
    page += fontSize + "; } h1 { font-size: 1.25em; } p { font-size: 0.9em; }</style>\n";
    // The policy has to come before the body, since a browser applies it only to what follows the
    // element.
    page +=
        R"(<meta http-equiv="Content-Security-Policy" content="frame-src )" + videoSite + "\">\n";
    page += "</head>\n<body>\n";
    if (story.title) page += "<h1>" + escaped(*story.title) + "</h1>\n";
    page += frame;
    // The description is used only when contentEncoded is missing, not when it is empty.
    page += story.contentEncoded.value_or(story.description.value_or(""));
    return page + "\n</body>\n</html>\n";
}

}  // namespace drawpulse
