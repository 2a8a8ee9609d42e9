#pragma once

#include <string>

#include "screens/settings/framed_page.h"

namespace drawpulse {

/// What the privacy page's two forerunners share: a lighter ground, no band for the banner, and
/// another site's policy in a web view that reaches over the "Last Updated" line.
class EarlierPrivacyPage : public FramedPage {
protected:
    EarlierPrivacyPage(const Setup& setup, App& app, const std::string& site, FrameOptions options,
                       std::vector<const char*> removedPages);
};

/// The later of the two, with the maker's policy.
class PrivacyCopy : public EarlierPrivacyPage {
public:
    PrivacyCopy(const Setup& setup, App& app);
};

/// The earliest. It reloads a game's document as the game page does, and shows none of it.
class BlankPage : public EarlierPrivacyPage {
public:
    BlankPage(const Setup& setup, App& app);

private:
    void show(Phase phase) override;
    std::string feedName() const;
    void displayFeed() const;
    void reloadTable();
};

}  // namespace drawpulse
