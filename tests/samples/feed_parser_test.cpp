/*
 * Checks how one parser turns RSS, Atom and YouTube documents into the same Feed. parse() writes a
 * document to the phone's caches and reads it back through a parser of the wanted format, whose
 * printed lines are gathered in console. The Atom and YouTube tests read the same text, which
 * shows where the two formats part.
 */
#include "samples/feeds/feed_parser.h"

#include <gmock/gmock.h>

#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::VariantWith;

class FeedParserTest : public testing::Test {
protected:
    FeedParser parser(FeedFormat format) {
        return {format, files, [this](const std::string& line) { console.push_back(line); }};
    }

    Feed parse(FeedFormat format, std::string_view document) {
        // feed() without arguments reads this file from this folder, so each call replaces the
        // document of the call before.
        files.write("index.rss", Folder::Caches, document);
        return parser(format).feed().value();
    }

    Phone phone;
    Files& files = phone.platform().files;
    std::vector<std::string> console;
};

// The first entry has two links with an href and a media group. The second has its link and author
// as plain text, so each format finds something that it must take and something that it must pass
// over.
constexpr const char* kAtom = R"(<feed>
  <title>Channel</title><subtitle>Sub</subtitle><id>c1</id><link href="http://c"/>
  <entry>
    <id>e1</id><yt:videoId>abc</yt:videoId><title>Own</title><published>2013</published>
    <link href="http://first"/><link href="http://last"/>
    <author><name>Ann</name><uri>u</uri></author><content>Body</content><enclosure url="p"/>
    <media:group>
      <media:title>Media</media:title><media:content url="v"/>
      <media:description>About</media:description><media:thumbnail>t.png</media:thumbnail>
    </media:group>
  </entry>
  <entry><link>http://text</link><author>Bob</author></entry>
</feed>)";

TEST_F(FeedParserTest, ReadsAnRssChannel) {
    const Feed feed = parse(FeedFormat::Rss, R"(<rss><any>
      <title>First</title><title>News</title><ttl>5</ttl><ttl/><image><url>i</url></image>
      <sy:updatePeriod>daily</sy:updatePeriod>
      <item>
        <title>One</title><link>http://1</link><guid>g</guid><dc:creator>Ann</dc:creator>
        <content:encoded><![CDATA[<p>Hi</p>]]></content:encoded><media:thumbnail url="t"/>
        <enclosure url="a" type="image/png"/><enclosure url="b"/>
      </item>
      <item><Title>Two</Title><x:creator>Bob</x:creator></item>
      <sy:updateFrequency>2</sy:updateFrequency>
    </any></rss>)");

    EXPECT_EQ(feed.title, "News");
    // The empty second ttl wipes out the 5 of the first. The image holds a child element but no
    // text of its own, so it gives no value.
    EXPECT_FALSE(feed.ttl || feed.image);
    EXPECT_EQ(feed.sy.updatePeriod, "daily");
    // Comes after the items in the document and is read all the same.
    EXPECT_EQ(feed.sy.updateFrequency, "2");
    ASSERT_EQ(feed.items.size(), 2);
    const FeedItem& one = feed.items[0];
    EXPECT_EQ(one.link, "http://1");
    EXPECT_EQ(one.guid, "g");
    EXPECT_EQ(one.dcCreator, "Ann");
    EXPECT_EQ(one.contentEncoded, "<p>Hi</p>");
    EXPECT_THAT(one.thumbnail, VariantWith<XmlAttributes>(XmlAttributes{{"url", "t"}}));
    EXPECT_THAT(one.enclosures, ElementsAre(XmlAttributes{{"url", "a"}, {"type", "image/png"}},
                                            XmlAttributes{{"url", "b"}}));
    // Names must match in case and prefix: Title and x:creator are passed over.
    EXPECT_FALSE(feed.items[1].title || feed.items[1].dcCreator);
    // A missing thumbnail is an empty set of attributes.
    EXPECT_THAT(feed.items[1].thumbnail, VariantWith<XmlAttributes>(IsEmpty()));
    // The number counts all children of the channel, not the items alone: two titles, two ttl, an
    // image, the period, two items and the frequency make 9.
    EXPECT_THAT(console,
                ElementsAre("Number of items: 9", "********** has thumbnail ************"));

    // A document without a channel is a feed without items, not a failure.
    EXPECT_THAT(parse(FeedFormat::Rss, "<rss/>").items, IsEmpty());
}

TEST_F(FeedParserTest, ReadsAtomWithoutTheVideoElements) {
    const Feed feed = parse(FeedFormat::Atom, kAtom);
    EXPECT_EQ(feed.subtitle, "Sub");
    EXPECT_EQ(feed.id, "c1");
    ASSERT_EQ(feed.items.size(), 2);
    const FeedItem& entry = feed.items[0];
    EXPECT_EQ(entry.title, "Own");
    EXPECT_EQ(entry.pubDate, "2013");
    EXPECT_EQ(entry.author, "Ann");
    EXPECT_EQ(entry.contentEncoded, "Body");
    EXPECT_EQ(entry.enclosures.size(), 1);
    // Atom takes the text of a link and not its href, so this entry has no link while the second
    // has one. The entry's id and its media group are passed over too.
    EXPECT_FALSE(entry.link || entry.guid || entry.youTubeId || entry.description);
    EXPECT_EQ(feed.items[1].link, "http://text");
    // An author counts by its name element; bare text gives none.
    EXPECT_FALSE(feed.items[1].author);
    EXPECT_THAT(console, IsEmpty());
}

TEST_F(FeedParserTest, LetsAVideosMediaGroupReplaceWhatCameBefore) {
    const Feed feed = parse(FeedFormat::YouTube, kAtom);
    ASSERT_EQ(feed.items.size(), 2);
    const FeedItem& entry = feed.items[0];
    EXPECT_EQ(entry.title, "Media");
    // The reverse of Atom: the href is taken, the last one wins, and the second entry's text link
    // gives nothing.
    EXPECT_EQ(entry.link, "http://last");
    EXPECT_EQ(entry.youTubeId, "abc");
    EXPECT_EQ(entry.description, "About");
    // Here the thumbnail is held as text, in RSS as attributes.
    EXPECT_THAT(entry.thumbnail, VariantWith<std::string>("t.png"));
    EXPECT_FALSE(feed.link || entry.contentEncoded || feed.items[1].link);
    // The six children of the root are title, subtitle, id, link and two entries.
    EXPECT_THAT(console, ElementsAre("Number of items: 6", "media:title", "media:content",
                                     "media:description", "media:thumbnail"));
}

TEST_F(FeedParserTest, GivesNothingForAMissingOrBrokenFile) {
    files.write("broken", Folder::Documents, "<feed><entry></feed>");
    files.write("whole", Folder::Documents, "<feed/>");
    for (FeedFormat format : {FeedFormat::Rss, FeedFormat::Atom, FeedFormat::YouTube}) {
        // Looks in the default folder, which has no such file.
        EXPECT_FALSE(parser(format).feed("whole"));
        EXPECT_FALSE(parser(format).feed("broken", Folder::Documents));
        // The root's name does not matter: a bare feed element is enough for RSS as well.
        EXPECT_TRUE(parser(format).feed("whole", Folder::Documents));
    }
}

}  // namespace
}  // namespace drawpulse
