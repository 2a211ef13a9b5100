// Reports the difficulty curve of Classic levels, per level band: the power the bar asks
// of each jump, how many frames the tap may be off, whether the next platform is in view,
// and what the airborne hazards do to a player who stands still.
//
//   difficulty_curve [--seeds N] [--levels N] [--idle-seconds S] [--idle-only]
//
// The bot plays levels 1 to --levels (50) in each environment on seeds 1 to --seeds (5);
// every jump it takes is measured with its flight model from where the character came
// down. Then an idle player stands on each hazard level for --idle-seconds (60) game
// seconds on the same seeds.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/difficulty_survey.hpp"

namespace {

using leap::IdleRun;
using leap::SurveyedJump;

// A range of levels, both ends included, that makes up one row group of the reports.
struct Band {
    const char* name;
    int first;
    int last;
};
// The bands meet without gaps or overlap, so a level lands in one row at most. With --levels 60,
// levels 51 to 60 are still played but appear in no band.
constexpr Band kBands[] = {{"1-10", 1, 10}, {"11-25", 11, 25}, {"26-50", 26, 50}};
// Indexed by the environment number that is also handed to the survey functions, so the order here
// must match theirs. The loops below run to a literal 3 and have to change along with this list.
constexpr const char* kEnvironments[] = {"basic", "snow", "lava"};

struct Settings {
    int seeds = 5;
    int levels = 50;
    double idleSeconds = 60.0;
    /// Only the idle player, without the bot's runs.
    bool idleOnly = false;
};

// Returns nothing for an unknown option, a missing value or a number out of range, and main() then
// prints the usage.
std::optional<Settings> parse(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        // An option that needs a value but stands last matches no branch with hasValue, and so
        // ends in the refusal below.
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--seeds") == 0 && hasValue) {
            settings.seeds = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--levels") == 0 && hasValue) {
            settings.levels = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--idle-seconds") == 0 && hasValue) {
            settings.idleSeconds = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--idle-only") == 0) {
            settings.idleOnly = true;
        } else {
            return std::nullopt;
        }
    }
    // atoi() and atof() give 0 for text that is not a number, so "--seeds abc" is refused here
    // too.
    if (settings.seeds < 1 || settings.levels < 1 || settings.idleSeconds <= 0.0) {
        return std::nullopt;
    }
    return settings;
}

/// The value at fraction `q` of the sorted values (nearest rank); 0 when there are none.
float quantile(std::vector<float> values, float q) {
    if (values.empty()) {
        return 0.0f;
    }
    std::sort(values.begin(), values.end());
    // Adding 0.5 before the cast rounds to the nearest index. For five values, q = 0.5 gives 2.5,
    // cut to index 2, and q = 0.9 gives 4.1, cut to index 4. The vector came by value, so sorting
    // leaves the caller's order alone.
    const auto at = static_cast<std::size_t>(q * static_cast<float>(values.size() - 1) + 0.5f);
    return values[at];
}

// Three fields of five characters and two spaces make 17, the width of the %-17s columns in
// reportJumps(). An empty list prints as zeros.
std::string spread(const std::vector<float>& values) {
    char text[64];
    std::snprintf(text, sizeof text, "%5.1f %5.1f %5.1f", quantile(values, 0.1f),
                  quantile(values, 0.5f), quantile(values, 0.9f));
    return text;
}

float percent(std::size_t part, std::size_t whole) {
    return whole == 0 ? 0.0f : 100.0f * static_cast<float>(part) / static_cast<float>(whole);
}

// Goes through all jumps once per band. Lesson jumps count towards the total and the in-view
// share, but not towards the power and window columns: with 40 jumps, 10 of them lessons, the
// power percentages are out of 30 and the in-view one is out of 40.
void reportJumps(const std::vector<SurveyedJump>& jumps) {
    std::printf(
        "Jumps, from where the character came down (powers 0-100, frames at 60 Hz; p10 median "
        "p90).\nThe jump lesson of levels 1-2 holds the bar at full power; its taps are "
        "counted apart.\n\n");
    std::printf("%-6s %6s %6s  %-17s %6s  %-17s %8s  %-17s %-17s %8s\n", "band", "jumps", "lesson",
                "least power", ">=98", "centre power", "no power", "window here",
                "window at takeoff", "in view");
    for (const Band& band : kBands) {
        std::vector<float> least;
        std::vector<float> centre;
        std::vector<float> here;
        std::vector<float> takeoff;
        std::size_t count = 0;
        std::size_t lesson = 0;
        std::size_t needFull = 0;
        std::size_t noPower = 0;
        std::size_t inView = 0;
        for (const SurveyedJump& jump : jumps) {
            if (jump.level < band.first || jump.level > band.last) {
                continue;
            }
            ++count;
            // Has to come before the lesson check, because its percentage is taken over count.
            inView += jump.nextInView ? 1 : 0;
            if (jump.lesson) {
                ++lesson;
                continue;
            }
            // A jump without a least power goes into the "no power" share and is left out of both
            // power spreads, though its windows are still recorded below. centrePower is read on
            // the strength of leastPower alone, so the two must be set together.
            if (!jump.leastPower) {
                ++noPower;
            } else {
                least.push_back(*jump.leastPower);
                centre.push_back(*jump.centrePower);
                needFull += *jump.leastPower >= 98.0f ? 1 : 0;
            }
            here.push_back(jump.framesWhereLanded);
            takeoff.push_back(jump.framesAtTakeoff);
        }
        const std::size_t swung = count - lesson;
        std::printf("%-6s %6zu %6zu  %-17s %5.1f%%  %-17s %7.1f%%  %-17s %-17s %7.1f%%\n",
                    band.name, count, lesson, spread(least).c_str(), percent(needFull, swung),
                    spread(centre).c_str(), percent(noPower, swung), spread(here).c_str(),
                    spread(takeoff).c_str(), percent(inView, count));
    }
}

