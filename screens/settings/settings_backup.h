#pragma once

#include <string>

#include "screens/settings/settings_form.h"

namespace drawpulse {

/// An earlier form of the settings page, with its texts and controls placed freely over an empty
/// list. Every change leads to the settings page of today.
class SettingsBackup : public SettingsForm {
public:
    SettingsBackup(const Setup& setup, App& app);

private:
    Text& addText(std::string text, const std::string& font = kSystemFont, double size = 12);
    void addStateLine(double y);
    /// The label's middle lies its own height below `from`. Gives the middle's y.
    double addLabel(const char* label, Point from);
    void onOffSwitchListener(bool isOn);
};

}  // namespace drawpulse
