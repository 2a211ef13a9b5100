/*
 * Turns the text of a player script into a list of typed commands, or into one error message for
 * the first line that fails. The text is cut into lines, each line into words, and the first word
 * selects the operand checks that fill one ScriptCommand. Number ranges, key names, states and
 * switch names are checked here, before anything runs, so the code that executes the commands can
 * cast and look up without testing again. The small parsers report failure as false, while the
 * command reader reports it as text, where an empty string means success.
 */
#include "app/script.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/app_options.hpp"
#include "core/ad_switch_names.hpp"

namespace leap {

namespace {

/// The furthest one `clock` line moves the clock: 10,000 years of 365 days, so the clock's
/// ticks stay far from their 64-bit limit.
constexpr std::int64_t kMaxClockStepSeconds = 3'650'000LL * 86'400;
/// Canvas coordinates must fit the single-precision points the screen works in.
constexpr double kMaxCanvasUnits = std::numeric_limits<float>::max();

/// Splits a line into words; a double-quoted word keeps its blanks (\" and \\ escape).
bool splitWords(const std::string& line, std::vector<std::string>& words) {
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ' || line[at] == '\t') {
            ++at;
            continue;
        }
        std::string word;
        // Only a quote that begins a word opens a quoted one; inside a bare word it is an ordinary
        // character, so a"b stays one word of three characters.
        if (line[at] == '"') {
            ++at;
            bool closed = false;
            while (at < line.size()) {
                const char c = line[at++];
                // The backslash is dropped and the character after it is kept as it is, so \n
                // gives the letter n, not a line break.
                if (c == '\\' && at < line.size()) {
                    word += line[at++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                return false;
            }
        } else {
            while (at < line.size() && line[at] != ' ' && line[at] != '\t') {
                word += line[at++];
            }
        }
        // A quoted "" arrives here as an empty word and still counts as an operand, which lets
        // expect-text check for an empty label.
        words.push_back(std::move(word));
    }
    return true;
}

// The whole text must be a number: "1.5" passes, while "1.5x" stops early and fails. from_chars
// also reads "inf" and "nan", so callers must check the range.
bool toNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc() && stop == end && !text.empty();
}

// Reads "+7d" as amount 7 and unit 'd', giving 7 * 86400 = 604800 seconds. `seconds` is written
// only on success.
bool toDuration(const std::string& text, std::int64_t& seconds) {
    // The shortest valid text has three characters: the plus sign, one digit and the unit.
    if (text.size() < 3 || text.front() != '+') {
        return false;
    }
    std::int64_t amount = 0;
    const char* begin = text.data() + 1;
    const char* unit = text.data() + text.size() - 1;
    const auto [stop, problem] = std::from_chars(begin, unit, amount);
    // The digits must reach right up to the unit letter, so "+1.5h" fails. The sign test turns
    // away "+-5d", which from_chars would read as -5.
    if (problem != std::errc() || stop != unit || amount < 0) {
        return false;
    }
    std::int64_t unitSeconds = 0;
    switch (*unit) {
        case 's':
            unitSeconds = 1;
            break;
        case 'm':
            unitSeconds = 60;
            break;
        case 'h':
            unitSeconds = 3600;
            break;
        case 'd':
            unitSeconds = 86400;
            break;
        default:
            return false;
    }
    // Dividing the limit instead of multiplying the amount keeps the check itself from
    // overflowing. For days the limit is 3,650,000, so +3650000d passes and +3650001d does not.
    if (amount > kMaxClockStepSeconds / unitSeconds) {
        return false;
    }
    seconds = amount * unitSeconds;
    return true;
}

bool onCanvasScale(const double* coordinates, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // Written as a negated <= so that NaN, which fails every comparison, is turned away along
        // with infinity. Negative coordinates are allowed.
        if (!(std::abs(coordinates[i]) <= kMaxCanvasUnits)) {
            return false;
        }
    }
    return true;
}

