#pragma once

#include "platform/app_events.h"
#include "platform/qt/qt_native_views.h"

namespace drawpulse {

/// Brings a key to the text field that has the focus, or else to the app, whose back key is Escape.
/// Tells whether either took it.
bool deliverKey(QKeyEvent& event, QtNativeViews& views, AppEvents& events);

}  // namespace drawpulse
