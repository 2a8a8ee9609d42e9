/*
 * Lays out a story by walking its items in order with a cursor: a table gives the draw function
 * for each known type, and what that returns moves the cursor. Measuring and drawing share this
 * walk, but measuring draws into throwaway groups. Buttons get a handler that opens listed pages
 * only.
 */
#include "renderer/row_renderer.h"

#include <algorithm>

#include "renderer/item_steps.h"
#include "shell/interstitial_gate.h"
#include "shell/params.h"
#include "shell/scene_names.h"

namespace drawpulse {
namespace {

constexpr double kFirstY = 25;

struct ItemType {
    std::string_view name;
    double (*draw)(const ItemContext&);
};

constexpr ItemType kItemTypes[] = {
    {"text", drawText},          {"textCustom", drawTextCustom}, {"line", drawLine},
    {"space", drawSpace},        {"headline", drawHeadline},     {"jackpot", drawIconHeadline},
    {"hot", drawIconHeadline},   {"cold", drawIconHeadline},     {"key", drawIconHeadline},
    {"due", drawIconHeadline},   {"trending", drawIconHeadline}, {"ball", drawBalls},
    {"card", drawCards},         {"extra", drawExtra},           {"1button", drawOneButton},
    {"2button", drawTwoButtons},
};

/// The service names a button's page, but may not lead just anywhere.
constexpr std::string_view kButtonPages[] = {
    scene::kStatePage,       scene::kGamePage,    scene::kGamePage2,
    scene::kNumbersAnalysis, scene::kPredictions, scene::kRandomGenerator,
};

std::function<void(const std::string&)> buttonHandler(App& app, const StoryRow& row) {
    // The number and the game are copied, so the handler can outlive the row. The app is held by
    // reference and must outlive the handler.
    return [&app, number = row.number, game = row.game](const std::string& page) {
        if (!game || std::ranges::count(kButtonPages, page) == 0) return;
        passGate(app, page,
                 pageChange({.stateNum = number,
                             .gameID = game->gameId,
                             .gameName = game->gamename,
                             .feedName = cacheFileOf(page + game->gameId)}));
    };
}

}  // namespace

std::vector<double> RowRenderer::rowHeights(const Story& story) const {
    // The row's number and game keep their defaults here, as only the heights are wanted.
    return layOut(nullptr, {story});
}

void RowRenderer::onRowRender(Group& target, const StoryRow& row) const {
    layOut(&target, row);
}

std::vector<double> RowRenderer::layOut(Group* rowGroup, const StoryRow& row) const {
    const auto handleButtonEvent = buttonHandler(app_, row);
    Stage& stage = app_.platform.stage;
    std::vector<double> rowHeights;
    double currentY = kFirstY;
    for (const StoryItem& item : row.story.items) {
        const auto* type = std::ranges::find(kItemTypes, item.type, &ItemType::name);
        // An unknown type takes no space and adds no entry, so an index into the result can differ
        // from the item's index in the story.
        if (type == std::end(kItemTypes)) continue;
        // Measuring keeps one item's objects at a time: a long story of long runs of balls
        // would otherwise hold them all at once.
        std::optional<Group> scratch;
        Group& target = rowGroup ? *rowGroup : scratch.emplace(stage);
        const double advance = type->draw(
            {target, item, currentY, stage.width(), app_.myApp, colors_, handleButtonEvent});
        currentY = saneCoordinate(currentY + advance);
        // Recorded after the advance, so each entry is where its item ends: one button and then a
        // run of balls give 65 and 109, from 25 + 40 + 44.
        rowHeights.push_back(currentY);
    }
    // Empty when the story has no item of a known type.
    return rowHeights;
}

}  // namespace drawpulse
