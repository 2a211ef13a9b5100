/*
 * Turns the command line into one set of options, or into a one-line message about the first thing
 * wrong with it. Parsing starts from defaults taken from the environment and the game's content,
 * then walks the arguments once from left to right, each option overwriting what was there before.
 * A single cursor is shared by the main loop and the option reader, so whichever of them takes a
 * value also moves the other past it. Rules between options are checked only after the walk, which
 * lets options come in any order. All failures travel through one error string: while it is empty
 * parsing goes on, and once it is set the later steps are skipped.
 */
#include "app/app_options.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "platform/services/http_cloud_client.hpp"
#include "scenes/content.hpp"

namespace leap {

namespace {

// Accepts a text only if the whole of it is one number that fits the type. std::from_chars stops
// at the first character it cannot use, so "12x" leaves `stop` short of `end` and is refused; a
// leading space or plus sign is refused too, and a value too large for the type comes back as a
// problem rather than wrapped.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    if (problem != std::errc() || stop != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// A cursor over the arguments that moves forward only. It keeps a reference to the vector and
// hands out references and pointers into it, so the vector must outlive the reader and stay
// unchanged while they are in use.
class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}
    bool done() const { return next_ >= arguments_.size(); }
    // Does not check for the end: call it only when done() is false.
    const std::string& take() { return arguments_[next_++]; }
    /// The value after `option`, or null (with `error` set) when it is missing.
    const std::string* value(const std::string& option, std::string& error) {
        // Only the end of the list counts as missing. The next argument is taken whatever it looks
        // like, so in "--script --headless" the file name is "--headless".
        if (done()) {
            error = option + " needs a value";
            return nullptr;
        }
        return &take();
    }

private:
    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
};

// Handles one option of a game run and takes its value from the reader if it has one. False has
// two meanings, told apart by `error`: set, the option is known but its value is bad; still empty,
// the option is unknown. This relies on `error` being empty on entry, which the caller's loop
// ensures.
bool readRunOption(const std::string& option, ArgumentReader& reader, AppOptions& options,
                   std::string& error) {
    if (option == "--headless") {
        options.headless = true;
        return true;
    }
    if (option == "--frames") {
        const std::string* text = reader.value(option, error);
        // A missing value gives null here, which becomes "no number", so a single test below
        // covers both a missing and an unreadable value.
        const auto frames = text != nullptr ? parseNumber<int>(*text) : std::nullopt;
        if (!frames || *frames < 0) {
            // An error already set says the value is missing, and that more exact message is kept.
            // The options below follow the same pattern.
            error = error.empty() ? "--frames needs a whole number of frames, 0 or more" : error;
            return false;
        }
        options.frames = *frames;
        return true;
    }
    if (option == "--seconds") {
        const std::string* text = reader.value(option, error);
        const auto seconds = text != nullptr ? parseNumber<double>(*text) : std::nullopt;
        // The range is tested from the inside and then negated because from_chars also reads "nan"
        // as a double. Each comparison with nan is false, so this form refuses it, while testing
        // for below 0 or above the limit would let it through. At the limit, 35000000 seconds of
        // 60 frames make 2100000000 frames, just under the 2147483647 a 32-bit int holds.
        if (!seconds || !(*seconds >= 0.0 && *seconds <= kMaxRunSeconds)) {
            error =
                error.empty() ? "--seconds needs a number of seconds from 0 to 35000000" : error;
            return false;
        }
        options.seconds = *seconds;
        return true;
    }
    if (option == "--script" || option == "--screenshot") {
        const std::string* file = reader.value(option, error);
        if (file == nullptr) {
            return false;
        }
        (option == "--script" ? options.script : options.screenshot) = *file;
        return true;
    }
    if (option == "--level" || option == "--levels" || option == "--env") {
        const std::string* text = reader.value(option, error);
        const auto number = text != nullptr ? parseNumber<int>(*text) : std::nullopt;
        const bool isEnvironment = option == "--env";
        // The environment counts from 0 and ends at 2, while levels and level counts start at 1
        // with no upper limit here: "--env 0" passes, "--level 0" and "--env 3" do not.
        if (!number || *number < (isEnvironment ? 0 : 1) || (isEnvironment && *number > 2)) {
            error = error.empty() ? (isEnvironment ? "--env needs 0 (basic), 1 (snow) or 2 (lava)"
                                                   : option + " needs a whole number, 1 or more")
                                  : error;
            return false;
        }
        if (option == "--level") {
            options.level = *number;
        } else if (option == "--levels") {
            options.levels = *number;
        } else {
            options.environment = *number;
        }
        return true;
    }
    if (option == "--ads" || option == "--store") {
        const std::string* settings = reader.value(option, error);
        if (settings == nullptr) {
            return false;
        }
        // Both functions edit the settings in place, on top of the content's values put there
        // before parsing, and return a message that is empty on success.
        error = option == "--ads" ? applyAdsOption(*settings, options.adNetwork)
                                  : applyStoreOption(*settings, options.purchaseStore);
        return error.empty();
    }
    if (option == "--cloud") {
        const std::string* address = reader.value(option, error);
        // The null test must come first, since the address check dereferences the pointer.
        if (address == nullptr || !HttpCloudClient::isServiceAddress(*address)) {
            error = error.empty() ? "--cloud needs an address like http://127.0.0.1:8787" : error;
            return false;
        }
        options.cloud = AppOptions::Cloud::Address;
        options.cloudAddress = *address;
        return true;
    }
    if (option == "--monkey") {
        const std::string* text = reader.value(option, error);
        const auto actions = text != nullptr ? parseNumber<long>(*text) : std::nullopt;
        if (!actions || *actions < 1 || *actions > kMaxMonkeyActions) {
            // The limit is spelled out in this text, so it has to change together with
            // kMaxMonkeyActions.
            error =
                error.empty() ? "--monkey needs a number of actions from 1 to 100000000" : error;
            return false;
        }
        options.monkeyActions = *actions;
        return true;
    }
    if (option == "--verbose") {
        options.verbose = true;
        return true;
    }
    if (option == "--offline") {
        options.cloud = AppOptions::Cloud::Offline;
        return true;
    }
    if (option == "--autoplay") {
        options.autoplay = true;
        return true;
    }
    if (option == "--infinite") {
        options.infinite = true;
        return true;
    }
    if (option == "--dump-tree") {
        options.dumpTree = true;
        return true;
    }
    if (option == "--seed") {
        const std::string* text = reader.value(option, error);
        // The type itself sets the range: 4294967296 does not fit, and from_chars takes no minus
        // sign for an unsigned type, so "-1" fails as well.
        const auto seed = text != nullptr ? parseNumber<std::uint32_t>(*text) : std::nullopt;
        if (!seed) {
            error = error.empty() ? "--seed needs a whole number from 0 to 4294967295" : error;
            return false;
        }
        options.seed = *seed;
        return true;
    }
    // Reached with `error` still empty, which tells the caller that the option is unknown.
    return false;
}

}  // namespace

