#pragma once

#include <filesystem>
#include <memory>

#include "platform/graphics.h"

namespace drawpulse {

/// Graphics painted by Qt in software, at `scale` pixels per content unit, with the images and
/// fonts of the folder `resources`. Needs a `Host` or a `Headless`.
std::unique_ptr<Graphics> makeQtGraphics(std::filesystem::path resources, double scale);

}  // namespace drawpulse
