/*
 * Builds a page of three rows with six numbered balls in each. The constructor chooses the list's
 * area by API level and inserts rows that hold nothing but a height. The numbers come from the row
 * callback, which shuffles 1 to 48 with the app's shared generator and keeps no record of the
 * result.
 */
#include "screens/settings/random_rows_page.h"

#include <numeric>

#include "renderer/row_look.h"

namespace drawpulse {
namespace {

constexpr int kRows = 3;
constexpr int kBallsPerRow = 6;
constexpr int kHighestNumber = 48;
/// From this version of Android on, the list leaves room for one banner more.
constexpr int kRoomierApiLevel = 29;

Rect aboveInsetAndBanner(const PageMeasures& page) {
    return page.between(page.bar, page.bottomInset + page.bannerRoom());
}

Rect aboveInsetAndTwoBanners(const PageMeasures& page) {
    return page.between(page.bar, page.bottomInset + page.bannerRoom() + page.liveBanner);
}

}  // namespace

// Works from the end: each pass swaps the last open place with one drawn from 0 to count - 1. That
// place may draw itself, without which some orders could never come up. A list of none or one
// stays as it is.
std::vector<int>& shuffleTable(std::vector<int>& table, std::mt19937& random) {
    for (std::size_t count = table.size(); count > 1; --count) {
        std::uniform_int_distribution<std::size_t> place(0, count - 1);
        std::swap(table[count - 1], table[place(random)]);
    }
    return table;
}

RandomRowsPage::RandomRowsPage(const Setup& setup, App& app)
    : SettingsForm(
          setup, app,
          {.placeList = app.globalData.apiLevel >= kRoomierApiLevel ? aboveInsetAndTwoBanners
                                                                    : aboveInsetAndBanner,
           .list = {.onRowRender = [this](Row& row) { onRowRender(row); }}}) {
    for (int i = 0; i < kRows; ++i) frame().myList().insertRow({.height = kSettingsRowHeight});
}

void RandomRowsPage::onRowRender(Row& row) {
    std::vector<int> numbers(kHighestNumber);
    std::iota(numbers.begin(), numbers.end(), 1);
    // Taking the first six of a shuffled list keeps the numbers within a row distinct.
    shuffleTable(numbers, app().random);

    auto& balls = row.add<Group>();
    for (int i = 0; i < kBallsPerRow; ++i) {
        addBall(balls, {ballColumn(i), kSettingsRowHeight / 2}, std::to_string(numbers[i]),
                frame().adSettings().colors.first, app().myApp.fontBold);
    }
    centerRun(balls);
}

}  // namespace drawpulse
