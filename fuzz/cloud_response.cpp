// The game's cloud client reading what the service answers: a loopback server answers each
// request with the input's next answer (answers are separated by a line "--answer--"; an
// answer's first line is its HTTP status, the rest its body). The client signs in, reads a
// profile and the event record, fetches messages and writes a value; every request ends
// done or failed with a "cloud: ..." reason, and what is read goes through the readers the
// cloud manager uses.
#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "fuzz/scratch_dir.hpp"
#include "online/cloud_value.hpp"
#include "platform/engine/log.hpp"
#include "platform/services/http_cloud_client.hpp"

namespace {

struct Answer {
    int status = 200;
    std::string body;
};

/// The answers of the input being run, handed out in order; 404 once they are used up.
class AnswerQueue {
public:
    void reset(std::vector<Answer> answers) {
        const std::lock_guard lock(mutex_);
        answers_ = std::move(answers);
        next_ = 0;
    }
    Answer take() {
        const std::lock_guard lock(mutex_);
        return next_ < answers_.size() ? answers_[next_++] : Answer{404, "{}"};
    }

private:
    std::mutex mutex_;
    std::vector<Answer> answers_;
    std::size_t next_ = 0;
};

AnswerQueue answers;
httplib::Server server;
std::unique_ptr<leap::HttpCloudClient> client;

std::vector<Answer> answersOf(std::string_view input) {
    constexpr std::string_view kMark = "\n--answer--\n";
    std::vector<Answer> found;
    while (true) {
        const std::size_t end = input.find(kMark);
        const std::string_view part = input.substr(0, end);
        const std::size_t lineEnd = part.find('\n');
        Answer answer;
        const std::string_view status = part.substr(0, lineEnd);
        answer.status = 0;
        for (const char c : status.substr(0, 3)) {
            answer.status = c >= '0' && c <= '9' ? answer.status * 10 + (c - '0') : 200;
        }
        answer.status = answer.status >= 100 && answer.status <= 599 ? answer.status : 200;
        answer.body = lineEnd == std::string_view::npos ? "" : part.substr(lineEnd + 1);
        found.push_back(std::move(answer));
        if (end == std::string_view::npos) {
            return found;
        }
        input.remove_prefix(end + kMark.size());
    }
}

template <class Task>
void await(const Task& task) {
    while (!task.isCompleted()) {
        std::this_thread::yield();
    }
    if (task.isFaulted() && !task.error().starts_with("cloud: ")) {
        __builtin_trap();
    }
}

void readLikeTheCloudManager(const nlohmann::json& value) {
    for (const char* key : {"coins", "gems", "score", "username", "ClosingDate", "id", "count",
                            "upgradeLevel", "startTime", "type"}) {
        if (const auto text = leap::cloudChildText(value, key)) {
            (void)leap::parseCloudInteger(*text);
            (void)leap::parseCloudBoolean(*text);
        }
    }
    if (const auto text = leap::cloudValueText(value)) {
        (void)leap::parseCloudInteger(*text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const auto respond = [](const httplib::Request&, httplib::Response& response) {
        const Answer answer = answers.take();
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    };
    server.Get(".*", respond);
    server.Post(".*", respond);
    server.Put(".*", respond);
    // Headers and body go out in separate writes; without this each answer would wait for
    // the client's delayed acknowledgement.
    server.set_tcp_nodelay(true);
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        return 1;
    }
    std::thread([] { server.listen_after_bind(); }).detach();
    leap::CloudServiceSettings settings;
    settings.address = "http://127.0.0.1:" + std::to_string(port);
    settings.timeout = std::chrono::milliseconds(2000);
    settings.workers = 1;
    client = std::make_unique<leap::HttpCloudClient>(settings, leap::fuzz::scratchDir());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const leap::LogCapture quiet;
    answers.reset(answersOf(leap::fuzz::asText(data, size)));

    const auto code = client->authenticate();
    await(code);
    const auto user = client->signInWithCode(code.isDone() ? code.result() : "code");
    await(user);
    const std::string uid = user.isDone() ? user.result().userId : "nobody";
    for (const std::string& path : {"users/" + uid, std::string("EventData")}) {
        const auto value = client->read(path);
        await(value);
        if (value.isDone()) {
            readLikeTheCloudManager(value.result());
        }
    }
    await(client->receiveMessages());
    await(client->write("users/" + uid + "/coins", 5));
    return 0;
}
