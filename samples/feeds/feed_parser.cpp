/*
 * Turns a feed file into a Feed by walking the element tree level by level. The entry point loads
 * the file and picks the RSS or the Atom walk; each walk passes its child elements through a name
 * table that maps plain text straight to a field. Elements that repeat, carry attributes or have
 * children of their own are handled by name beside the table. Names that neither knows are passed
 * over. A parser keeps no state between calls, so one object can read several files of its format.
 */
#include "samples/feeds/feed_parser.h"

#include <map>
#include <utility>

namespace drawpulse {
namespace {

/// From an element's name to the field that takes its text.
template <class Record>
using Fields = std::map<std::string_view, FeedText Record::*>;

// A further plain-text element needs only a row here and a FeedText member in the record. The keys
// view string literals, which live as long as the program.
const Fields<Feed> kChannelFields{{"title", &Feed::title},
                                  {"link", &Feed::link},
                                  {"description", &Feed::description},
                                  {"lastBuildDate", &Feed::lastBuildDate},
                                  {"language", &Feed::language},
                                  {"generator", &Feed::generator},
                                  {"pubDate", &Feed::pubDate},
                                  {"ttl", &Feed::ttl},
                                  {"managingEditor", &Feed::managingEditor},
                                  {"webMaster", &Feed::webMaster},
                                  {"image", &Feed::image},
                                  {"rating", &Feed::rating}};

const Fields<Feed::Syndication> kSyndicationFields{
    {"sy:updateFrequency", &Feed::Syndication::updateFrequency},
    {"sy:updatePeriod", &Feed::Syndication::updatePeriod}};

const Fields<FeedItem> kItemFields{
    {"title", &FeedItem::title},          {"link", &FeedItem::link},
    {"pubDate", &FeedItem::pubDate},      {"description", &FeedItem::description},
    {"author", &FeedItem::author},        {"comments", &FeedItem::comments},
    {"source", &FeedItem::source},        {"guid", &FeedItem::guid},
    {"dc:creator", &FeedItem::dcCreator}, {"content:encoded", &FeedItem::contentEncoded}};

const Fields<Feed> kAtomFields{
    {"title", &Feed::title},       {"link", &Feed::link}, {"description", &Feed::description},
    {"subtitle", &Feed::subtitle}, {"id", &Feed::id},     {"updated", &Feed::updated},
    {"rights", &Feed::rights}};

// The Atom names land in the fields that RSS fills, "published" in pubDate and "content" in
// contentEncoded, so users of a FeedItem need not know which format it came from.
const Fields<FeedItem> kEntryFields{{"title", &FeedItem::title},
                                    {"link", &FeedItem::link},
                                    {"published", &FeedItem::pubDate},
                                    {"description", &FeedItem::description},
                                    {"content", &FeedItem::contentEncoded}};

// These write to the same fields as kEntryFields. Whichever element comes later in the entry
// decides, so a "media:title" after the plain "title" replaces it.
const Fields<FeedItem> kMediaFields{{"media:title", &FeedItem::title},
                                    {"media:content", &FeedItem::contentEncoded},
                                    {"media:description", &FeedItem::description}};

// A name without a row leaves the record as it was. A name with one overwrites the field even when
// the element has no text, which clears an earlier value.
template <class Record>
void readText(const XmlElement& element, const Fields<Record>& fields, Record& record) {
    const auto field = fields.find(element.name);
    // The arrow binds tighter than the member access: the row's member pointer is fetched first,
    // then applied to the record.
    if (field != fields.end()) record.*field->second = element.text;
}

}  // namespace

// The files are held by reference and must outlive the parser, while the print function is its
// own.
FeedParser::FeedParser(FeedFormat format, const Files& files, Print print)
    : format_(format), files_(files), print_(std::move(print)) {}

std::optional<Feed> FeedParser::feed(std::string_view filename, Folder base) const {
    const auto root = loadXml(files_, filename, base);
    if (!root) return std::nullopt;
    // The video format takes the Atom walk too; its extra elements are switched on inside atomFeed
    // and atomEntry.
    if (format_ != FeedFormat::Rss) return atomFeed(*root);
    // In RSS the root only wraps the channel, its first child. A root without children counts as
    // read and gives an empty feed, not the nothing that stands for a failed load.
    return root->children.empty() ? Feed{} : rssFeed(root->children.front());
}

Feed FeedParser::rssFeed(const XmlElement& channel) const {
    printCount(channel);
    Feed feed;
    for (const XmlElement& element : channel.children) {
        readText(element, kChannelFields, feed);
        // The two tables share no key, so at most one of these calls writes. The second fills the
        // nested record.
        readText(element, kSyndicationFields, feed.sy);
        if (element.name == "item") feed.items.push_back(rssItem(element));
    }
    return feed;
}

FeedItem FeedParser::rssItem(const XmlElement& element) const {
    // An RSS thumbnail is a set of attributes, empty until a "media:thumbnail" is found, whereas
    // readVideoField stores a text in the same member.
    FeedItem item{.thumbnail = XmlAttributes{}};
    for (const XmlElement& field : element.children) {
        readText(field, kItemFields, item);
        if (field.name == "enclosure") {
            // Enclosures add up in document order, unlike the text fields, where the last one
            // wins.
            item.enclosures.push_back(field.attributes);
        } else if (field.name == "media:thumbnail") {
            print_("********** has thumbnail ************");
            item.thumbnail = field.attributes;
        }
    }
    return item;
}

Feed FeedParser::atomFeed(const XmlElement& root) const {
    if (format_ == FeedFormat::YouTube) printCount(root);
    Feed feed;
    for (const XmlElement& element : root.children) {
        readText(element, kAtomFields, feed);
        if (element.name == "entry") feed.items.push_back(atomEntry(element));
    }
    return feed;
}

FeedItem FeedParser::atomEntry(const XmlElement& element) const {
    FeedItem item;
    for (const XmlElement& field : element.children) {
        readText(field, kEntryFields, item);
        if (field.name == "enclosure") {
            item.enclosures.push_back(field.attributes);
        } else if (field.name == "author") {
            // An Atom author holds child elements instead of text, so the text of the first child
            // is taken, whatever its name. An author without children clears the field.
            item.author = field.children.empty() ? FeedText() : field.children.front().text;
        } else if (format_ == FeedFormat::YouTube) {
            readVideoField(field, item);
        }
    }
    return item;
}

void FeedParser::readVideoField(const XmlElement& field, FeedItem& item) const {
    if (field.name == "link") {
        // The table has just stored the link's text, and the address in "href" now replaces it.
        // This has to run after readText, or the text would win.
        item.link = attributeOf(field.attributes, "href");
    } else if (field.name == "yt:videoId") {
        item.youTubeId = field.text;
    } else if (field.name == "media:group") {
        // The group's children lie one level deeper than the loop in atomEntry looks, so they need
        // a loop and a table of their own.
        for (const XmlElement& media : field.children) {
            print_(media.name);
            readText(media, kMediaFields, item);
            if (media.name != "media:thumbnail") continue;
            item.thumbnail = {};
            if (media.text) item.thumbnail = *media.text;
        }
    }
}

void FeedParser::printCount(const XmlElement& parent) const {
    print_("Number of items: " + std::to_string(parent.children.size()));
}

}  // namespace drawpulse
