#pragma once

#include <functional>
#include <string>

#include "platform/display/box.h"

namespace drawpulse {

class TextField;

/// One step in the editing of a text field.
struct InputEvent {
    /// `Began` and `Ended` come with the keyboard focus. The return key submits and keeps it.
    enum class Phase { Began, Editing, Ended, Submitted };

    Phase phase = Phase::Began;
    TextField* target = nullptr;
    std::string text;

    // While editing: in `oldText`, from the character at `startPosition` (counted from 1),
    // `numDeleted` characters gave way to `newCharacters`.
    std::string oldText;
    int startPosition = 0;
    int numDeleted = 0;
    std::string newCharacters;
};

/// One line of text that the user can edit. A touch gives it the keyboard focus.
class TextField : public Box {
public:
    /// The kind of keyboard, where there is a choice.
    enum class InputType { Default, Email };

    struct Options {
        Point at;
        Size size;
        Anchor anchor;
        std::string id;
        std::string text;
        std::string placeholder;
        std::string font = kSystemFont;
        /// In content units.
        double fontSize = 16;
        InputType inputType = InputType::Default;
        /// Shows dots in place of the characters, and lets none be copied.
        bool isSecure = false;
        /// White, with a thin border.
        bool hasBackground = true;
        std::function<void(const InputEvent&)> onInput;
    };

    const std::string& id() const { return id_; }
    const std::string& placeholder() const { return placeholder_; }
    virtual std::string text() const = 0;

protected:
    TextField(Stage& stage, const Options& options);

    /// Adds the target and the present text, and tells `onInput` as an event of its own.
    void report(InputEvent event);

private:
    std::string id_;
    std::string placeholder_;
    std::function<void(const InputEvent&)> onInput_;
};

}  // namespace drawpulse
