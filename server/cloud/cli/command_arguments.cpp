#include "cloud/cli/command_arguments.hpp"

#include <algorithm>
#include <cstdio>

namespace leap::cloud {

CommandArguments CommandArguments::split(const std::vector<std::string>& arguments) {
    CommandArguments split;
    split.words = arguments;
    const auto dataDir = split.takeOption("--data-dir");
    const auto db = split.takeOption("--db");
    if (!split.error.empty()) {
        return split;
    }
    const auto location = parseStoreLocation(
        db.value_or(""), dataDir ? std::filesystem::path(*dataDir) : defaultDataDir());
    if (!location) {
        split.error = "--db must be sqlite:PATH or postgresql://...";
        return split;
    }
    split.store = *location;
    return split;
}

std::optional<std::string> CommandArguments::takeOption(const std::string& name) {
    const auto found = std::find(words.begin(), words.end(), name);
    if (found == words.end()) {
        return std::nullopt;
    }
    if (found + 1 == words.end() || (found + 1)->empty()) {
        error = name + " needs a value";
        words.erase(found);
        return std::nullopt;
    }
    std::string value = *(found + 1);
    words.erase(found, found + 2);
    return value;
}

bool CommandArguments::takeFlag(const std::string& name) {
    const auto found = std::find(words.begin(), words.end(), name);
    if (found == words.end()) {
        return false;
    }
    words.erase(found);
    return true;
}

int usageError(const std::string& message) {
    std::fprintf(stderr, "leapling-cloud: %s\n", message.c_str());
    return kExitUsage;
}

}  // namespace leap::cloud
