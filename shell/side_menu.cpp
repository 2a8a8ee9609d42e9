/*
 * Lays the menu out just beyond the list's right edge, in the same group as the page's content,
 * and opens it by sliding that group left by the menu's width. The entries are built once, at
 * construction, from the stored settings, so later changes to the settings do not show in an
 * existing menu. A tap on an entry first slides the menu shut, and only then is the entry acted
 * on, provided that the page is still shown.
 */
#include "shell/side_menu.h"

#include <algorithm>

#include "platform/display/shape.h"
#include "platform/widgets/scroll_view.h"
#include "shell/scene_names.h"
#include "shell/state_chooser.h"

namespace drawpulse {
namespace {

constexpr double kWidestMenu = 250;
constexpr double kEntryHeight = 40;
constexpr double kShadowWidth = 7;

// The single-state edition has no entry for changing the location, and puts the overview first.
std::vector<MenuAction> firstEntriesOf(AppType edition) {
    if (edition == AppType::State) return {MenuAction::States, MenuAction::Settings};
    return {MenuAction::Location, MenuAction::Settings, MenuAction::States};
}

}  // namespace

// The width is 65% of the list's, but at most 250: a list 320 wide gives 208, one 400 wide gives
// 250. The menu is taller than the list by the "Last Updated" line. Its centre is raised by half
// that line, so that its bottom stays level with the list's and only its top moves up.
SideMenu::SideMenu(App& app, const Surroundings& around, const Settings& settings, Color color,
                   SideMenuOptions options)
    : app_(app),
      around_(around),
      options_(std::move(options)),
      stateNum_(settings.stateNum),
      width_(std::min(0.65 * around.list.width, kWidestMenu)) {
    Group& panelGroup = around.panelGroup;
    const double line = around.updateTime.height();
    const double height = around.list.height + line;
    const double scrollHeight = 0.95 * height;
    const Point center{around.list.right() + width_ / 2, around.list.center().y - line / 2};

    panelGroup.add<Shape>({.at = center, .size = {width_, height + 5}, .fill = color});
    // Anchored by its right edge to the list's, so it falls on the page beside the menu. It stays
    // invisible until the menu slides out.
    shadow_ = &panelGroup.add<Image>({.file = "images/shadow.png",
                                      .at = {around.list.right(), center.y},
                                      .size = Size{kShadowWidth, scrollHeight + 2.45},
                                      .anchor = kRightEdge});
    shadow_->setAlpha(0);
    auto& scrollView =
        panelGroup.add<ScrollView>({.frame = Rect::around(center, {width_, scrollHeight}),
                                    .background = color,
                                    .scrollHeight = 800,
                                    .bottomPadding = app.platform.stage.height() / 4});

    // The first entry is centred one line height down, the next ones 40 apart: with a line of 15
    // they lie at 15, 55 and 95.
    double y = line;
    for (const Entry& entry : entriesFor(settings)) {
        addEntry(scrollView.content(), entry, y);
        y += kEntryHeight;
    }
}

// As `menuOut_` changes only at the end of a slide, a second touch during one repeats its
// direction and does not reverse it.
void SideMenu::menu() {
    slide(!menuOut_, 200ms);
}

std::vector<SideMenu::Entry> SideMenu::entriesFor(const Settings& settings) const {
    const Entry firstEntries[] = {
        {MenuAction::Location, {"location", "Change Location"}, "images/listIcon.png"},
        {MenuAction::Settings, {"settings", "Settings"}, "images/settingsIcon.png"},
        {MenuAction::States,
         {"states", settings.stateName + " Overview"},
         "images/locationIcon.png"},
    };

    std::vector<Entry> entries;
    // The list of actions sets the order, not the table above. An action that the table lacks,
    // such as Game, adds nothing here.
    for (MenuAction action : options_.firstEntries.value_or(firstEntriesOf(app_.myApp.appType))) {
        std::ranges::copy_if(firstEntries, std::back_inserter(entries),
                             [action](const Entry& entry) { return entry.action == action; });
    }
    for (const MenuData& game : settings.menuInfo) {
        // Each stored game keeps its own id and name, which `act` later passes to the game page.
        entries.push_back({MenuAction::Game, game, "images/moneyIcon.png"});
    }
    entries.push_back({MenuAction::Rate, {"rate", "Rate This App"}, "images/rateIcon.png"});
    entries.push_back({MenuAction::Privacy, {"privacy", "Privacy Policy"}, "images/infoIcon.png"});
    return entries;
}

void SideMenu::addEntry(Group& parent, const Entry& entry, double y) {
    // Centred on the left edge at twice the width, so that its right half covers the menu's full
    // width. The entry is copied into the handler because the list it comes from lasts only for
    // the constructor's loop.
    auto& hitArea = parent.add<HitArea>(Rect::around({0, y}, {2 * width_, kEntryHeight}));
    hitArea.onTap([this, &hitArea, entry] {
        onObjectTap(hitArea, entry);
        return true;
    });
    parent.add<Image>({.file = entry.icon, .at = {10, y}, .size = Size{12, 12}});
    parent.add<Text>({.text = entry.data.gamename, .at = {25, y}, .size = 14, .anchor = kLeftEdge});
    parent.add<Image>(app_.myApp.icons, kArrowFrame, Point{width_ - 15, y});
    const double bottom = y + kEntryHeight / 2;
    parent.add<Line>(Point{20, bottom}, Point{width_ - 20, bottom}, grey(0.1, 0.2));
}

// Moves the page and the menu together, while the "Last Updated" line fades out and its cover
// fades in, or the reverse. `then` runs after `menuOut_` has its new value.
void SideMenu::slide(bool out, Duration time, const std::function<void()>& then) {
    shadow_->setAlpha(out ? 1 : 0);
    transition(around_.updateTime, {.time = out ? 200ms : 100ms, .alpha = out ? 0 : 1});
    transition(around_.updateTimeCover, {.time = 200ms, .alpha = out ? 1 : 0});
    transition(around_.panelGroup,
               {.time = time, .x = out ? -width_ : 0, .onComplete = [this, out, then] {
                    menuOut_ = out;
                    if (then) then();
                }});
}

void SideMenu::onObjectTap(Node& hitArea, const Entry& entry) {
    // Taps during the closing slide are ignored, so one choice cannot open two pages. The mark is
    // cleared when the slide ends, as the page may stay or be shown again.
    if (entryChosen_) return;
    entryChosen_ = true;
    hitArea.setAlpha(0.2);
    // The visit is taken now, before the slide, so that it stands for the showing in which the tap
    // was made.
    slide(false, 250ms, [this, entry, visit = around_.page.whileShown()] {
        entryChosen_ = false;
        // The user may have left by the back button during the slide.
        if (!visit.hasEnded()) act(entry);
    });
}

void SideMenu::act(const Entry& entry) {
    Scenes& scenes = app_.platform.scenes;
    // Built for every entry alike. For the fixed entries the id is a word such as "settings", so
    // their feed name is "settings.rss".
    const SceneOptions options = pageChange({.stateNum = stateNum_,
                                             .gameID = entry.data.gameId,
                                             .gameName = entry.data.gamename,
                                             .feedName = cacheFileOf(entry.data.gameId)});
    switch (entry.action) {
        case MenuAction::Location:
            return changeState(app_);
        case MenuAction::Settings:
            return app_.goToFresh(scene::kSettings, options);
        case MenuAction::States:
            return passGate(app_, scene::kStatePage, options, options_.gate);
        case MenuAction::Game:
            return passGate(
                app_,
                scenes.currentPage() == scene::kGamePage ? scene::kGamePage2 : scene::kGamePage,
                options, options_.gate);
        case MenuAction::Rate:
            return app_.platform.dialogs.showRatingPopup(app_.myApp.iOSID, {"google", "amazon"});
        case MenuAction::Privacy:
            if (options_.privacyRemovesHiddenPages) scenes.removeHidden();
            return scenes.goTo(scene::kPrivacy, options);
    }
}

}  // namespace drawpulse
