#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/math.hpp"

namespace leap {

/// One line of a player script.
struct ScriptCommand {
    enum class Kind {
        Wait,        ///< `wait SECONDS`: game seconds
        Frames,      ///< `frames N`
        Tap,         ///< `tap X Y`: canvas units
        Swipe,       ///< `swipe X1 Y1 X2 Y2`: canvas units
        Press,       ///< `press PATH`: the button at that object path, as a finger would
        Key,         ///< `key escape|enter|backspace`
        Type,        ///< `type "TEXT"`: what the keyboard types into the field being edited
        Expect,      ///< `expect PATH active|inactive|interactable|not-interactable`
        ExpectText,  ///< `expect-text PATH "TEXT"`
        ExpectPref,  ///< `expect-pref KEY VALUE`
        SetPref,     ///< `set-pref KEY VALUE`: a whole number is saved as one, else as text
        Switch,      ///< `switch FIELD on|off`: a remote ad switch, as the cloud last said
        Clock,       ///< `clock +DURATION`, e.g. +7d, +3h, +15m, +90s
        Restart,     ///< `restart`: quit and start again on the same data
        Screenshot,  ///< `screenshot FILE`
    };
    Kind kind = Kind::Frames;
    int lineNumber = 0;
    std::string line;
    double number = 0.0;
    Vec2 from;
    Vec2 to;
    std::string path;
    std::string value;
    std::int64_t seconds = 0;
};

/// A parsed script, or the first line that could not be read.
struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Reads a script's text. Blank lines and lines starting with '#' are skipped.
ParsedScript parseScript(const std::string& text);
/// Reads a script file; an unreadable file is reported like a bad line.
ParsedScript loadScript(const std::filesystem::path& file);

}  // namespace leap
