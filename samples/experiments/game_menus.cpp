/*
 * Builds two menus of the stored games that lead to the same game page. `addGames` places a text
 * for each game and hands it, with the options for its page, to a listener that the menu supplies.
 * Each menu gives the same listener to a hit area over the whole screen, but without a game, so
 * that input there only closes the menu. `MenuTest` draws its panel into its own view, while
 * `SlideMenu` uses a panel on the stage and has to show and hide it along with the scene.
 */
#include "samples/experiments/game_menus.h"

#include "samples/sample_look.h"
#include "shell/params.h"
#include "shell/scene_names.h"

namespace drawpulse {
namespace {

constexpr double kPanelHeightShare = 0.8;

/// Lists the games downward, the first one line below `head`. `listen` gets each game's text and
/// the options with which its page is entered.
void addGames(Group& parent, const App& app, Point head,
              const std::function<void(Text&, const SceneOptions&)>& listen) {
    constexpr double kLineHeight = 20;
    const Settings settings = app.stored.settings().value_or(Settings{});
    for (const MenuData& game : settings.menuInfo) {
        // Moves a copy of the point, so the caller's stays as it was. From a head at 100 the games
        // lie at 120, 140 and so on.
        head.y += kLineHeight;
        listen(parent.add<Text>(
                   {.text = game.gamename, .at = head, .font = kSystemBoldFont, .size = 18}),
               {.time = 750ms,
                .isModal = true,
                .params = Params{.stateNum = settings.stateNum,
                                 .gameID = game.gameId,
                                 .gameName = game.gamename,
                                 .feedName = cacheFileOf(game.gameId)}});
    }
}

Panel& addSlidingPanel(Stage& stage) {
    Panel& panel = newPanel(stage, {.location = Panel::Location::Right,
                                    .width = 0.6 * stage.width(),
                                    .height = kPanelHeightShare * stage.height(),
                                    .speed = 250ms,
                                    .inEasing = Easing::OutBack,
                                    .outEasing = Easing::OutCubic});
    // Added before the games, so that it lies beneath them.
    panel.add<Shape>(*panel.clip(), kSampleOrange);
    return panel;
}

}  // namespace

MenuTest::MenuTest(Setup setup, App& app) : Scene(std::move(setup)), app_(app) {
    const auto closeOnTouch = [&scenes = app.platform.scenes](
                                  Node& node, const std::optional<SceneOptions>& game) {
        // The handler holds the scene manager and a copy of the options, and nothing of the menu
        // that it closes.
        node.onTouch([&scenes, game](const Touch&) {
            scenes.hideOverlay(Effect::SlideRight, 500ms);
            if (game) scenes.goTo(scene::kGamePage, *game);
            scenes.removeHidden();
            return true;
        });
    };

    const Stage& stage = view().stage();
    closeOnTouch(view().add<HitArea>(stage.screen().area()), std::nullopt);
    const Size panel{stage.width() / 2, kPanelHeightShare * stage.height()};
    view().add<Shape>(Rect::around(stage.center(), panel), kSampleOrange);
    // On a stage 480 high the panel is 384 high and begins at 48. The head is at about 64, and so
    // the first game at about 84.
    addGames(view(), app, {stage.center().x, panel.height - 0.6666 * stage.height()}, closeOnTouch);
}

void MenuTest::hide(Phase phase) {
    if (phase == Phase::Will) app_.console.print("TestTest");
}

SlideMenu::SlideMenu(Setup setup, App& app)
    : Scene(std::move(setup)), app_(app), panel_(addSlidingPanel(app.platform.stage)) {
    const auto closeOnTap = [&scenes = app.platform.scenes](
                                Node& node, const std::optional<SceneOptions>& game) {
        node.onTap([&scenes, game] {
            if (game) {
                // Every game uses the same scene name and differs only in its params, so the page
                // that may be there is removed before the next is entered.
                scenes.remove(scene::kGamePage);
                scenes.goTo(scene::kGamePage, *game);
            }
            scenes.removeHidden();
            scenes.hideOverlay(Effect::None, 50ms);
            return true;
        });
    };

    const Stage& stage = view().stage();
    closeOnTap(view().add<HitArea>(stage.screen().area()), std::nullopt);
    // For a stage 480 high and a panel of 384 the head is at -96 in the panel, and the first game
    // at -76.
    addGames(panel_, app, {0, panel_.height() - stage.height()}, closeOnTap);
}

void SlideMenu::show(Phase phase) {
    if (phase == Phase::Did) panel_.show();
}

void SlideMenu::hide(Phase phase) {
    app_.console.print(app_.platform.scenes.currentPage());
    if (phase != Phase::Will) return;
    // Here and not at the tap, so that no page change can leave the panel standing.
    panel_.setInputEnabled(false);
    panel_.hide();
}

}  // namespace drawpulse
