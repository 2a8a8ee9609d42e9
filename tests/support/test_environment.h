#pragma once

// The set-up that each test program makes first, before any thread starts.

namespace drawpulse {

/// Writes the environment of the tests' apps and of their web engine. What the engine, and Qt
/// where the system names no runtime folder, would put in the temporary folder goes into a folder
/// of the process's own, and what they would put in the home into another, each gone at any exit.
/// Only the first call counts.
void setUpTestEnvironment();

}  // namespace drawpulse
