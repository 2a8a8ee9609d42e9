/*
 * Draws one game's last draw into a list row, from the title down. onRowRenderOld() makes a
 * LegacyRow for a single draw() call, and what it adds belongs to the row and outlasts it.
 * `ballPosY_` is the state that the steps share: addNumbers() sets it, and the later steps add
 * their lines there and move it on, so their order is the order on the row. The current jackpot is
 * filled in by a callback that can run after the LegacyRow is gone.
 */
#include "screens/results/legacy_row.h"

#include <span>

#include "renderer/row_look.h"
#include "screens/results/number_format.h"
#include "shell/shared_functions.h"

namespace drawpulse {
namespace {

constexpr double kFirstBallRowY = 64;

// A date that datetotime() refuses, such as an empty one, gives an empty text.
std::string longDate(const std::string& date) {
    const auto time = datetotime(date);
    return time ? formatTime(*time, "%A, %B %d, 20%y") : "";
}

// Counts not named here go on a single row. Of 20 balls, index 7 lands in the second row, third
// column. With 22, five to a row leave two for the fifth row, and the indent puts them in columns
// 1.5 and 2.5, centred under columns 0 to 4. `count` must not be 0, as it becomes the divisor.
Point placeOfBall(std::size_t index, std::size_t count) {
    const std::size_t perRow = count == 8                                  ? 4
                               : count == 10 || count == 20 || count == 22 ? 5
                               : count == 12                               ? 6
                                                                           : count;
    const std::size_t row = index / perRow;
    const double indent = count == 22 && row == 4 ? 1.5 : 0;
    return {ballColumn(index % perRow + indent), kFirstBallRowY + kBallSize * row};
}

/// One drawing of a row, from its top down.
class LegacyRow {
public:
    // With a jackpot both groups start lower, to make room for the amount under the date: the
    // first balls are then at 50 + 64 = 114, otherwise at 84.
    LegacyRow(Row& row, const LegacyDraw& draw, App& app, const ColorScheme& colors)
        : row_(row),
          draw_(draw),
          app_(app),
          myApp_(app.myApp),
          colors_(colors),
          width_(row.stage().width()),
          isRace_(draw.gameId == "CA3"),
          gameTitle_(addLine(row, 22,
                             {.text = cutTitle(draw.gameName, titleLength(width_)),
                              .font = kHeadlineFont,
                              .size = 30,
                              .color = colors.first.value,
                              .emboss = kPlainEmboss})),
          drawDate_(addGreyLine(row, 45, longDate(draw.lastDrawDate), myApp_.fontBold, 18)),
          numbersGroup_(row.add<Group>(Point{0, draw.hasJackpot ? 50.0 : 20.0})),
          bottomGroup_(row.add<Group>(Point{0, draw.hasJackpot ? 20.0 : 0.0})) {}

    void draw() {
        addNumbers();
        // A race has its first extra, the time, drawn already by addRaceResult().
        if (!isRace_) addExtras();
        if (draw_.gameId == "NE2") {
            ballPosY_ +=
                addGreyLine(row_, ballPosY_, "Month / Day / Year", myApp_.font, 20).height();
        }
        // addCurrentJackpot() runs before addNextDraw() starts, so the rule and its 20 units of
        // space come above the next date.
        addNextDraw(draw_.hasJackpot ? &addCurrentJackpot() : nullptr);

        row_.bringToFront(drawDate_);
        row_.add<Image>(myApp_.icons, kArrowFrame, Point{width_ - 20, row_.size().height / 2});
        // Comes last because the group must hold all its balls, with the bonus ball of addExtras()
        // among them.
        centerRun(numbersGroup_);
    }

private:
    Text& addLine(Group& group, double y, Text::Options options) const {
        options.at = {width_ / 2, y};
        return group.add<Text>(options);
    }

    Text& addGreyLine(Group& group, double y, const std::string& text, const std::string& font,
                      double size) const {
        return addLine(group, y, {.text = text, .font = font, .size = size, .color = kTextGrey});
    }

    Text& addJackpotLine(Group& group, double y, const std::string& text, double size) const {
        return addLine(group, y,
                       {.text = text,
                        .font = myApp_.font,
                        .size = size,
                        .color = colors_.second.value,
                        .emboss = kPlainEmboss});
    }

    void addNumbers() {
        const std::vector<std::string>& numbers = draw_.drawNumbers;
        ballPosY_ = gameTitle_.height();
        if (isRace_) {
            // The two fixed branches add a set space for what they drew; the balls below are
            // measured instead, since they may fill several rows.
            ballPosY_ += addRaceResult() + 45;
        } else if (numbers.size() >= 2 && isCard(numbers[0]) && isCard(numbers[1])) {
            addCards(numbersGroup_, numbers);
            ballPosY_ += 80 + 15;
        } else {
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                addBall(numbersGroup_, placeOfBall(i, numbers.size()), numbers[i], colors_.first,
                        myApp_.fontBold);
            }
            // The group's height is read after the loop, when the balls are in it. A bonus ball
            // added later sits in the first row.
            ballPosY_ += drawDate_.height() + numbersGroup_.height() + 20;
        }
    }

