#pragma once

#include <string>

namespace drawpulse::sample_service {

/// The HTML page that stands in for a publisher's privacy policy.
std::string privacyPolicyPage();

/// The HTML page that stands in for an ad network's page on its partners.
std::string partnerSitesPage();

}  // namespace drawpulse::sample_service