// Tries three places in order and creates none of them. A relative or empty XDG_DATA_HOME is
// passed over, as is an empty HOME; with neither usable, the data goes under the current
// directory.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "leapling";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "leapling";
    }
    return std::filesystem::current_path() / "leapling-data";
}

// After an error the options are only partly filled in, so callers must look at ok() before using
// them.
ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    AppOptions& options = parsed.options;
    options.dataDir = defaultDataDir();
    options.adNetwork = gameContent().ads.network;
    // Replaces the struct's own default of Offline, and later marks that neither --cloud nor
    // --offline was given.
    options.cloud = AppOptions::Cloud::FromContent;
    options.purchaseStore = gameContent().purchaseStore.store;
    ArgumentReader reader(arguments);
    std::string& error = parsed.error;

    while (!reader.done() && error.empty()) {
        const std::string& argument = reader.take();
        if (argument == "--help" || argument == "-h") {
            // The walk goes on after this, so a later --version replaces it and a later bad
            // argument still gives an error.
            options.command = AppOptions::Command::Help;
        } else if (argument == "--version") {
            options.command = AppOptions::Command::Version;
        } else if (argument == "--data-dir") {
            if (const std::string* dir = reader.value(argument, error)) {
                options.dataDir = *dir;
            }
        } else if (argument == "prefs" && options.command == AppOptions::Command::Play) {
            // Only the first "prefs" is the command. In "prefs get prefs" the last word finds the
            // command already changed and becomes the key.
            options.command = AppOptions::Command::Prefs;
            if (reader.done()) {
                error = "prefs needs an action: get, set, delete or list";
            } else {
                options.prefsAction = reader.take();
            }
        } else if (options.command == AppOptions::Command::Prefs) {
            if (argument == "--text") {
                options.prefsForceText = true;
            } else if (argument.starts_with("--")) {
                // Only two dashes mark an option here, so a negative number such as -5 is still
                // accepted as an operand.
                error = "unknown option for prefs: " + argument;
            } else {
                options.prefsOperands.push_back(argument);
            }
        } else if (!readRunOption(argument, reader, options, error) && error.empty()) {
            error = "unknown option: " + argument + " (try --help)";
        }
    }
    // Looks at the raw arguments, because `options.cloud` remembers only the last choice and
    // `dataDir` does not show whether it was given or is the default.
    const auto given = [&arguments](std::string_view option) {
        return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
    };
    if (error.empty() && given("--cloud") && given("--offline")) {
        error = "--cloud and --offline cannot be used together";
    }
    // These are optionals, so "--frames 0" counts as given.
    if (error.empty() && options.frames && options.seconds) {
        error = "--frames and --seconds cannot be used together";
    }
    if (error.empty() && !options.script.empty() && !options.headless) {
        error = "--script needs --headless";
    }
    if (error.empty() && options.level && options.infinite) {
        error = "--level and --infinite cannot be used together";
    }
    if (error.empty() && options.autoplay && (!options.headless || !options.startsRun())) {
        error = "--autoplay needs --headless and --level N or --infinite";
    }
    if (error.empty() && options.environment && !options.startsRun()) {
        error = "--env needs --level N or --infinite";
    }
    // Compares with the default, so "--levels 1" is accepted beside --infinite.
    if (error.empty() && options.infinite && options.levels != 1) {
        error = "--levels goes with --level N; an Infinite run is one run";
    }
    if (error.empty() && options.monkeyActions &&
        (!options.headless || options.autoplay || !options.script.empty() || options.frames ||
         options.seconds)) {
        error =
            "--monkey needs --headless and goes without --autoplay, --script, --frames and "
            "--seconds";
    }
    if (error.empty() && options.monkeyActions) {
        // The monkey plays on the machine, on saved data of its own, unless told otherwise.
        options.freshDataDir = !given("--data-dir");
        // Fills in offline only where no choice was made; an address from --cloud stays.
        if (options.cloud == AppOptions::Cloud::FromContent) {
            options.cloud = AppOptions::Cloud::Offline;
        }
    }
    // The picture shows the last frame, and a window has no set last frame unless a length is
    // given.
    if (error.empty() && !options.screenshot.empty() && !options.headless && !options.frames &&
        !options.seconds) {
        error = "--screenshot in a window needs --seconds or --frames";
    }
    return parsed;
}

