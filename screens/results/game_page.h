#pragma once

#include "screens/results/results_list_page.h"

namespace drawpulse {

/// The recent draws of one game, each a row that opens its payouts over the page. It goes by two
/// names, so that one game's page can lead to another's.
class GamePage : public ResultsListPage {
public:
    GamePage(const Setup& setup, App& app);

    /// Called by the payouts overlay when it hides.
    void resumeGame();

private:
    std::string feedName() const override;
    Request request(Load load) const override;
    std::optional<MenuData> gameOf(const Story& story) const override;
    void onRowTouch(std::size_t index, RowPhase phase);

    Shape& overlayBg_;
    Transition dimming_;
};

}  // namespace drawpulse
