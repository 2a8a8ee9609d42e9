#pragma once

#include "screens/results/results_list_page.h"

namespace drawpulse {

struct StatePageConfig {
    ListPlacement placeList = clearOfBanner;
    Color coverColor = kTransparent;
    bool storesBarHeight = true;
    bool asksTrackingInSimulator = false;
};

/// The home page: the games of the stored state, each a row that opens its game page.
class StatePage : public ResultsListPage {
public:
    StatePage(const Setup& setup, App& app, const StatePageConfig& config = {});

private:
    std::string feedName() const override { return kHomePageFile; }
    Request request(Load load) const override;
    std::optional<MenuData> gameOf(const Story& story) const override;
    void afterFill() override;
    void hide(Phase phase) override;
    void onRowTouch(std::size_t index, RowPhase phase);

    bool asksTracking_;
};

}  // namespace drawpulse
