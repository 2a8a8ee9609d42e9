/*
 * Keeps a field's id and placeholder, and passes its input events to `onInput` through the clock.
 */
#include "platform/text_field.h"

#include "platform/display/stage.h"

namespace drawpulse {

TextField::TextField(Stage& stage, const Options& options)
    : Box(stage, options.at, options.size, options.anchor),
      id_(options.id),
      placeholder_(options.placeholder),
      onInput_(options.onInput) {}

void TextField::report(InputEvent event) {
    if (!onInput_) return;
    event.target = this;
    // Taken now, since the text may change before the posted call runs.
    event.text = text();
    stage().clock().post(lifetime(), [this, event = std::move(event)] { onInput_(event); });
}

}  // namespace drawpulse
