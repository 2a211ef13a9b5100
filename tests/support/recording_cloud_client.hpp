#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/services/cloud_client.hpp"

namespace leap::test {

/// A real cloud client seen from the test's side: passes every request on and keeps a line
/// for each ("sign-in", "exchange", "GET users/…/coins", "PUT users/…/coins 300",
/// "messages", "rename Skyhopper"), so a test can tell which requests the game made and
/// wait until all of them were answered.
class RecordingCloudClient final : public CloudClient {
public:
    explicit RecordingCloudClient(std::shared_ptr<CloudClient> inner) : inner_(std::move(inner)) {}

    Task<std::string> authenticate() override { return keep("sign-in", inner_->authenticate()); }
    Task<CloudUser> signInWithCode(std::string code) override {
        return keep("exchange", inner_->signInWithCode(std::move(code)));
    }
    Task<nlohmann::json> read(std::string path) override {
        return keep("GET " + path, inner_->read(path));
    }
    Task<> write(std::string path, nlohmann::json value) override {
        const std::string line = "PUT " + path + " " + value.dump();
        return keep(line, inner_->write(std::move(path), std::move(value)));
    }
    Task<LeaderboardPage> leaderboard(std::string board, int limit) override {
        return keep("LEADERBOARD " + board + " " + std::to_string(limit),
                    inner_->leaderboard(board, limit));
    }
    Task<std::vector<CloudMessage>> receiveMessages() override {
        return keep("messages", inner_->receiveMessages());
    }
    bool waitUntilAnswered(std::chrono::milliseconds limit) override {
        return waitUntilIdle(limit);
    }
    std::string registrationToken() const override { return inner_->registrationToken(); }
    std::string displayName() const override { return inner_->displayName(); }
    Task<CloudUser> changeDisplayName(std::string name) override {
        return keep("rename " + name, inner_->changeDisplayName(name));
    }

    /// Every request made so far, oldest first.
    const std::vector<std::string>& requests() const { return requests_; }
    /// The requests whose line starts with `prefix`.
    std::vector<std::string> requestsStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : requests_) {
            if (line.starts_with(prefix)) {
                found.push_back(line);
            }
        }
        return found;
    }
    /// The values written to paths that end in "/" + `pathEnd` (below any profile), in order.
    std::vector<nlohmann::json> writesTo(const std::string& pathEnd) const {
        std::vector<nlohmann::json> values;
        const std::string marker = "/" + pathEnd + " ";
        for (const std::string& line : requests_) {
            const std::size_t at = line.find(marker);
            if (line.starts_with("PUT ") && at != std::string::npos &&
                line.find(' ', 4) == at + marker.size() - 1) {
                values.push_back(nlohmann::json::parse(line.substr(at + marker.size())));
            }
        }
        return values;
    }
    /// Every request made so far, the ones still unanswered marked "(waiting)".
    std::string describe() const {
        std::string text;
        for (std::size_t i = 0; i < requests_.size(); ++i) {
            text += "\n  " + requests_[i] + (completed_[i]() ? "" : " (waiting)");
        }
        return text;
    }
    /// True once every request made so far has been answered.
    bool idle() const {
        for (const auto& done : completed_) {
            if (!done()) {
                return false;
            }
        }
        return true;
    }
    /// Waits (in real time, up to `limit`) until `idle()`; false when it never was.
    bool waitUntilIdle(std::chrono::milliseconds limit = std::chrono::seconds(15)) const {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!idle()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

private:
    template <class T>
    Task<T> keep(std::string line, Task<T> task) {
        requests_.push_back(std::move(line));
        completed_.push_back([task] { return task.isCompleted(); });
        return task;
    }

    std::shared_ptr<CloudClient> inner_;
    std::vector<std::string> requests_;
    std::vector<std::function<bool()>> completed_;
};

}  // namespace leap::test
