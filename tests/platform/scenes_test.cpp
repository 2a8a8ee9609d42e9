/*
 * Drives the scene manager of a simulated phone through pages and overlays and checks the order in
 * which they are told of it. Each scene notes its loading, phases, presses and unloading in one
 * shared Journal, as its name and what happened. A reaction stored under the same words runs at
 * that moment, which is how a test calls the manager from inside a handler. The fixture starts
 * with page a shown and no entries, and happenings hands over what has been noted since.
 */
#include <gmock/gmock.h>

#include "platform/widgets/button.h"
#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// What has happened to the scenes, and what a test wants done, once, when something does.
struct Journal {
    std::vector<std::string> entries;
    std::map<std::string, std::function<void()>> reactions;
};

class NotingScene : public Scene {
public:
    NotingScene(const Setup& setup, Journal& journal) : Scene(setup), journal_(journal) {
        // A scene with a parent, an overlay, has its button at y 300 and a page at y 100, so that
        // both can be tapped. The label joins name and parameters: "a" and " again" give "a
        // again".
        view().add<Button>({.at = {100, setup.parent ? 300.0 : 100.0},
                            .label = name() + params<std::string>(),
                            .onEvent = inPhase(TouchPhase::Ended, [this] { note("pressed"); })});
        const auto* page = parent<NotingScene>();
        note(page ? "load over " + page->name() : "load");
    }
    ~NotingScene() override { note("unload"); }

private:
    void show(Phase phase) override { note(phase == Phase::Will ? "will show" : "did show"); }
    void hide(Phase phase) override { note(phase == Phase::Will ? "will hide" : "did hide"); }

    void note(const std::string& what) {
        journal_.entries.push_back(name() + ' ' + what);
        // The entry is already written, so whatever the reaction causes is noted after it.
        // Extracting takes the reaction out of the map before the call: it runs once, and the
        // local handle keeps it alive meanwhile.
        if (auto reaction = journal_.reactions.extract(name() + ' ' + what)) reaction.mapped()();
    }

    Journal& journal_;
};

class ScenesTest : public testing::Test {
protected:
    ScenesTest() {
        for (const char* name : {"a", "b", "c"}) scenes.add<NotingScene>(name, std::ref(journal));
        scenes.goTo("a");
        journal.entries.clear();
    }

    /// Since the last call.
    std::vector<std::string> happenings() {
        // A change that waits for the next frame is noted too.
        phone.frame();
        return std::exchange(journal.entries, {});
    }

    // Declared before the phone and so destroyed after it, since scenes that go with the phone
    // still note their unloading here.
    Journal journal;
    Phone phone;
    Scenes& scenes = phone.platform().scenes;
};

TEST_F(ScenesTest, BothPhasesLieAroundTheTransitionAndAHiddenPageComesBackAsItWas) {
    scenes.goTo("b", {.effect = Effect::SlideLeft, .time = 200ms});
    EXPECT_THAT(happenings(), ElementsAre("a will hide", "b load", "b will show"));
    phone.advance(20ms);
    EXPECT_NEAR(phone.placeOf("a").x, 100 - 39, 1e-6);
    // Unheard, as no "a pressed" follows during the slide. After 20 + 179 = 199 of the 200 ms the
    // second phases are still to come; one more millisecond brings both.
    phone.tap("a");
    phone.advance(179ms);
    EXPECT_THAT(happenings(), IsEmpty());
    phone.advance(1ms);
    EXPECT_THAT(happenings(), ElementsAre("a did hide", "b did show"));

    scenes.goTo("a");
    phone.tap({100, 100});
    // There is no "a load" here: a hidden page is kept until it is removed.
    EXPECT_THAT(happenings(),
                ElementsAre("b will hide", "a will show", "b did hide", "a did show", "a pressed"));
    scenes.removeHidden();
    scenes.goTo("unknown");
    scenes.remove("unknown");
    EXPECT_THAT(happenings(), ElementsAre("b unload"));
}

TEST_F(ScenesTest, ThePageThatIsShownIsBuiltAfreshEvenFromItsOwnButton) {
    // This runs inside the button of the very page that is replaced. The old page is unloaded
    // last, after the new one has been shown.
    journal.reactions["a pressed"] = [&] { scenes.goTo("a", {.params = std::string(" again")}); };
    phone.tap("a");
    EXPECT_THAT(happenings(), ElementsAre("a pressed", "a will hide", "a did hide", "a load",
                                          "a will show", "a did show", "a unload"));
    EXPECT_THAT(phone.texts(), ElementsAre("a again"));
}