void reportIdle(const Settings& settings) {
    std::printf(
        "\nAn idle player on the hazard levels: %.0f game seconds on the initial platform "
        "without a tap.\nWarning: real seconds from the hazard coming into view to the "
        "hit (p10 median p90).\n\n",
        settings.idleSeconds);
    std::printf("%-6s %-6s %5s %13s %11s  %s\n", "band", "env", "runs", "a life lost", "lives lost",
                "warning");
    for (const Band& band : kBands) {
        for (int environment = 0; environment < 3; ++environment) {
            int runs = 0;
            int hit = 0;
            int lives = 0;
            std::vector<float> warnings;
            // Hazards come on every fifth level from level 10.
            const int firstHazard = std::max(10, (band.first + 4) / 5 * 5);
            // The start is the band's first level rounded up to a multiple of five, and at least
            // 10: bands starting at 1, 11 and 26 begin at 10, 15 and 30. With --levels 12 the
            // second band would end at 12, before its start, and gets no runs.
            for (int level = firstHazard; level <= std::min(band.last, settings.levels);
                 level += 5) {
                for (int seed = 1; seed <= settings.seeds; ++seed) {
                    const IdleRun idle = leap::idleOnLevel(
                        level, environment, static_cast<std::uint32_t>(seed), settings.idleSeconds);
                    ++runs;
                    // hit counts runs and lives counts losses: a run that loses three lives adds 1
                    // here and 3 below.
                    hit += idle.livesLost > 0 ? 1 : 0;
                    lives += idle.livesLost;
                    // Warnings of all runs are pooled, so a run with more entries weighs more in
                    // the spread.
                    warnings.insert(warnings.end(), idle.warningSeconds.begin(),
                                    idle.warningSeconds.end());
                }
            }
            if (runs == 0) {
                continue;
            }
            // The dash stands for no warnings at all; spread() would print zeros, which read like
            // hits without notice.
            std::printf("%-6s %-6s %5d %6d (%3.0f%%) %11d  %s\n", band.name,
                        kEnvironments[environment], runs, hit,
                        percent(static_cast<std::size_t>(hit), static_cast<std::size_t>(runs)),
                        lives, warnings.empty() ? "-" : spread(warnings).c_str());
        }
    }
}

}  // namespace

// Exits with 2 for bad arguments, 1 when the bot's runs report a failure and 0 otherwise. With
// --idle-only no bot plays, so failed stays 0.
int main(int argc, char** argv) {
    const std::optional<Settings> settings = parse(argc, argv);
    if (!settings) {
        std::fprintf(stderr,
                     "usage: difficulty_curve [--seeds N] [--levels N] [--idle-seconds S] "
                     "[--idle-only]\n");
        return 2;
    }
    std::vector<SurveyedJump> jumps;
    int completed = 0;
    int failed = 0;
    for (int environment = 0; environment < 3 && !settings->idleOnly; ++environment) {
        for (int seed = 1; seed <= settings->seeds; ++seed) {
            const leap::SurveyedRun run =
                leap::surveyBotRun(environment, static_cast<std::uint32_t>(seed), settings->levels);
            jumps.insert(jumps.end(), run.jumps.begin(), run.jumps.end());
            completed += run.completed;
            failed += run.failed;
            std::printf(
                "%s seed %d: the bot cleared %d of %d levels, losing %d lives (%d to "
                "hazards)\n",
                kEnvironments[environment], seed, run.completed, settings->levels, run.livesLost,
                run.hazardHits);
            // Shows each finished run at once even when the output is piped and therefore
            // buffered.
            std::fflush(stdout);
        }
    }
    if (!settings->idleOnly) {
        std::printf("\n");
        reportJumps(jumps);
    }
    reportIdle(*settings);
    return failed == 0 ? 0 : 1;
}
