/*
 * Slides panels in and out on simulated time and compares their bounds at the start, halfway and
 * at the end. The sharing panel is then driven through its rows and its Cancel button, with the
 * visible texts as evidence.
 */
#include "shell/panel.h"

#include <gmock/gmock.h>

#include "shell/sharing_panel.h"
#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum Panel::Location;

// By default a panel takes 0.33 of the screen along its slide: 198 of 600 in height, 99 of 300 in
// width. A shorter side is centred, so a width of 100 starts at x 100.
TEST(Panel, SlidesInFromItsEdgeAndBack) {
    const struct {
        Panel::Options options;
        Rect hidden;
        Rect shown;
    } cases[] = {
        {{}, {0, -198, 300, 198}, {0, 0, 300, 198}},
        {{.location = Bottom, .width = 100}, {100, 600, 100, 198}, {100, 402, 100, 198}},
        {{.location = Left}, {-99, 0, 99, 600}, {0, 0, 99, 600}},
        {{.location = Right, .height = 200}, {300, 200, 99, 200}, {201, 200, 99, 200}},
    };
    Phone phone({.screen = {.size = {300, 600}}});
    for (const auto& [options, hidden, shown] : cases) {
        Panel& panel = newPanel(phone.stage(), options);
        EXPECT_EQ(panel.stageBounds(), hidden);
        panel.show();
        phone.advance(250ms);
        // The two rectangles touch, so the centre of their union is the midpoint of the slide. For
        // the first case that is y 0, between -99 and 99.
        EXPECT_EQ(panel.position(), hidden.united(shown).center());
        phone.advance(250ms);
        EXPECT_EQ(panel.stageBounds(), shown);
        panel.hide();
        phone.advance(500ms);
        EXPECT_EQ(panel.stageBounds(), hidden);
        // No onComplete was given here, and the state is still unset after both slides.
        EXPECT_EQ(panel.completeState(), std::nullopt);
    }
}

// The state changes as soon as a slide is ordered, the callback comes when it ends. Hiding at 50
// of 100 ms does not swallow the first callback, so two arrive.
TEST(Panel, TellsOfEachSlideWhenItEnds) {
    Phone phone;
    int completions = 0;
    Panel& panel =
        newPanel(phone.stage(), {.speed = 100ms, .onComplete = [&](Panel&) { ++completions; }});
    panel.show();
    EXPECT_EQ(panel.completeState(), Panel::State::Shown);
    phone.advance(50ms);
    panel.hide();
    EXPECT_EQ(panel.completeState(), Panel::State::Hidden);
    EXPECT_EQ(completions, 0);

    phone.settle();
    EXPECT_EQ(completions, 2);
    EXPECT_DOUBLE_EQ(panel.stageBounds().bottom(), 0);
}

TEST(SharingPanel, EachRowOpensOnePopupHoweverLongItIsPressed) {
    const struct {
        const char* row;
        bool isSimulator;
        const char* words;
    } cases[] = {
        {"Facebook", false, "Some text to post to facebook"},
        {"Facebook", true, "Build for device"},
        {"Twitter", false, "Cannot send twitter message."},
        {"Email", false, "Some text to email"},
        {"Message", false, "Some text to text"},
    };
    for (const auto& [row, isSimulator, words] : cases) {
        Phone phone({.device = {.isSimulator = isSimulator}});
        App app(phone.platform(), {});
        newSharingPanel(app).show();
        phone.settle();
        // A long hold must not open a second popup, whose OK would still be in view after the
        // first is dismissed.
        for (const Duration held : {0ms, 300ms}) {
            phone.press(phone.placeOf(row));
            phone.advance(held);
            phone.release();
            EXPECT_THAT(phone.texts(), Contains(HasSubstr(words)));
            phone.tap("OK");
            EXPECT_FALSE(phone.shows("OK")) << row;
        }
    }
}

TEST(SharingPanel, OnlyCancelHidesIt) {
    Phone phone;
    App app(phone.platform(), {});
    newSharingPanel(app).show();
    phone.settle();

    phone.tap("Share");
    phone.settle();
    EXPECT_THAT(phone.texts(),
                ElementsAre("Share", "Facebook", "Twitter", "Email", "Message", "Cancel"));
    phone.tap("Cancel");
    // This equals the full slide, after which no text is left on the screen.
    phone.advance(500ms);
    EXPECT_THAT(phone.texts(), IsEmpty());
}

}  // namespace
}  // namespace drawpulse
