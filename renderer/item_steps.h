#pragma once

#include <functional>
#include <string>

#include "platform/display/group.h"
#include "renderer/story.h"
#include "shell/colors.h"
#include "shell/my_app.h"

// How each type of item is drawn. A step draws at the cursor and returns how far to advance it.

namespace drawpulse {

/// What a step draws with.
struct ItemContext {
    Group& target;
    const StoryItem& item;
    double currentY;
    /// Of the content, and so of the row.
    double width;
    const MyApp& myApp;
    const ColorScheme& colors;
    /// What a button does with the name of its page.
    const std::function<void(const std::string& page)>& handleButtonEvent;

    /// The middle of the row at the cursor.
    Point cursor() const { return {width / 2, currentY}; }
    /// The colour that the item asks for, where `standard` is its type's.
    Color itemColor(Color standard) const;
};

double drawText(const ItemContext& context);
double drawTextCustom(const ItemContext& context);
double drawLine(const ItemContext& context);
double drawSpace(const ItemContext& context);

double drawHeadline(const ItemContext& context);
double drawIconHeadline(const ItemContext& context);

double drawBalls(const ItemContext& context);
double drawCards(const ItemContext& context);
double drawExtra(const ItemContext& context);

double drawOneButton(const ItemContext& context);
double drawTwoButtons(const ItemContext& context);

}  // namespace drawpulse
