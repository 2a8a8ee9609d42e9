#pragma once

#include <string>

#include "platform/widgets/list_view.h"
#include "shell/my_app.h"

// The list row of the sample screens: a title over a second line, and an arrow.

namespace drawpulse {

constexpr RowOptions kSampleRow{.height = 60, .rowColor = {kWhite, kWhite}};

/// Leaves room for an icon at the left.
void drawSampleRow(Row& row, const MyApp& myApp, std::string title, std::string secondLine);

}  // namespace drawpulse