    /// The placings, a line each, and the race time. Returns the sum of their heights.
    double addRaceResult() {
        constexpr double kPitch = 20;
        // Three placings stand at 70, 90 and 110, and the time at 130. The height returned adds up
        // the texts themselves, not these steps.
        double y = 50;
        double height = 0;
        for (const std::string& placing : draw_.drawNumbers) {
            y += kPitch;
            height += addLine(row_, y,
                              {.text = placing,
                               .font = myApp_.font,
                               .size = 18,
                               .color = colors_.first.value})
                          .height();
        }
        if (draw_.extras.empty()) return height;
        return height +
               addGreyLine(row_, y + kPitch, draw_.extras.front(), myApp_.font, 18).height();
    }

    void addExtras() {
        std::span<const std::string> extras = draw_.extras;
        // These games show their first extra as a ball in the second colour, in the column after
        // the last number.
        if (!extras.empty() && (draw_.gameId == "101" || draw_.gameId == "113")) {
            const std::string& bonus = extras.front();
            const std::size_t colon = bonus.find(':');
            // In "Bonus: 7" the colon is at 5, so the number starts at 7. Without a colon the
            // whole text is used. The limit matters for "Bonus:", where substr() would throw if it
            // began beyond the end.
            const std::size_t number = colon == bonus.npos ? 0 : std::min(colon + 2, bonus.size());
            addBall(numbersGroup_, {ballColumn(draw_.drawNumbers.size()), kFirstBallRowY},
                    bonus.substr(number), colors_.second, myApp_.fontBold);
            extras = extras.subspan(1);
        }
        for (const std::string& extra : extras) {
            ballPosY_ += addGreyLine(bottomGroup_, ballPosY_, extra, kHeadlineFont, 20).height();
        }
    }

    /// A placeholder, which the service's answer turns into the amount and its icon.
    Text& addCurrentJackpot() {
        addRule(bottomGroup_, ballPosY_);
        ballPosY_ += 20;
        Text& currentJackpot = addJackpotLine(row_, drawDate_.y() + 30, "Jackpot", 28);
        auto& jackpotIcon = row_.add<Image>({.file = "images/jackpotIcon.png",
                                             .at = currentJackpot.position(),
                                             .anchor = kLeftEdge});
        jackpotIcon.scaleToHeight(currentJackpot.height());
        jackpotIcon.setVisible(false);

        const Request request = app_.service.jackpot(draw_.gameId, draw_.lastDrawDate);
        // The callback refers to the text and the icon, which belong to the row, so the request is
        // tied to the row's lifetime. The draw is copied, as the list it came from may change
        // before the answer.
        app_.platform.downloads.request(
            request, row_.lifetime(),
            [&currentJackpot, &jackpotIcon, &console = app_.console, request,
             draw = draw_](const std::optional<std::string>& answer) {
                if (!answer) return console.print("Network error: " + request.address());
                const auto amount = currentJackpotText(*answer, draw);
                // An answer about another draw leaves the placeholder as it is, with the icon
                // hidden.
                if (!amount) return;
                currentJackpot.setText(*amount);
                // Set only now, because the amount is centred and its left edge depends on its
                // width. The icon ends where the text begins.
                jackpotIcon.setX(currentJackpot.bounds().x - jackpotIcon.width());
                jackpotIcon.setVisible(true);
            });
        return currentJackpot;
    }

    // A null `currentJackpot` means a game without a jackpot, which gets the date alone.
    void addNextDraw(Text* currentJackpot) {
        const Text& nextDate =
            addGreyLine(bottomGroup_, ballPosY_, "Next Draw Date: " + longDate(draw_.nextDrawDate),
                        myApp_.fontBold, 16);
        if (!currentJackpot) return;
        // A race's placings take up the usual place of the amount, so it moves down. The date's y
        // is relative to `bottomGroup_`, itself 20 lower here, so the amount ends up 45 above the
        // date on the row.
        if (isRace_) currentJackpot->setY(nextDate.y() - 25);
        addJackpotLine(bottomGroup_, ballPosY_ + nextDate.height(),
                       "Next Jackpot: " + numberFormat(draw_.nextJackpot), 20);
    }

    Row& row_;
    const LegacyDraw& draw_;
    App& app_;
    const MyApp& myApp_;
    const ColorScheme& colors_;
    // Must stay declared before the texts, as must `myApp_`: members are initialized in this
    // order, and addLine() and addGreyLine() read them while the texts are being made.
    double width_;
    /// A horse race, whose result is names and a time.
    bool isRace_;
    Text& gameTitle_;
    Text& drawDate_;
    Group& numbersGroup_;
    Group& bottomGroup_;
    /// Where the next line of `bottomGroup_` goes.
    double ballPosY_ = 0;
};

}  // namespace

void onRowRenderOld(Row& row, const std::vector<LegacyDraw>& draws, App& app,
                    const ColorScheme& colors) {
    // A row beyond the list stays blank and fetches nothing.
    if (row.index() >= draws.size()) return;
    const LegacyDraw& draw = draws[row.index()];
    app.platform.downloads.fetch(app.service.legacyGamePage(draw.gameId), cacheFileOf(draw.gameId));
    LegacyRow(row, draw, app, colors).draw();
}

}  // namespace drawpulse
