/*
 * Shows the settings as list rows, each drawn on demand from its entry in settingsContent_. The
 * constructor settles which entries there are and inserts one row for each; onRowRender later
 * finds the entry by the row's index and adds the fitting control. Colour changes go through the
 * base class and end on the page's twin scene, while the ads switch saves in place and keeps its
 * state in a field.
 */
#include "screens/settings/settings_page.h"

#include "platform/widgets/switch.h"
#include "screens/settings/underline.h"
#include "shell/editions.h"
#include "shell/state_chooser.h"

namespace drawpulse {
namespace {

// Goes through deriveColors, so a state whose second colour is "white" gets white plain balls and
// its first colour elsewhere.
ColorScheme colorsOfState(const std::string& stateName) {
    const Edition edition = editionOf(stateName);
    return deriveColors(edition.firstColor, edition.secondColor);
}

}  // namespace

SettingsPage::SettingsPage(const Setup& setup, App& app)
    : SettingsForm(setup, app, {.list = {.onRowRender = [this](Row& row) { onRowRender(row); }}}),
      hasUserConsent_(frame().adSettings().hasUserConsent) {
    // This must happen before the rows are inserted, since a row's index is used as the index into
    // settingsContent_. Without the Ads entry five rows remain, and index 1 means the state
    // colours.
    if (!app.myApp.showConsent) {
        std::erase_if(settingsContent_, [](const Setting& row) { return row.id == RowId::Ads; });
    }
    for (std::size_t i = 0; i < settingsContent_.size(); ++i) {
        frame().myList().insertRow({.height = kSettingsRowHeight});
    }
}

void SettingsPage::onRowRender(Row& row) {
    // The control column is as wide as a line of swatches and ends at the right padding. In a row
    // 400 wide the padding is 20 and the swatches take 150, so they start at 230; single controls
    // are centred at 305, and the first swatch has its middle at 242.5.
    const double sidePadding = 0.05 * row.size().width;
    const double swatchesLeft = row.size().width - sidePadding - kSwatchesPerLine * kSwatchSide;
    const Point control{swatchesLeft + kSwatchesPerLine * kSwatchSide / 2, kSettingsRowHeight / 2};
    const Point swatches{swatchesLeft + kSwatchSide / 2, control.y};
    const std::string& stateName = frame().settings().stateName;
    const ColorScheme& colors = frame().adSettings().colors;

    const Setting& setting = settingsContent_[row.index()];
    addText(row, setting.label, {sidePadding, control.y}, kLeftEdge);
    switch (setting.id) {
        case RowId::CurrentState:
            addText(row, stateName, control);
            // The link is for the edition that covers all states; in the others the state name
            // stands alone.
            if (app().myApp.appType == AppType::All) addChangeStateLink(row, control);
            return;
        case RowId::Ads:
            row.add<Switch>({.at = control, .isOn = hasUserConsent_, .onSwitch = [this](bool isOn) {
                                 onOffSwitchListener(isOn);
                             }});
            return;
        case RowId::DefaultStateColor:
            return addRadio(row, control, "state", colorsOfState(stateName));
        case RowId::DefaultAppColor:
            return addRadio(row, control, "default", {namedColor("blue"), namedColor("white")});
        case RowId::MainColor:
            return addSwatches(row, swatches, colors.first.name, &AdSettingsChange::first);
        case RowId::SecondColor:
            return addSwatches(row, swatches, colors.second.name, &AdSettingsChange::second);
    }
}

void SettingsPage::addText(Row& row, std::string text, Point at, Anchor anchor) const {
    row.add<Text>({.text = std::move(text),
                   .at = at,
                   .font = app().myApp.fontRegular,
                   .size = 24,
                   .color = kBlack,
                   .anchor = anchor});
}

void SettingsPage::addChangeStateLink(Row& row, Point stateName) {
    auto& link = row.add<Text>({.text = "Change State",
                                .font = app().myApp.fontRegular,
                                .size = 16,
                                .color = frame().adSettings().colors.first.value});
    // The link's height is known only after it is added. The underline reads the link's bounds, so
    // it has to be drawn after the move. With the name at 50 and a link 20 high, the link lies at
    // 70 and the line at 75.6.
    link.setPosition({stateName.x, stateName.y + link.height()});
    link.onTouch(touchInPhase(TouchPhase::Began, [this] { changeState(app()); }));
    underline(link, 1.08 * link.y());
}

// The page is not entered anew here, so the field has to be updated along with the stored value;
// otherwise a redrawn row would show the old position.
void SettingsPage::onOffSwitchListener(bool isOn) {
    hasUserConsent_ = isOn;
    app().stored.changeAdSettings({.hasUserConsent = isOn});
}

}  // namespace drawpulse
