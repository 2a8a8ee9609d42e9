#pragma once

#include <vector>

#include "screens/settings/settings_form.h"

namespace drawpulse {

/// Where the user changes the state and the colours. It goes by two scene names, and each change
/// of colour leads from the one to the other.
class SettingsPage : public SettingsForm {
public:
    SettingsPage(const Setup& setup, App& app);

private:
    enum class RowId {
        CurrentState,
        Ads,
        DefaultStateColor,
        DefaultAppColor,
        MainColor,
        SecondColor
    };

    struct Setting {
        RowId id;
        const char* label;
    };

    void onRowRender(Row& row);
    void addText(Row& row, std::string text, Point at, Anchor anchor = {}) const;
    void addChangeStateLink(Row& row, Point stateName);
    void onOffSwitchListener(bool isOn);

    std::vector<Setting> settingsContent_{
        {RowId::CurrentState, "Current State: "},
        {RowId::Ads, "Ads Personalized: "},
        {RowId::DefaultStateColor, "Default State Colors: "},
        {RowId::DefaultAppColor, "Default App Colors: "},
        {RowId::MainColor, "Main Color: "},
        {RowId::SecondColor, "Second Color: "},
    };
    /// What the switch shows, also when its row has been out of view and is drawn again.
    bool hasUserConsent_;
};

}  // namespace drawpulse
