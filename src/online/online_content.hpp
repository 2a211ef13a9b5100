#pragma once

#include <string>

namespace leap {

class ContentSection;

/// "cloud": where the game's cloud service answers and how the game talks to it.
struct CloudContent {
    /// "http://host:port" or "https://host:port", without a path.
    std::string serviceAddress;
    /// Real seconds a request may go unanswered before it fails.
    float requestTimeoutSeconds = 10.0f;
    /// Requests sent at once.
    int requestWorkers = 4;
    /// Real seconds between two fetches of the push messages.
    float messagePollSeconds = 30.0f;
};
void readCloud(ContentSection& file, CloudContent& out);

}  // namespace leap
