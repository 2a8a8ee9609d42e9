#pragma once

#include <random>
#include <vector>

#include "screens/settings/settings_form.h"

namespace drawpulse {

/// Shuffles the list in place, every order as likely as any other, and gives it back.
std::vector<int>& shuffleTable(std::vector<int>& table, std::mt19937& random);

/// The settings page with three rows of random picks in place of its own. A row draws new numbers
/// each time that it comes into view.
class RandomRowsPage : public SettingsForm {
public:
    RandomRowsPage(const Setup& setup, App& app);

private:
    void onRowRender(Row& row);
};

}  // namespace drawpulse