/// Fills `command` from the words of one line; returns what is wrong, or nothing.
std::string readCommand(const std::vector<std::string>& words, ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    // The caller skips lines without words, so there is always a first word.
    const std::string& verb = words[0];
    const std::size_t operands = words.size() - 1;
    // Reads exactly `count` numeric operands into `out`. The count is compared first, which keeps
    // the word index in range.
    auto numbers = [&](std::size_t count, double* out) {
        if (operands != count) {
            return false;
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (!toNumber(words[i + 1], out[i])) {
                return false;
            }
        }
        return true;
    };
    // Four slots fit the longest numeric command, swipe.
    double n[4] = {};
    if (verb == "wait") {
        command.kind = Kind::Wait;
        // NaN fails both comparisons and is refused by the negation. The message spells the limit
        // out by hand, so it has to change together with kMaxRunSeconds.
        if (!numbers(1, n) || !(n[0] >= 0.0 && n[0] <= kMaxRunSeconds)) {
            return "wait takes a number of game seconds from 0 to 35000000";
        }
        command.number = n[0];
    } else if (verb == "frames") {
        command.kind = Kind::Frames;
        // The upper bound lets the runner cast the number to int without overflow. The floor test
        // refuses 2.5, while 2e3 is accepted as 2000.
        if (!numbers(1, n) || !(n[0] >= 0.0 && n[0] <= std::numeric_limits<int>::max()) ||
            n[0] != std::floor(n[0])) {
            return "frames takes a whole number of frames from 0 to 2147483647";
        }
        command.number = n[0];
    } else if (verb == "tap") {
        command.kind = Kind::Tap;
        if (!numbers(2, n) || !onCanvasScale(n, 2)) {
            return "tap takes X Y in canvas units";
        }
        command.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
    } else if (verb == "swipe") {
        command.kind = Kind::Swipe;
        if (!numbers(4, n) || !onCanvasScale(n, 4)) {
            return "swipe takes X1 Y1 X2 Y2 in canvas units";
        }
        command.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
        command.to = {static_cast<float>(n[2]), static_cast<float>(n[3])};
    } else if (verb == "press") {
        command.kind = Kind::Press;
        if (operands != 1) {
            return "press takes one object path";
        }
        command.path = words[1];
    } else if (verb == "key") {
        command.kind = Kind::Key;
        // The operand count is tested first, because words[1] does not exist for a bare "key".
        if (operands != 1 ||
            (words[1] != "escape" && words[1] != "enter" && words[1] != "backspace")) {
            return "key takes: escape, enter or backspace";
        }
        command.value = words[1];
    } else if (verb == "type") {
        command.kind = Kind::Type;
        if (operands != 1) {
            return "type takes \"TEXT\"";
        }
        command.value = words[1];
    } else if (verb == "expect") {
        command.kind = Kind::Expect;
        static const char* const kStates[] = {"active", "inactive", "interactable",
                                              "not-interactable"};
        bool known = false;
        for (const char* state : kStates) {
            // The operand count is tested inside the loop, so words[2] is read only when it
            // exists; any other count leaves `known` false.
            known = known || (operands == 2 && words[2] == state);
        }
        if (!known) {
            return "expect takes PATH and one of active, inactive, interactable, "
                   "not-interactable";
        }
        command.path = words[1];
        command.value = words[2];
    } else if (verb == "expect-text") {
        command.kind = Kind::ExpectText;
        if (operands != 2) {
            return "expect-text takes PATH \"TEXT\"";
        }
        command.path = words[1];
        command.value = words[2];
    } else if (verb == "expect-pref") {
        command.kind = Kind::ExpectPref;
        if (operands != 2) {
            return "expect-pref takes KEY VALUE";
        }
        command.path = words[1];
        command.value = words[2];
    } else if (verb == "set-pref") {
        command.kind = Kind::SetPref;
        if (operands != 2) {
            return "set-pref takes KEY VALUE";
        }
        command.path = words[1];
        command.value = words[2];
    } else if (verb == "switch") {
        command.kind = Kind::Switch;
        // Refusing unknown names here is what lets the runner use the looked-up member pointer
        // without a null test.
        if (operands != 2 || adSwitchNamed(words[1]) == nullptr ||
            (words[2] != "on" && words[2] != "off")) {
            return "switch takes the name of a remote ad switch (such as "
                   "canPlayAd_PlayButton_MainMenuScreen) and on or off";
        }
        command.path = words[1];
        command.value = words[2];
    } else if (verb == "clock") {
        command.kind = Kind::Clock;
        if (operands != 1 || !toDuration(words[1], command.seconds)) {
            return "clock takes +DURATION such as +7d, +3h, +15m or +90s, at most +3650000d";
        }
    } else if (verb == "restart") {
        command.kind = Kind::Restart;
        if (operands != 0) {
            return "restart takes nothing";
        }
    } else if (verb == "screenshot") {
        command.kind = Kind::Screenshot;
        if (operands != 1) {
            return "screenshot takes one file name";
        }
        command.path = words[1];
    } else {
        return "unknown command '" + verb + "'";
    }
    return {};
}

}  // namespace

// Stops at the first bad line. The commands read before it stay in the result, so callers must
// check ok() before using them.
ParsedScript parseScript(const std::string& text) {
    ParsedScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines are counted too, so reported numbers match the lines of the
        // text.
        ++number;
        // Lines that end in CR LF keep the CR after getline; left in place, it would stick to the
        // last word and make "restart" an unknown command.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::vector<std::string> words;
        if (!splitWords(line, words)) {
            script.error = "line " + std::to_string(number) + ": unclosed quote: " + line;
            return script;
        }
        // Only the first word can start a comment. In "wait 1 # pause" the extra words count as
        // operands and the line is refused.
        if (words.empty() || words[0].starts_with("#")) {
            continue;
        }
        ScriptCommand command;
        command.lineNumber = number;
        // The untouched line is kept so the runner can print it when the command fails.
        command.line = line;
        if (std::string problem = readCommand(words, command); !problem.empty()) {
            script.error.append("line ").append(std::to_string(number)).append(": ");
            script.error.append(problem).append(": ").append(line);
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

// A file that cannot be opened gives an error without a line number; an empty file gives a valid
// script with no commands.
ParsedScript loadScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        ParsedScript script;
        script.error = "cannot read the script " + file.string();
        return script;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parseScript(text.str());
}

}  // namespace leap
