#pragma once

#include <vector>

#include "platform/widgets/list_view.h"
#include "screens/results/legacy_draw.h"
#include "shell/app.h"

namespace drawpulse {

/// Draws the row's game of `draws` in a fixed layout. Every call fetches that game's document
/// again and, for a game with a jackpot, asks for the current amount. No page's list uses it.
void onRowRenderOld(Row& row, const std::vector<LegacyDraw>& draws, App& app,
                    const ColorScheme& colors);

}  // namespace drawpulse
