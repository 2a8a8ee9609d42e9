#pragma once

#include <string>

#include "screens/settings/framed_page.h"

namespace drawpulse {

constexpr double kSettingsRowHeight = 100;
constexpr double kSwatchSide = 25;
constexpr int kSwatchesPerLine = 6;

/// A page titled "Settings", and the means with which it changes the colours.
class SettingsForm : public FramedPage {
protected:
    /// The title and the colour of the "Last Updated" line are filled in.
    SettingsForm(const Setup& setup, App& app, FrameOptions options);

    /// Saves the change and enters the settings page anew, so that it shows at once.
    void saveAndFlip(const AdSettingsChange& change);

    /// A radio that saves `colors` under `colorSetting`, and is on while that is what is stored.
    void addRadio(Group& parent, Point at, const char* colorSetting, const ColorScheme& colors);
    /// The named colours in two lines, with a mark on the one named `chosen`. A pick is saved as
    /// `target`. `origin` is the middle of the top left swatch.
    void addSwatches(Group& parent, Point origin, const std::string& chosen,
                     std::optional<NamedColor> AdSettingsChange::*target);
};

}  // namespace drawpulse
