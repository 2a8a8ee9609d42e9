/*
 * Holds what the settings pages share: the fixed title, and controls that turn a touch into a
 * stored change. Radios and swatches each prepare an AdSettingsChange when they are built, and
 * hand it to saveAndFlip when touched. That stores it and moves to the other settings scene name,
 * where the page is built from the new values.
 */
#include "screens/settings/settings_form.h"

#include "platform/widgets/switch.h"
#include "shell/params.h"
#include "shell/scene_names.h"

namespace drawpulse {
namespace {

// A page that is neither of the two, such as SettingsBackup, gets kSettings.
const char* twinOf(const std::string& page) {
    return page == scene::kSettings ? scene::kSettings2 : scene::kSettings;
}

FrameOptions asSettings(FrameOptions options) {
    options.title = "Settings";
    options.stampColor = options.background;
    return options;
}

}  // namespace

SettingsForm::SettingsForm(const Setup& setup, App& app, FrameOptions options)
    : FramedPage(setup, app, asSettings(std::move(options)),
                 {twinOf(setup.name), scene::kGamePage, scene::kGamePage2, scene::kStatePage,
                  scene::kPrivacy}) {}

void SettingsForm::saveAndFlip(const AdSettingsChange& change) {
    // The save has to come first, because the page that is entered reads the stored settings while
    // it is being built.
    app().stored.changeAdSettings(change);
    app().platform.scenes.goTo(twinOf(name()), pageChange({}));
}

void SettingsForm::addRadio(Group& parent, Point at, const char* colorSetting,
                            const ColorScheme& colors) {
    const AdSettingsChange change{
        .first = colors.first, .second = colors.second, .colorSetting = colorSetting};
    // The handler ignores the switch's new value, so any flip saves the change. It holds its own
    // copy, as `colors` may be gone by the time of the touch.
    parent.add<Switch>({.at = at,
                        .style = Switch::Style::Radio,
                        .isOn = frame().adSettings().colorSetting == colorSetting,
                        .onSwitch = [this, change](bool) { saveAndFlip(change); }});
}

void SettingsForm::addSwatches(Group& parent, Point origin, const std::string& chosen,
                               std::optional<NamedColor> AdSettingsChange::*target) {
    int place = 0;
    for (const NamedColor& color : namedColors()) {
        const int line = place++ / kSwatchesPerLine;
        // The last colour of a line stands first in it.
        const int column = place % kSwatchesPerLine;
        const Point at{origin.x + kSwatchSide * column, origin.y + kSwatchSide * line};

        AdSettingsChange pick{.colorSetting = "custom"};
        // The member pointer lets one function serve both colours; the pick carries only the
        // colour it points to.
        pick.*target = color;
        parent.add<Shape>(Rect::around(at, {kSwatchSide, kSwatchSide}), color.value)
            .onTouch(touchInPhase(TouchPhase::Ended, [this, pick] { saveAndFlip(pick); }));
        if (color.name == chosen) parent.add<Text>({.text = "✓", .at = at});
    }
}

}  // namespace drawpulse
