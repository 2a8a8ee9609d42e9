/*
 * Keeps the chosen state and the ad settings as two JSON records in the documents folder. Reads
 * and writes pass through load() and save(), which put a copy in memory in the place of a file
 * that could not be written. Values are checked as they are read, so callers get usable defaults
 * in place of odd ones. Changes to the ad settings are merged into the stored record, and a write
 * is marked as harmless to lose only if the app would make the same content again.
 */
#include "shell/stored_files.h"

#include "platform/json.h"

namespace drawpulse {
namespace {

constexpr const char* kSettingsFile = "settings.json";
constexpr const char* kAdSettingsFile = "adSettings.json";

// Both bounds are included. A number outside them counts as absent and is not clamped: with a
// highest value of 1, 1.5 gives nothing, so the caller's default applies.
std::optional<double> numberUpTo(double highest, const Json& value) {
    const auto number = numberOf(value);
    return number && *number >= 0 && *number <= highest ? number : std::nullopt;
}

std::string textOr(const Json& value, const std::string& standard) {
    return value.is_string() ? value.get<std::string>() : standard;
}

/// A colour is stored twice over: as a list, and component by component.
NamedColor readColor(const Json& record, const std::string& prefix, const NamedColor& fallback) {
    const auto field = [&](const char* suffix) -> const Json& {
        return member(record, (prefix + suffix).c_str());
    };
    const Json::array_t& list = elements(field("Color"));
    // The single component wins over the list, and the list over the fallback. With "firstR" 0.2
    // and a "firstColor" that starts with 0.9, red is 0.2; if "firstR" were 1.5, it would be 0.9.
    // Each component is settled by itself, so one bad value does not discard the other two.
    const auto component = [&](const char* suffix, std::size_t place, double standard) {
        const auto listed = place < list.size() ? numberUpTo(1, list[place]) : std::nullopt;
        return numberUpTo(1, field(suffix)).value_or(listed.value_or(standard));
    };
    return {textOr(field("ColorName"), fallback.name),
            {component("R", 0, fallback.value.r), component("G", 1, fallback.value.g),
             component("B", 2, fallback.value.b)}};
}

// Writes both forms together. As readColor() prefers the single components, changing the list
// alone would have no effect.
void writeColor(Json& record, const std::string& prefix, const NamedColor& color) {
    record[prefix + "ColorName"] = color.name;
    record[prefix + "Color"] = {color.value.r, color.value.g, color.value.b};
    record[prefix + "R"] = color.value.r;
    record[prefix + "G"] = color.value.g;
    record[prefix + "B"] = color.value.b;
}

// Serves both as the content of a new file and as the yardstick of isMadeAgain(), so a key added
// here changes which writes count as harmless.
Json defaultAdSettings(const ColorScheme& colors) {
    Json record{{"colorSetting", "default"}, {"madeChoice", false}, {"hasUserConsent", false}};
    writeColor(record, "first", colors.first);
    writeColor(record, "second", colors.second);
    return record;
}

/// Whether the record holds nothing that the user chose, and nothing that the app would not make
/// the same again. The heights are its own measures: the bar's, taken at every start before it is
/// stored, and the banner's, stored again as the next banner loads.
bool isMadeAgain(Json adSettings, const Json& defaults) {
    // The record was passed by value, so the erasing leaves the caller's untouched. Both spellings
    // are in use: createAdSettings() writes the first and changeAdSettings() the second.
    for (const char* measure : {"navBarheight", "navBarHeight", "bannerHeight"}) {
        adSettings.erase(measure);
    }
    return adSettings == defaults;
}

}  // namespace

StoredFiles::StoredFiles(Files& files, ColorScheme defaultColors,
                         std::function<void(std::string_view)> tell)
    : files_(files), defaultColors_(std::move(defaultColors)), tell_(std::move(tell)) {}

// The copy in memory comes first, because the file on the disk is older than it or missing.
std::optional<Json> StoredFiles::load(const std::string& name) const {
    const auto kept = unsaved_.find(name);
    if (kept == unsaved_.end()) return loadTable(files_, name);
    return decodeJson(kept->second);
}

void StoredFiles::save(const std::string& name, const Json& record, Loss loss) {
    std::string reason;
    if (saveTable(files_, name, record, loss, &reason)) {
        // Without this, load() would go on returning the text of an earlier failed save in place
        // of the file just written.
        unsaved_.erase(name);
        return;
    }
    unsaved_[name] = record.dump();
    // The insertion succeeds only for the first failure of each name, so later ones are kept in
    // memory without another message.
    if (told_.insert(name).second && tell_) {
        const auto path = files_.path(name, Folder::Documents);
        tell_("Cannot save " + (path ? path->string() : name) + ": " + reason +
              ". The app keeps what it would hold until it stops.");
    }
}

std::optional<Settings> StoredFiles::settings() const {
    const auto record = load(kSettingsFile);
    if (!record) return std::nullopt;

    // The limit keeps the conversion to std::size_t within range. A number that is negative,
    // larger or no number at all becomes 0, which is no valid place since places count from 1.
    constexpr double kMostStates = 1e6;
    Settings settings{.stateName = textOr(member(*record, "stateName"), ""),
                      .stateID = textOf(member(*record, "stateID")).value_or(""),
                      .stateNum = static_cast<std::size_t>(
                          numberUpTo(kMostStates, member(*record, "stateNum")).value_or(0))};
    for (const Json& game : elements(member(*record, "menuInfo"))) {
        // A game without an id is left out, whereas one without a name stays with an empty name.
        if (const auto id = textOf(member(game, "gameId"))) {
            settings.menuInfo.push_back({*id, textOf(member(game, "gamename")).value_or("")});
        }
    }
    return settings;
}

void StoredFiles::saveSettings(const Settings& settings) {
    Json menuInfo = Json::array();
    for (const MenuData& game : settings.menuInfo) {
        menuInfo.push_back({{"gameId", game.gameId}, {"gamename", game.gamename}});
    }
    save(kSettingsFile, {{"stateName", settings.stateName},
                         {"stateID", settings.stateID},
                         {"stateNum", settings.stateNum},
                         {"menuInfo", menuInfo}});
    // Set even if the file could not be written, since the choice then stands in memory.
    // StateRefresh relies on it to leave the user's pick alone.
    hasSavedSettings_ = true;
}

void StoredFiles::deleteSettings() {
    // The copy in memory has to go as well, or settings() would still return the deleted state.
    unsaved_.erase(kSettingsFile);
    files_.remove(kSettingsFile, Folder::Documents);
}

AdSettings StoredFiles::adSettings() const {
    constexpr double kTallestBanner = 400;
    const Json defaults = defaultAdSettings(defaultColors_);
    Json record = load(kAdSettingsFile).value_or(defaults);
    // That one of these two is absent has a meaning of its own, unlike a value of the wrong kind.
    for (const char* key : {"colorSetting", "madeChoice"}) {
        // A wrong kind takes the default while an absent key stays absent: "madeChoice" as a text
        // reads as false, but without the key it reads as no value.
        if (record.contains(key) && record[key].type() != defaults[key].type()) {
            record[key] = defaults[key];
        }
    }
    return {.colors = {readColor(record, "first", defaultColors_.first),
                       readColor(record, "second", defaultColors_.second)},
            .colorSetting = textOf(member(record, "colorSetting")).value_or(""),
            .madeChoice = booleanOf(member(record, "madeChoice")),
            .hasUserConsent = booleanOf(member(record, "hasUserConsent")).value_or(false),
            .bannerHeight = numberUpTo(kTallestBanner, member(record, "bannerHeight"))};
}

void StoredFiles::createAdSettings(double navBarheight) {
    // An existing record is left as it is, so this can be called at each start without losing a
    // choice.
    if (load(kAdSettingsFile)) return;
    Json record = defaultAdSettings(defaultColors_);
    record["navBarheight"] = navBarheight;
    // Should a power cut take it, the next start makes it the same.
    save(kAdSettingsFile, record, Loss::IsHarmless);
}

void StoredFiles::changeAdSettings(const AdSettingsChange& change) {
    const auto stored = load(kAdSettingsFile);
    // Starts from the whole stored record, so keys that this change does not set, even unknown
    // ones, survive the write.
    Json record = stored ? *stored : defaultAdSettings(defaultColors_);
    if (change.first) writeColor(record, "first", *change.first);
    if (change.second) writeColor(record, "second", *change.second);
    if (change.colorSetting) record["colorSetting"] = *change.colorSetting;
    if (change.madeChoice) record["madeChoice"] = *change.madeChoice;
    if (change.hasUserConsent) record["hasUserConsent"] = *change.hasUserConsent;
    if (change.bannerHeight) record["bannerHeight"] = *change.bannerHeight;
    if (change.navBarHeight) record["navBarHeight"] = *change.navBarHeight;
    // Most page changes would only repeat what it holds.
    if (stored && record == *stored) return;
    // A power cut may leave the earlier file in place of the new one, or neither.
    const Json defaults = defaultAdSettings(defaultColors_);
    // Both records must be reproducible. If only a banner height is added to the defaults, losing
    // the write costs nothing. If the stored record holds madeChoice true and the change takes it
    // back to the defaults, the loss matters, because the old answer could return.
    const bool harmless =
        isMadeAgain(record, defaults) && (!stored || isMadeAgain(*stored, defaults));
    save(kAdSettingsFile, record, harmless ? Loss::IsHarmless : Loss::Matters);
}

}  // namespace drawpulse
