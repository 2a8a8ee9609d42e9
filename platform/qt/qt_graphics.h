#pragma once

#include <filesystem>
#include <memory>

#include "platform/graphics.h"

namespace drawpulse {

/// Graphics painted by Qt in software, at `scale` pixels per content unit, with the images and
/// fonts of the folder `resources`. Needs a `Host` or a `Headless`.
std::unique_ptr<Graphics> makeQtGraphics(std::filesystem::path resources, double scale);

/// Adds every font of the resource folder to the process's list of fonts, which otherwise grows as
/// the fonts are first used, and turns the process to the system's font set-up, which it otherwise
/// takes for the first text that needs it. The web engine's threads read both without a lock, so
/// they must be complete before those run. `graphics` is one that `makeQtGraphics` made.
void addEveryFont(Graphics& graphics);

/// Turns the process to the system's font set-up, which it otherwise takes for the first text that
/// needs it, ahead of a text that Qt shapes itself in a font of `graphics`. Such a text keeps the
/// faces that it was first shaped in.
void takeSystemFaces(Graphics& graphics);

}  // namespace drawpulse
