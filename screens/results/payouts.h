#pragma once

#include <string>
#include <vector>

#include "platform/widgets/list_view.h"
#include "screens/results/payout_tiers.h"
#include "shell/app.h"

namespace drawpulse {

/// The overlay that shows the prize table of one draw over the game page.
class Payouts : public Scene {
public:
    Payouts(const Setup& setup, App& app);

private:
    void hide(Phase phase) override;

    void displayFeed();
    void buildPanel(std::string_view document);
    void onRowRender(Row& row) const;
    bool closeOverlay();

    App& app_;
    std::vector<PayoutTier> rows_;
};

}  // namespace drawpulse