TEST_F(ScenesTest, AChangeAskedForFromAnyHandlerEndsOnThatPage) {
    for (const Effect effect : {Effect::None, Effect::CrossFade}) {
        for (const char* when :
             {"a will hide", "b load", "b will show", "a did hide", "b did show"}) {
            SCOPED_TRACE(when);
            scenes.goTo("a");
            // Unloads what the round before left hidden. A kept b would come back without the "b
            // load" that one of the cases waits for.
            scenes.removeHidden();
            journal.reactions[when] = [&] {
                scenes.removeHidden();
                scenes.goTo("c");
            };
            scenes.goTo("b", {.effect = effect, .time = 250ms});
            phone.settle();
            EXPECT_THAT(phone.texts(), ElementsAre("c"));
            EXPECT_THAT(happenings(), Contains("c did show"));
        }
    }
}

TEST_F(ScenesTest, APageThatRemovesItselfOnceHiddenIsLoadedAnewWhenCalledBackEarly) {
    journal.reactions["a did hide"] = [&] { scenes.remove("a"); };
    scenes.goTo("b", {.effect = Effect::CrossFade, .time = 250ms});
    phone.advance(100ms);
    // Page a is wanted again 100 ms into its 250 ms fade, while its own reaction removes it as
    // soon as it is hidden. It must still end up as the current page, with its text there once.
    scenes.goTo("a");
    phone.settle();
    EXPECT_EQ(scenes.currentPage(), "a");
    EXPECT_THAT(phone.texts(), ElementsAre("a"));
}

TEST_F(ScenesTest, AModalOverlayGuardsItsPageUntilItHides) {
    const SceneOptions modal{.effect = Effect::Fade, .time = 250ms, .isModal = true};
    scenes.setFadeOpacity(1);
    phone.press(phone.placeOf("a"));
    scenes.showOverlay("b", modal);
    EXPECT_TRUE(phone.shows("b"));
    // The finger went down on a before the modal overlay came, and letting go no longer counts as
    // a press. Showing b a second time does not load it again.
    phone.release();
    scenes.showOverlay("b", modal);
    phone.settle();
    phone.tap("a");
    EXPECT_THAT(happenings(), ElementsAre("b load over a", "b will show", "b did show"));

    journal.reactions["b pressed"] = [&] { scenes.hideOverlay(Effect::Fade, 100ms); };
    phone.tap("b");
    // An overlay on its way out takes no second tap, but already lets the one on a through: "a
    // pressed" stands between the two hide phases of b.
    phone.tap("b");
    phone.tap("a");
    phone.settle();
    EXPECT_THAT(happenings(),
                ElementsAre("b pressed", "b will hide", "a pressed", "b did hide", "b unload"));
}

TEST_F(ScenesTest, AnOverlayGivesWayToAnotherAndToAPageChange) {
    scenes.showOverlay("b", {.isModal = true});
    scenes.showOverlay("c");
    // The overlay c has replaced b and is not modal, so the tap reaches the page.
    phone.tap("a");
    EXPECT_THAT(happenings(), Contains("a pressed"));
    EXPECT_THAT(phone.texts(), ElementsAre("a", "c"));

    scenes.goTo("b");
    EXPECT_EQ(scenes.currentOverlay(), "");
    EXPECT_THAT(phone.texts(), ElementsAre("b"));
}

TEST_F(ScenesTest, AnOverlayRemovedByNameHidesOnceEvenWhenItsHideRemovesItAgain) {
    scenes.showOverlay("b", {.effect = Effect::Fade, .time = 250ms, .isModal = true});
    phone.settle();
    EXPECT_THAT(happenings(), ElementsAre("b load over a", "b will show", "b did show"));

    // As the page beneath does when its overlay tells it that it is going.
    journal.reactions["b will hide"] = [&] { scenes.remove("b"); };
    scenes.remove("b");
    // With the call from inside "b will hide" this is the third removal, yet each phase is noted
    // once.
    scenes.remove("b");
    EXPECT_THAT(happenings(), ElementsAre("b will hide", "b did hide", "b unload"));
    EXPECT_EQ(scenes.currentOverlay(), "");
    EXPECT_EQ(scenes.currentPage(), "a");
    phone.tap("a");
    EXPECT_THAT(happenings(), ElementsAre("a pressed"));
}

TEST_F(ScenesTest, AtTheEndOfTheAppAPageMayStillUseTheManager) {
    scenes.goTo("b");
    journal.reactions["a unload"] = [&] {
        scenes.removeHidden();
        EXPECT_EQ(scenes.currentPage(), "");
    };
    journal.entries.clear();
    scenes.clear();
    // Read without running a frame, so clear itself must have unloaded both. Their order is left
    // open.
    EXPECT_THAT(journal.entries, testing::UnorderedElementsAre("a unload", "b unload"));
}

}  // namespace
}  // namespace drawpulse
