#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/files.h"
#include "shell/colors.h"

namespace drawpulse {

/// One game of a state.
struct MenuData {
    std::string gameId;
    std::string gamename;

    bool operator==(const MenuData&) const = default;
};

/// "settings.json": the chosen state.
struct Settings {
    std::string stateName;
    std::string stateID;
    /// The state's place, from 1, in the list that it was taken from.
    std::size_t stateNum = 0;
    std::vector<MenuData> menuInfo;

    bool operator==(const Settings&) const = default;
};

/// "adSettings.json": the colours, the answer about personalised ads and the banner's height.
struct AdSettings {
    ColorScheme colors;
    /// Which choice the colours come from: "default", "state" or "custom".
    std::string colorSetting;
    std::optional<bool> madeChoice;
    bool hasUserConsent = false;
    std::optional<double> bannerHeight;
};

/// The keys of "adSettings.json" that one writer sets.
struct AdSettingsChange {
    std::optional<NamedColor> first;
    std::optional<NamedColor> second;
    std::optional<std::string> colorSetting;
    std::optional<bool> madeChoice;
    std::optional<bool> hasUserConsent;
    std::optional<double> bannerHeight;
    std::optional<double> navBarHeight;
};

/// The two files that outlast a run. Every call goes to the disk. A file that is no record counts
/// as missing, and a value of the wrong kind takes its default. Where a file cannot be saved, what
/// it would hold stands in for it until the app stops, and `tell` is told so once.
class StoredFiles {
public:
    StoredFiles(Files& files, ColorScheme defaultColors,
                std::function<void(std::string_view)> tell = {});

    std::optional<Settings> settings() const;
    void saveSettings(const Settings& settings);
    void deleteSettings();
    /// Whether the state has been saved in this run.
    bool hasSavedSettings() const { return hasSavedSettings_; }

    AdSettings adSettings() const;
    /// Makes the file with its defaults when it is missing.
    void createAdSettings(double navBarheight);
    /// Every other key keeps its stored value, so no writer undoes another's change.
    void changeAdSettings(const AdSettingsChange& change);

private:
    std::optional<nlohmann::json> load(const std::string& name) const;
    void save(const std::string& name, const nlohmann::json& record, Loss loss = Loss::Matters);

    Files& files_;
    ColorScheme defaultColors_;
    std::function<void(std::string_view)> tell_;
    bool hasSavedSettings_ = false;
    /// The text of each file that could not be saved, by its name.
    std::map<std::string, std::string> unsaved_;
    std::set<std::string> told_;
};

}  // namespace drawpulse
