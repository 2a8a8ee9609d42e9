#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/display/text.h"
#include "platform/widgets/list_view.h"
#include "shell/app.h"

namespace drawpulse {

/// An overlay that asks about personalised ads on a card of one row. Only an answer closes it.
class ConsentCard : public Scene {
protected:
    ConsentCard(const Setup& setup, App& app);

    /// Dims the screen and lays the card over it, whose row `onRowRender` draws.
    void addCard(const std::string& title, double rowHeight);
    virtual void onRowRender(Row& row) = 0;

    /// A small text, wrapped to the row's width, with its middle at `y`.
    static Text& addBody(Row& row, std::string_view text, double y);
    /// Puts the node's middle at `y`, and a quarter of its width left of the row's middle.
    static void place(const Row& row, Node& node, double y);
    /// Lets the node store an answer and close the overlay. Without `hasUserConsent` the stored
    /// one stays.
    void makeAnswer(Node& node, std::optional<bool> hasUserConsent);

    App& app() const { return app_; }
    Color firstColor() const { return firstColor_; }
    /// The ad network's page on how it uses what apps tell it.
    std::string partnerSitesAddress() const;

private:
    void hide(Phase phase) override;

    App& app_;
    Color firstColor_;
};

}  // namespace drawpulse
