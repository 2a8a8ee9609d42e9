/*
 * Reads the command line with getopt_long and yields either the filled-in options or a text and
 * status to exit with. One table ties each option that takes a value to the function that checks
 * and stores it and to the wording of its error. Parsing stops at the first help, version or
 * error, and whatever was stored up to then is dropped.
 */
#include "app/options.h"

#include <getopt.h>

#include "platform/numbers.h"
#include "platform/url.h"

namespace drawpulse {
namespace {

constexpr const char* kHelp = R"(Usage: drawpulse [options]
Shows the winning numbers of US lottery draws.

  --service URL    the results service: https, or http on this machine
  --data-dir DIR   keep documents/, caches/, tmp/ and photos/ in DIR
                   (default: your standard folders)
  --size WxH       the size of the content (default: 390x844)
  --scale N        pixels per unit of content (default: the screen's)
  --platform NAME  behave as on android or ios (default: android)
  --simulator      behave as in a simulator
  --scene NAME     enter this page after starting
  --help           show this help
  --version        show the version

The mouse is the finger, the wheel scrolls, and Escape is the back key.
)";

constexpr int kAndroidApiLevel = 34;

std::optional<double> numberWithin(std::string_view text, double least, double most) {
    const auto number = readNumber(text);
    return number && *number >= least && *number <= most ? number : std::nullopt;
}

bool takeService(CommandLine& line, const std::string& value) {
    const auto url = parseUrl(value);
    if (!url || value.find_first_of("?#") != std::string::npos) return false;
    // Cuts all slashes at the end: a value ending in /api// is stored as ending in /api.
    line.service = value.substr(0, value.find_last_not_of('/') + 1);
    return isSecureOrLocal(*url);
}

bool takeDataDir(CommandLine& line, const std::string& value) {
    line.host.dataDir = value;
    return !value.empty();
}

bool takeSize(CommandLine& line, const std::string& value) {
    // 390x844 splits at the x into 390 and 844. Both sides must pass, so 390x100 is refused for
    // its height.
    const std::size_t cross = value.find('x');
    if (cross == std::string::npos) return false;
    const auto side = [](std::string_view text) { return numberWithin(text, 200, 2000); };
    const auto width = side(value.substr(0, cross));
    const auto height = side(value.substr(cross + 1));
    if (width && height) line.host.size = {*width, *height};
    return width && height;
}

bool takeScale(CommandLine& line, const std::string& value) {
    line.host.scale = numberWithin(value, 0.5, 4);
    return line.host.scale.has_value();
}

bool takePlatform(CommandLine& line, const std::string& value) {
    // Anything but ios is stored as Android here; the result below is what refuses other names,
    // and a refusal discards the whole line.
    line.host.device.os = value == "ios" ? Os::Ios : Os::Android;
    return value == "ios" || value == "android";
}

bool takeScene(CommandLine& line, const std::string& value) {
    line.scene = value;
    return !value.empty();
}

struct ValueOption {
    const char* name;
    /// Tells whether the value is a good one.
    bool (*take)(CommandLine&, const std::string& value);
    const char* needs;
};

// The order fixes the codes: service gets 259, the value of FirstValueOption, data-dir 260, and so
// on to scene at 264. optionsForGetopt and badValue both count from there.
constexpr ValueOption kValueOptions[] = {
    {"service", takeService, "an https address (or http on this machine) without a query"},
    {"data-dir", takeDataDir, "a folder"},
    {"size", takeSize, "a width and a height from 200 to 2000, such as 390x844"},
    {"scale", takeScale, "a number from 0.5 to 4"},
    {"platform", takePlatform, "android or ios"},
    {"scene", takeScene, "the name of a page"},
};

/// What getopt returns for each option: numbers beyond those of the characters.
enum Code { Help = 256, Version, Simulator, FirstValueOption };

std::vector<option> optionsForGetopt() {
    std::vector<option> options{{"help", no_argument, nullptr, Help},
                                {"version", no_argument, nullptr, Version},
                                {"simulator", no_argument, nullptr, Simulator}};
    for (int code = FirstValueOption; const ValueOption& entry : kValueOptions) {
        options.push_back({entry.name, required_argument, nullptr, code++});
    }
    // getopt_long finds the end of the array by an entry of zeros.
    options.push_back({});
    return options;
}

EarlyExit badUsage(const std::string& reason) {
    return {"drawpulse: " + reason + '\n', kBadUsage};
}

EarlyExit badValue(int code) {
    const ValueOption& entry = kValueOptions[code - FirstValueOption];
    return badUsage(std::string("--") + entry.name + " needs " + entry.needs);
}

EarlyExit unknown(const std::string& argument) {
    // An argument may contain a line break, and the message is to stay one line. Without a break,
    // find gives npos and substr keeps the whole argument.
    return badUsage("unknown option '" + argument.substr(0, argument.find('\n')) +
                    "' (--help lists the options)");
}

}  // namespace

std::variant<CommandLine, EarlyExit> parseCommandLine(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "drawpulse");
    const int count = static_cast<int>(arguments.size());
    // One more than the words, so that the last pointer stays null, as at the end of argv. The
    // others point into arguments, which must not change from here on.
    std::vector<char*> words(count + 1);
    for (int index = 0; index < count; ++index) words[index] = arguments[index].data();
    const std::vector<option> options = optionsForGetopt();

    CommandLine line;
    optind = 0;  // Makes getopt begin afresh.
    // next is the word about to be read, kept so that an error can quote it after getopt has moved
    // optind on.
    for (int next = 1; next < count; next = optind) {
        // "+" keeps the words in their order; ":" tells a missing value apart and prints nothing.
        const int code = getopt_long(count, words.data(), "+:", options.data(), nullptr);
        if (code == Help) return EarlyExit{kHelp};
        if (code == Version) return EarlyExit{"Drawpulse " DRAWPULSE_VERSION "\n"};
        // For a missing value, optopt holds the option's own code: a final --scene gives 264, so
        // the message names --scene.
        if (code == ':') return badValue(optopt);
        if (code == Simulator) {
            line.host.device.isSimulator = true;
        } else if (code < FirstValueOption) {
            // Takes in both '?', for an option getopt does not know, and -1, for a word that is no
            // option.
            return unknown(arguments[next]);
        } else if (!kValueOptions[code - FirstValueOption].take(line, optarg)) {
            return badValue(code);
        }
    }
    // Done after the loop, when the last --platform has been seen; for ios the level keeps its
    // default.
    if (line.host.device.os == Os::Android) line.host.device.apiLevel = kAndroidApiLevel;
    return line;
}

}  // namespace drawpulse
