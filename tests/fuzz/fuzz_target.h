#pragma once

#include <string>
#include <vector>

#include "tests/support/app_driver.h"

// What each fuzzer defines.

namespace drawpulse {

/// The documents to start from.
std::vector<std::string> seeds();
/// Puts the document through the app, which has been started on its home page.
void tryDocument(AppDriver& driver, const std::string& document);

/// What every fuzzer does, whether libFuzzer drives it or its seeds are replayed.
void startOnHome(AppDriver& driver);
void tryOnce(AppDriver& driver, const std::string& document);

/// For `seeds`: the sample service's answers to the path, for a game of each kind and its last
/// draw.
std::vector<std::string> sampleDocuments(const std::string& path);

}  // namespace drawpulse
