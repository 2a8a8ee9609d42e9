/*
 * Puts together complete HTML pages from a shared head, a title and a fixed body. The style sits
 * inside the page, so it loads no other file.
 */
#include "tools/sample_service/web_pages.h"

namespace drawpulse::sample_service {
namespace {

// The text starts right after the parenthesis so that the doctype comes first. It leaves the head
// element open for page() to add the title and close it.
constexpr const char* kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<style>
body { max-width: 36em; margin: 0 auto; padding: 20px; color: #333; background: #fff;
       font: 15px/1.5 Roboto, Helvetica, Arial, sans-serif; }
h1 { margin: 0 0 12px; color: #00619e; font-size: 24px; }
h2 { margin: 20px 0 4px; color: #00619e; font-size: 17px; }
p { margin: 0 0 8px; }
.sample { padding: 10px 14px; border-left: 4px solid #f59e57; background: #fff5ec; }
</style>
)";

std::string page(const std::string& title, const char* body) {
    // The parentheses make a string of the title part first; two plain literals cannot be added.
    // The title goes in twice and unescaped, so it must already be valid HTML.
    return kHead + ("<title>" + title + "</title>\n</head>\n<body>\n<h1>" + title + "</h1>") +
           body + "</body>\n</html>\n";
}

}  // namespace

std::string privacyPolicyPage() {
    // The raw text ends at the first closing parenthesis followed by a quote, so the body must not
    // contain that pair.
    return page("Privacy Policy", R"(
<p class="sample">This is a sample page, not a legal document. A published app shows its
publisher's own policy here.</p>
<h2>What stays on your device</h2>
<p>Drawpulse remembers your state, your colors and your choice about ads. Downloaded results are
cleared each time the app starts.</p>
<h2>What the service sees</h2>
<p>The app asks for results by state, game and date. The sample service runs on your own computer
and keeps no record of these requests.</p>
<h2>Ads</h2>
<p>The ads in this build are placeholders. They contact no ad network and track nothing.</p>
<h2>The results</h2>
<p>The sample service invents its games and draws. Never check a ticket against them.</p>
)");
}

std::string partnerSitesPage() {
    return page("Ads and Your Data", R"(
<p class="sample">This is a sample page. A published app links to its ad network's own account of
how it uses data from partner sites and apps.</p>
<p>The ads in this build are placeholders. They contact no ad network and track nothing, whichever
choice you make.</p>
)");
}

}  // namespace drawpulse::sample_service
