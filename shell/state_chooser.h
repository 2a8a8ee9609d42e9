#pragma once

#include <string>
#include <vector>

#include "platform/widgets/list_view.h"
#include "shell/app.h"
#include "shell/params.h"
#include "shell/state_list.h"

namespace drawpulse {

/// The params of the chooser, which lists the states of the resource file `feedName`.
Params chooserParams(std::string feedName);

/// Forgets the stored state and opens the chooser.
void changeState(App& app);

/// The page on which the user picks a state. Nothing leaves it but a pick.
class StateChooser : public Scene {
public:
    StateChooser(const Setup& setup, App& app);

private:
    void show(Phase phase) override;
    void hide(Phase phase) override;

    void displayFeed();
    void processRSSFeed();
    void showTableView();
    void onRowRender(Row& row) const;

    void onRowTouch(std::size_t index, RowPhase phase);
    std::vector<MenuData> gamesOf(std::size_t index) const;
    void downloadStateListener(Outcome outcome);

    App& app_;
    ListView* myList_ = nullptr;
    /// The states that the rows show.
    std::vector<StateEntry> stories_;
    /// The service's list, which knows their games.
    std::vector<StateEntry> menuStories_;
    bool pickUnderWay_ = false;
};

}  // namespace drawpulse
