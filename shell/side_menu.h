#pragma once

#include <optional>
#include <vector>

#include "platform/display/text.h"
#include "shell/app.h"
#include "shell/interstitial_gate.h"

namespace drawpulse {

/// What an entry of the side menu leads to.
enum class MenuAction { Location, Settings, States, Game, Rate, Privacy };

/// How one page's side menu differs from another's.
struct SideMenuOptions {
    /// The entries above the games; the edition's own when absent.
    std::optional<std::vector<MenuAction>> firstEntries;
    bool privacyRemovesHiddenPages = true;
    /// The way to the overview and the games.
    Gate gate = showInterstitial;
};

/// The panel beyond the right edge of a page, which comes in as the page's content slides left.
class SideMenu {
public:
    /// The things of its page that the menu moves and takes its measures from.
    struct Surroundings {
        Scene& page;
        Group& panelGroup;
        Rect list;
        Node& updateTime;
        Node& updateTimeCover;
    };

    SideMenu(App& app, const Surroundings& around, const Settings& settings, Color color,
             SideMenuOptions options);
    SideMenu(const SideMenu&) = delete;
    SideMenu& operator=(const SideMenu&) = delete;

    /// Changes only when a slide ends.
    bool menuOut() const { return menuOut_; }
    /// Opens a closed menu and closes an open one.
    void menu();

private:
    struct Entry {
        MenuAction action;
        MenuData data;
        const char* icon;
    };

    std::vector<Entry> entriesFor(const Settings& settings) const;
    void addEntry(Group& parent, const Entry& entry, double y);
    void slide(bool out, Duration time, const std::function<void()>& then = {});
    void onObjectTap(Node& hitArea, const Entry& entry);
    void act(const Entry& entry);

    App& app_;
    Surroundings around_;
    SideMenuOptions options_;
    std::size_t stateNum_;
    double width_;
    Node* shadow_ = nullptr;
    bool menuOut_ = false;
    bool entryChosen_ = false;
};

}  // namespace drawpulse
