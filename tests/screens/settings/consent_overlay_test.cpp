/*
 * Checks the consent overlay from both sides: an answer closes it, is stored and keeps it from
 * coming back, while links, stray taps, a resume and the back key leave it open. Both tests set
 * config.showConsent before startAtHome, because the overlay has to be up once home is reached.
 * The outcome is read from the stored ad settings as well as from the screen.
 */
#include "shell/overlay_card.h"
#include "tests/screens/settings/settings_driver.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;

constexpr const char* kQuestion = "Can we continue to use your data to tailor ads for you?";

TEST(ConsentOverlay, EitherAnswerIsInViewIsStoredAndEndsTheAsking) {
    for (const Size size : {Size{320, 568}, Size{390, 844}}) {
        for (const bool consent : {true, false}) {
            SettingsDriver app({.screen = {.size = size}});
            app.config.showConsent = true;
            app.startAtHome();
            ASSERT_EQ(app.overlay(), "privacyPolicy");
            // Storing the opposite consent first means the later check can pass only if the answer
            // was written. The height of 77 shows that an answer leaves the other fields alone.
            app.app().stored.changeAdSettings({.hasUserConsent = !consent, .bannerHeight = 77});

            const Rect card = app.findAll<OverlayCard>().at(0)->list().stageBounds();
            for (const char* text : {kQuestion, "YES", "Continue To See Relevant Ads", "NO",
                                     "See Ads That Are Less Relevant"}) {
                const Rect box = app.findText(text)->stageBounds();
                // The union equals the card only if the text lies wholly inside it; growing the
                // card by 0.01 absorbs rounding.
                EXPECT_EQ(card.grown(0.01).united(box), card.grown(0.01)) << text;
            }

            app.press(app.placeOf(consent ? "YES" : "NO"));
            // The press alone must store nothing, since the answer counts on the release.
            EXPECT_EQ(app.stored().madeChoice, false);
            app.release();
            EXPECT_EQ(app.overlay(), "");
            EXPECT_EQ(app.page(), "statePage");
            EXPECT_EQ(app.stored().hasUserConsent, consent);
            EXPECT_EQ(app.stored().madeChoice, true);
            EXPECT_EQ(app.stored().bannerHeight, 77);

            app.startAtHome();
            EXPECT_EQ(app.overlay(), "");
        }
    }
}

TEST(ConsentOverlay, NothingButAnAnswerClosesIt) {
    // Wide enough for the question to take one line, which leaves the last link on the card.
    SettingsDriver app({.screen = {.size = {430, 932}}});
    app.config.showConsent = true;
    app.startAtHome();

    app.tap("Click Here To Learn More");
    app.tap("Click Here To View Our Privacy Policy");
    EXPECT_THAT(app.openedUrls(), ElementsAre("https://ads.example/technologies/partner-sites",
                                              "https://maker.example/privacypolicy.html"));
    app.resume();
    app.finishAll();
    app.tap(kQuestion);
    app.tap(Point{200, 750});
    app.key(kBackKey);
    app.settle();
    // Counting the cards also shows that the resume has not stacked a second overlay on the first.
    EXPECT_EQ(app.findAll<OverlayCard>().size(), 1);
    EXPECT_EQ(app.page(), "statePage");
    EXPECT_EQ(app.stored().madeChoice, false);
}

}  // namespace
}  // namespace drawpulse
