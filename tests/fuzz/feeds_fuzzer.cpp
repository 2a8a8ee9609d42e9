/*
 * Reads each fuzzed document as a feed in all three formats, whichever it was written for, and
 * builds a page from every story found. The pages are dropped, since the run looks for crashes and
 * not for wrong output.
 */
#include "samples/feeds/feed_parser.h"
#include "samples/feeds/story_page.h"
#include "tests/fuzz/fuzz_target.h"

namespace drawpulse {

std::vector<std::string> seeds() {
    // The sample service has no RSS.
    return {sampleDocuments("/videos.xml").front(),
            R"(<?xml version="1.0" encoding="ISO-8859-1"?><rss><channel><title>News</title><item>
               <title>One &amp; two</title><link>https://v.example/shorts/dpSample_01</link>
               <content:encoded><![CDATA[<p>Hi</p>]]></content:encoded><media:thumbnail url="t"/>
               <enclosure url="p" type="image/png"/></item></channel></rss>)"};
}

void tryDocument(AppDriver& driver, const std::string& document) {
    // The parser is handed the app's files and not the text, so the document must lie there first.
    driver.putFile("index.rss", document, Folder::Caches);
    for (const FeedFormat format : {FeedFormat::Rss, FeedFormat::Atom, FeedFormat::YouTube}) {
        const FeedParser parser(format, driver.platform().files, [](const std::string&) {});
        // Without a feed, an empty one stands in and the loop does nothing.
        for (const FeedItem& story : parser.feed().value_or(Feed{}).items) {
            const std::string& site = driver.config.videoSite;
            storyPage(story, "1em", videoFrame(story, site, 390), site);
        }
    }
}

}  // namespace drawpulse