// One string literal that lives as long as the program, so callers must not free it. Limits and
// defaults are typed in by hand: a change to an option above needs the same change here.
const char* usageText() {
    return "usage:\n"
           "  leapling [--seconds S | --frames N] [--screenshot FILE] [--data-dir DIR]\n"
           "                                                 play in a window (for S real\n"
           "                                                 seconds or N frames if given)\n"
           "  leapling --headless [--seconds S | --frames N] [--seed N] [--data-dir DIR]\n"
           "           [--script FILE] [--dump-tree] [--screenshot FILE]\n"
           "  leapling ... --ads ITEM[,ITEM...]              how the house ad network behaves:\n"
           "                                                 never-ready, fail-loads, no-fill,\n"
           "                                                 init=S, not-ready=N, latency=S,\n"
           "                                                 fill=R (0 to 1)\n"
           "  leapling ... --store ITEM[,ITEM...]            how the purchase store behaves:\n"
           "                                                 never-ready, fail, cancel,\n"
           "                                                 init=S, latency=S\n"
           "  leapling [--headless] --level N [--env 0|1|2]      start Classic level N\n"
           "  leapling [--headless] --infinite [--env 0|1|2]     start an Infinite run\n"
           "  leapling ... --cloud URL | --offline               sign in to the cloud service\n"
           "                                                 at URL (default: the address in\n"
           "                                                 assets/content.json), or never\n"
           "  leapling ... --verbose                         print the debug log too\n"
           "  leapling --version                             print the version\n"
           "  leapling --headless --monkey ACTIONS [--seed S]  press random buttons and\n"
           "                                                 screen points, the back key,\n"
           "                                                 move the clock and restart, on\n"
           "                                                 fresh saved data (or --data-dir),\n"
           "                                                 offline (or --cloud URL); fails\n"
           "                                                 on the first error logged\n"
           "  leapling --headless --autoplay --level N [--levels K]\n"
           "                                                 let the bot play K levels\n"
           "  leapling --headless --autoplay --infinite [--seconds S]\n"
           "                                                 let the bot run until its last\n"
           "                                                 life (or S seconds, default\n"
           "                                                 600); prints the distance\n"
           "                                                 run without a window; frames\n"
           "                                                 are 1/60 s each, as fast as\n"
           "                                                 the machine allows\n"
           "  leapling prefs get KEY                         print a saved value\n"
           "  leapling prefs set KEY VALUE [--text]          save a value (a number is an\n"
           "                                                 integer unless --text)\n"
           "  leapling prefs delete KEY                      remove a saved value\n"
           "  leapling prefs list                            print every saved value\n"
           "\n"
           "\n"
           "A script has one command a line: wait SECONDS (game time), frames N,\n"
           "tap X Y and swipe X1 Y1 X2 Y2 (canvas units, origin bottom left, 1080 wide),\n"
           "press PATH, key escape|enter|backspace, type \"TEXT\",\n"
           "expect PATH active|inactive|interactable|not-interactable,\n"
           "expect-text PATH \"TEXT\", expect-pref KEY VALUE, set-pref KEY VALUE,\n"
           "switch FIELD on|off (a remote ad switch, e.g. canPlayAd_PlayButton_MainMenuScreen),\n"
           "clock +7d|+3h|+15m|+90s,\n"
           "restart, screenshot FILE. Lines starting with # are comments.\n"
           "\n"
           "Saved data lives in DIR (default: $XDG_DATA_HOME/leapling).\n";
}

}  // namespace leap
