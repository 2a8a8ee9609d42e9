/*
 * Turns a fixed table of videos into an Atom feed and into the pictures that the feed names.
 * videoFeed() walks the table from the newest entry to the oldest and builds an XML tree, which it
 * saves as text. videoPicture() searches the same table for a requested path. Both use
 * picturePath(), so the addresses in the feed and the paths that are answered stay the same.
 */
#include "tools/sample_service/video_feed.h"

#include <array>
#include <sstream>

#include <pugixml.hpp>

#include "tools/sample_service/thumbnail.h"

namespace drawpulse::sample_service {
namespace {

struct Video {
    const char* id;
    const char* title;
    const char* description;
    Rgb color;
};

// The size must match the number of entries: a larger one would leave null pointers at the end,
// which cannot become strings. The ids have eleven characters, as on YouTube, some with "_" and
// some with "-".
constexpr std::array<Video, 8> kVideos{{
    {"dpSample_01",
     "Welcome to Drawpulse",
     "A short tour, from picking a state to reading a draw.",
     {0, 97, 158}},
    {"dpSample_02",
     "How a draw works",
     "From the sealed case of balls to the checked result.",
     {245, 158, 87}},
    {"dpSample-03",
     "Odds in a minute",
     "What one in a million looks like, in grains of rice.",
     {0, 158, 87}},
    {"dpSample_04",
     "Hot & cold numbers: do they mean anything?",
     "They tell you about past draws and nothing about the next.",
     {219, 51, 26}},
    {"dpSample_05", "Cash or annuity?", "Why a jackpot has two sizes.", {103, 64, 145}},
    {"dpSample-06",
     "Reading the payouts",
     "Tiers, winners and what the bonus ball changes.",
     {0, 184, 228}},
    {"dpSample_07",
     "Why jackpots roll over",
     "Where the money goes when nobody wins.",
     {231, 174, 0}},
    {"dpSample_08",
     "Play within your means",
     "Set a budget first, and keep it a game.",
     {224, 117, 199}},
}};

// Real feeds mix all three forms.
constexpr std::array kLinkForms{
    "https://www.youtube.com/watch?v=", "http://www.youtube.com/watch?v=",
    "https://www.youtube.com/shorts/"};

constexpr const char* kChannel = "Drawpulse Sample Channel";

std::string picturePath(const Video& video) {
    // Starts with a slash, so the origin put before it should end without one.
    return std::string{"/videos/"} + video.id + ".png";
}

std::string timestamp(Day day) {
    return isoDate(day) + "T14:30:00+00:00";
}

void addText(pugi::xml_node parent, const char* name, const std::string& text) {
    // pugixml copies the text, so temporary strings are fine here, and it escapes characters such
    // as the "&" in a title when the document is saved.
    parent.append_child(name).text() = text.c_str();
}

// The node is a light handle passed by value; what is appended through it still lands in the
// caller's document.
void addEntry(pugi::xml_node feed, const Video& video, const std::string& address, Day published,
              const std::string& origin) {
    pugi::xml_node entry = feed.append_child("entry");
    addText(entry, "id", std::string{"yt:video:"} + video.id);
    addText(entry, "yt:videoId", video.id);
    addText(entry, "title", video.title);
    pugi::xml_node link = entry.append_child("link");
    link.append_attribute("rel") = "alternate";
    link.append_attribute("href") = address.c_str();
    addText(entry.append_child("author"), "name", kChannel);
    addText(entry, "published", timestamp(published));
    addText(entry, "updated", timestamp(published));
    pugi::xml_node enclosure = entry.append_child("enclosure");
    enclosure.append_attribute("url") = (origin + picturePath(video)).c_str();
    enclosure.append_attribute("type") = "image/png";
    pugi::xml_node media = entry.append_child("media:group");
    addText(media, "media:title", video.title);
    addText(media, "media:description",
            std::string{video.description} + " This is a sample entry: there is no such video.");
}

}  // namespace

std::string videoFeed(const std::string& origin, Day today) {
    constexpr std::chrono::days kBetweenVideos{3};
    // The first video is three days old and each later one three days older, so the eighth dates
    // from 24 days before today.
    Day published = today - kBetweenVideos;

    pugi::xml_document document;
    pugi::xml_node feed = document.append_child("feed");
    feed.append_attribute("xmlns") = "http://www.w3.org/2005/Atom";
    feed.append_attribute("xmlns:yt") = "http://www.youtube.com/xml/schemas/2015";
    feed.append_attribute("xmlns:media") = "http://search.yahoo.com/mrss/";
    addText(feed, "id", origin + "/videos.xml");
    addText(feed, "title", kChannel);
    // Matches the newest entry, as the loop has not yet moved the date back.
    addText(feed, "updated", timestamp(published));
    for (std::size_t index = 0; index < kVideos.size(); ++index, published -= kBetweenVideos) {
        const Video& video = kVideos[index];
        // The forms take turns: videos 0, 3 and 6 get the first, 1, 4 and 7 the second, 2 and 5
        // the third.
        const std::string address = std::string{kLinkForms[index % kLinkForms.size()]} + video.id;
        addEntry(feed, video, address, published, origin);
    }

    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

std::optional<std::string> videoPicture(const std::string& path) {
    for (const Video& video : kVideos) {
        // The whole path must match, with its folder and ending. The picture is drawn anew on each
        // request.
        if (path == picturePath(video)) return thumbnail(video.color);
    }
    return std::nullopt;
}

}  // namespace drawpulse::sample_service
