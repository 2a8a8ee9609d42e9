#pragma once

#include "screens/settings/consent_card.h"

namespace drawpulse {

/// The first form of the consent overlay: a blank bar gives consent, and "No Thanks" only ends the
/// asking.
class EarlierConsentOverlay final : public ConsentCard {
public:
    EarlierConsentOverlay(const Setup& setup, App& app);

private:
    void onRowRender(Row& row) override;
};

}  // namespace drawpulse
