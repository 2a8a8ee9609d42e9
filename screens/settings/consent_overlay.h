#pragma once

#include "screens/settings/consent_card.h"

namespace drawpulse {

/// Asks whether the ads may be tailored to the user, with links to the two policies.
class ConsentOverlay final : public ConsentCard {
public:
    ConsentOverlay(const Setup& setup, App& app);

private:
    struct Answer {
        bool hasUserConsent;
        const char* label;
        const char* subText;
        Color barColor;
        Color textColor;
    };

    void onRowRender(Row& row) override;
    /// The link's upper edge lies at `top`.
    Text& addLink(Row& row, const char* label, double top, const std::string& address);
    void addAnswer(Row& row, double y, const Answer& answer);
};

}  // namespace drawpulse
