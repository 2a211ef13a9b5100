#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/house_ad_settings.hpp"
#include "platform/services/purchase_store_settings.hpp"

namespace leap {

/// The longest run `--seconds` may ask for, in seconds (about 405 days): its headless
/// frames of 1/60 s must still fit the whole-number frame count `--frames` takes.
inline constexpr double kMaxRunSeconds = 35'000'000.0;
/// The most actions one `--monkey` run takes.
inline constexpr long kMaxMonkeyActions = 100'000'000;

/// What the `leapling` command line asked for.
struct AppOptions {
    enum class Command { Play, Prefs, Help, Version };
    Command command = Command::Play;

    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<std::uint32_t> seed;
    std::filesystem::path dataDir;
    /// A player script to run headless (`--script FILE`).
    std::filesystem::path script;
    /// Print the object tree at the end of the run (`--dump-tree`).
    bool dumpTree = false;
    /// Save a picture of the last frame (`--screenshot FILE`).
    std::filesystem::path screenshot;
    /// Start this Classic level on the main scene (`--level N`), in this environment
    /// (`--env 0|1|2`: basic, snow, lava).
    std::optional<int> level;
    std::optional<int> environment;
    /// Start an Infinite run on the main scene instead (`--infinite`), in `environment`.
    bool infinite = false;
    /// Let the bot play (`--autoplay`), this many levels in a row (`--levels K`), or the
    /// Infinite run until its last life.
    bool autoplay = false;
    int levels = 1;
    /// How the house ad network behaves: the content's settings, changed by `--ads`.
    HouseAdSettings adNetwork;
    /// How the purchase store behaves: the content's settings, changed by `--store`.
    PurchaseStoreSettings purchaseStore;

    /// Which cloud service the game signs in to: none (`--offline`, and the default of
    /// options made in code, so tests and benchmarks stay on the machine), the one of
    /// assets/content.json (the command line's default), or `cloudAddress` (`--cloud URL`).
    enum class Cloud { Offline, FromContent, Address };
    Cloud cloud = Cloud::Offline;
    std::string cloudAddress;

    /// Print the debug lines of the log too (`--verbose`).
    bool verbose = false;

    /// Let the monkey act this many times (`--monkey ACTIONS`): random presses, taps, back
    /// keys, clock moves and restarts, failing on the first error logged.
    std::optional<long> monkeyActions;
    /// Play on a fresh data directory of the run's own, removed at its end (the monkey's
    /// default, so it never spends a player's saved coins).
    bool freshDataDir = false;

    /// For `prefs`: the action ("get", "set", "delete", "list") and its operands.
    std::string prefsAction;
    std::vector<std::string> prefsOperands;
    bool prefsForceText = false;

    /// True when the game starts a run at once (`--level N` or `--infinite`).
    bool startsRun() const { return level.has_value() || infinite; }
};

/// The parsed options, or a one-line message saying what is wrong.
struct ParsedOptions {
    AppOptions options;
    std::string error;
    bool ok() const { return error.empty(); }
};

ParsedOptions parseOptions(const std::vector<std::string>& arguments);

/// The usage text printed by --help.
const char* usageText();

/// The default data directory: $XDG_DATA_HOME/leapling, else ~/.local/share/leapling.
std::filesystem::path defaultDataDir();

}  // namespace leap
