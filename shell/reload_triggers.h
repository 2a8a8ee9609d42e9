#pragma once

#include <functional>

#include "platform/scene.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/spinner.h"

// The ways in which a user asks a page to reload, besides its refresh icon.

namespace drawpulse {

/// A list's scroll listener that reloads when the list, pulled far enough, springs back to its
/// top. A `spinner` turns from every touch until the finger lets go, or until the reload of a pull
/// that it then awaits. A list that is refilled or reset meanwhile stops both.
std::function<void(const ScrollEvent&)> tableViewListener(std::function<void()> reload,
                                                          Spinner* spinner = nullptr);

/// Lays an unseen strip over the status bar that reloads on a tap, until the page hides.
void addReloadBar(Scene& page, std::function<void()> reload);

/// Reloads on every frame on which `flag` is set, until the page hides. `reload` must clear it.
void addReloadListner(Scene& page, const bool& flag, std::function<void()> reload);

}  // namespace drawpulse
