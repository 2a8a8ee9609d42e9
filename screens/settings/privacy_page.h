#pragma once

#include "screens/settings/framed_page.h"

namespace drawpulse {

/// The results service's privacy policy, in a web view that slides with the side menu.
class PrivacyPage : public FramedPage {
public:
    PrivacyPage(const Setup& setup, App& app);
};

}  // namespace drawpulse
