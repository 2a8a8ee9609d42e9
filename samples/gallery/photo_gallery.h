#pragma once

#include <string>
#include <vector>

#include "shell/app.h"

namespace drawpulse {

/// The photos of the resource folder, in the order in which they are shown.
std::vector<std::string> photoFiles();

/// The photos as a grid of thumbnails, each of which opens the slide viewer.
class PhotoGallery : public Scene {
public:
    PhotoGallery(Setup setup, App& app);
};

}  // namespace drawpulse
