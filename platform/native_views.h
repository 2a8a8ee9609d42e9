#pragma once

#include "platform/display/group.h"
#include "platform/map_view.h"
#include "platform/text_field.h"
#include "platform/web_view.h"

namespace drawpulse {

/// Makes the views that the operating system supplies. Each is a node like any other: it moves,
/// fades and goes with its group. Their callbacks come as events of their own and end with them.
class NativeViews {
public:
    virtual ~NativeViews() = default;

    virtual WebView& addWebView(Group& parent, const WebView::Options& options) = 0;
    virtual TextField& addTextField(Group& parent, const TextField::Options& options) = 0;
    /// Null where there are no maps.
    virtual MapView* addMapView(Group& parent, const Rect& area) = 0;

    /// Takes the keyboard focus from the text field that has it.
    virtual void dismissKeyboard() = 0;
};

}  // namespace drawpulse
