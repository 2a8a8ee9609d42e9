/*
 * Places texts, radios, a switch and colour swatches straight into the frame's content, each
 * position derived from the one before. The constructor starts below the bar and works downwards,
 * using measured text heights. Each control saves through saveAndFlip, which leaves for the
 * settings scene, so nothing here has to be redrawn after a change.
 */
#include "screens/settings/settings_backup.h"

#include "platform/widgets/switch.h"
#include "shell/editions.h"
#include "shell/state_chooser.h"

namespace drawpulse {
namespace {

constexpr double kControlsX = 200;

// Radios are placed by their middle, so half the radio's size is added to put its left edge at
// kControlsX and its top edge at `top`.
Point radioAt(double top) {
    return {kControlsX + Switch::kRadioSize.width / 2, top + Switch::kRadioSize.height / 2};
}

/// Counts the page change, but does without the "Please Wait." page.
void countAndShowInterstitialNow(App& app, const std::string& nextScene,
                                 const SceneOptions& options) {
    ++app.myApp.pageLoads;
    showInterstitialNow(app, nextScene, options);
}

}  // namespace

SettingsBackup::SettingsBackup(const Setup& setup, App& app)
    : SettingsForm(setup, app,
                   {.background = kWhite,
                    .placeList = aboveInset,
                    .sideMenu = {.firstEntries = {{MenuAction::Settings, MenuAction::Location,
                                                   MenuAction::States}},
                                 .gate = countAndShowInterstitialNow}}) {
    const double stateY = frame().measures().bar + frame().stampHeight() / 2;
    addStateLine(stateY);

    Text& adsLabel = addText("Ads Personalized: ", app.myApp.fontRegular, 24);
    // A text can be measured only once it exists, so it is added first and then moved. Half its
    // width as x puts its left edge at 0. The other labels take this x as their middle, and each y
    // that addLabel returns is the start for a later label or control.
    const Point ads{adsLabel.width() / 2, stateY + adsLabel.height()};
    adsLabel.setPosition(ads);
    const double stateColorsY = addLabel("Default State Colors: ", ads);
    const double appColorsY = addLabel("Default App Colors: ", {ads.x, stateColorsY});
    const double mainColorY = addLabel("Main Color: ", {ads.x, ads.y + 50});
    addLabel("Secondary Color: ", {ads.x, mainColorY + 50});

    const Edition state = editionOf(frame().settings().stateName);
    addRadio(frame().content(), radioAt(appColorsY + 20), "radio1",
             {namedColor("blue"), namedColor("darkBlue")});
    addRadio(frame().content(), radioAt(stateColorsY), "radio2",
             {namedColor(state.firstColor), namedColor(state.secondColor)});
    frame().content().add<Switch>({.at = {kControlsX, ads.y},
                                   .isOn = frame().adSettings().hasUserConsent,
                                   .onSwitch = [this](bool isOn) { onOffSwitchListener(isOn); }});
    // The first swatch's middle lines up with the left edge of the on/off switch, whose own middle
    // is at kControlsX.
    addSwatches(frame().content(), {kControlsX - Switch::kOnOffSize.width / 2, ads.y + 150},
                frame().adSettings().colors.first.name, &AdSettingsChange::first);
}

Text& SettingsBackup::addText(std::string text, const std::string& font, double size) {
    return frame().content().add<Text>(
        {.text = std::move(text), .font = font, .size = size, .color = kBlack});
}

void SettingsBackup::addStateLine(double y) {
    Text& state =
        addText("Current State: " + frame().settings().stateName, app().myApp.fontRegular);
    // The positions are middles, so the state text starts half its width from the left. With a
    // state text 100 wide and a link 60 wide, the state spans 50 to 150 and the link, with its
    // middle at 190, spans 160 to 220.
    state.setPosition({state.width(), y});

    Text& link = addText("Change State");
    link.setPosition({state.x() + 1.5 * link.width(), y});
    link.onTouch(touchInPhase(TouchPhase::Began, [this] { changeState(app()); }));
}

double SettingsBackup::addLabel(const char* label, Point from) {
    Text& text = addText(label);
    text.setPosition({from.x, from.y + text.height()});
    return text.y();
}

// The switch changes the colours along with the consent: red and green when on, blue and purple
// when off. SettingsPage's listener of the same name saves the consent alone.
void SettingsBackup::onOffSwitchListener(bool isOn) {
    saveAndFlip({.first = namedColor(isOn ? "red" : "blue"),
                 .second = namedColor(isOn ? "green" : "purple"),
                 .hasUserConsent = isOn});
}

}  // namespace drawpulse
