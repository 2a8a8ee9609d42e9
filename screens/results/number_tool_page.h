#pragma once

#include "screens/results/results_list_page.h"

namespace drawpulse {

/// The number analysis, the predictions or the random picks of one game. The page's name is also
/// that of the service's script.
class NumberToolPage : public ResultsListPage {
public:
    NumberToolPage(const Setup& setup, App& app, std::vector<const char*> removedPages);

private:
    std::string feedName() const override { return params<Params>().feedName; }
    Request request(Load load) const override;
    std::optional<MenuData> gameOf(const Story& story) const override;
};

}  // namespace drawpulse
