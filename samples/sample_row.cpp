/*
 * Fills a list row with two lines of text and an arrow, placed by the row's own size.
 */
#include "samples/sample_row.h"

#include "platform/display/text.h"

namespace drawpulse {

void drawSampleRow(Row& row, const MyApp& myApp, std::string title, std::string secondLine) {
    constexpr double kTextLeft = 42;
    const auto [width, height] = row.size();
    row.add<Text>({.text = std::move(title),
                   .at = {kTextLeft, 22},
                   .font = myApp.fontBold,
                   .size = 18,
                   .color = kBlack,
                   .anchor = kLeftEdge});
    // Measured from the bottom edge, unlike the title: in a row 60 high it sits at 42, the title
    // at 22 and the arrow at 30.
    row.add<Text>({.text = std::move(secondLine),
                   .at = {kTextLeft, height - 18},
                   .font = myApp.font,
                   .size = 14,
                   .color = grey(0.375),
                   .anchor = kLeftEdge});
    row.add<Image>(myApp.icons, kArrowFrame, Point{width - 20, height / 2});
}

}  // namespace drawpulse
