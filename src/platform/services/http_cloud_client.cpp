/*
 * Talks JSON over HTTP to the cloud service for sign-in, database values, leaderboards, messages
 * and renames. A request with bad input fails at once; otherwise a job goes to the worker pool,
 * calls `send` and completes the task with the parsed answer or an error text. Sign-in has two
 * steps: `authenticate` trades the device key for a code, and `signInWithCode` trades the code for
 * the session token that later requests carry. `accountMutex_` guards the saved account,
 * `sessionMutex_` the token, user and shown name; the two are not held together.
 */
#include "platform/services/http_cloud_client.hpp"

#include <httplib.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/engine/log.hpp"

namespace leap {

namespace {

enum class Method { Get, Post, Put };

const char* methodName(Method method) {
    switch (method) {
        case Method::Get:
            return "GET";
        case Method::Post:
            return "POST";
        case Method::Put:
            return "PUT";
    }
    return "?";
}

/// One answer of the service: its JSON body, or why there is none.
struct Reply {  // NOLINT(bugprone-exception-escape): moving a JSON value does not throw
    bool ok = false;
    nlohmann::json body;
    std::string error;
};

// Whole seconds are given in seconds and the rest in milliseconds: 5000 becomes "5 s" and 1500
// becomes "1500 ms".
std::string secondsText(std::chrono::milliseconds duration) {
    const long long millis = duration.count();
    return millis % 1000 == 0 ? std::to_string(millis / 1000) + " s"
                              : std::to_string(millis) + " ms";
}

// Makes one request and waits for its answer. An empty `token` sends no Authorization header, as
// the sign-in requests need. `ok` is set for status 200 with a JSON body and nothing else; `body`
// may also be filled on failure, so callers must look at `ok`.
Reply send(httplib::Client& connection, const HttpWorkerPool& pool, Method method,
           const std::string& target, const std::optional<nlohmann::json>& body,
           const std::string& token) {
    httplib::Headers headers;
    if (!token.empty()) {
        headers.emplace("Authorization", "Bearer " + token);
    }
    const std::string payload = body ? body->dump() : std::string();
    const auto started = std::chrono::steady_clock::now();
    httplib::Result result = method == Method::Get ? connection.Get(target, headers)
                             : method == Method::Post
                                 ? connection.Post(target, headers, payload, "application/json")
                                 : connection.Put(target, headers, payload, "application/json");
    Reply reply;
    if (!result) {
        // The time waited tells a service that did not answer from one that could not be reached,
        // so the message names the timeout in the first case and the library's error in the
        // second.
        const auto waited = std::chrono::steady_clock::now() - started;
        reply.error = waited >= pool.timeout() ? "cloud: no answer from " + pool.address() +
                                                     " within " + secondsText(pool.timeout())
                                               : "cloud: cannot reach " + pool.address() + " (" +
                                                     httplib::to_string(result.error()) + ")";
        return reply;
    }
    // With exceptions turned off by the last argument, text that is not JSON gives a discarded
    // value, which the check below looks for.
    reply.body = nlohmann::json::parse(result->body, nullptr, false);
    if (result->status == 200 && !reply.body.is_discarded()) {
        reply.ok = true;
        return reply;
    }
    std::string reason = "an answer that is not JSON";
    // The service's own explanation is preferred when there is one. The type checks come first
    // because reading a member of a non-object, or text from another type, would throw.
    if (reply.body.is_object() && reply.body.contains("error") && reply.body["error"].is_string()) {
        reason = reply.body["error"].get<std::string>();
    }
    reply.error = std::string("cloud: ") + methodName(method) + " " + target + " answered " +
                  std::to_string(result->status) + ": " + reason;
    return reply;
}

/// One row of a leaderboard answer; `named` rows carry a display name and the own mark.
std::optional<LeaderboardEntry> leaderboardEntry(const nlohmann::json& row, bool named) {
    if (!row.is_object()) {
        return std::nullopt;
    }
    const auto rank = row.find("rank");
    const auto value = row.find("value");
    // The types are checked before any `get`, which would throw on a mismatch inside a worker's
    // job.
    if (rank == row.end() || !rank->is_number_integer() || value == row.end() ||
        !value->is_number_integer()) {
        return std::nullopt;
    }
    LeaderboardEntry entry;
    entry.rank = rank->get<std::int64_t>();
    const auto score = value->get<std::int64_t>();
    // The score is read as 64 bits and checked before it is narrowed, so 3000000000 is refused
    // instead of turning into another number. Ranks start at 1.
    if (entry.rank < 1 || score < INT32_MIN || score > INT32_MAX) {
        return std::nullopt;
    }
    entry.value = static_cast<std::int32_t>(score);
    if (named) {
        const auto name = row.find("displayName");
        const auto own = row.find("own");
        if (name == row.end() || !name->is_string() || own == row.end() || !own->is_boolean()) {
            return std::nullopt;
        }
        entry.displayName = name->get<std::string>();
        entry.own = own->get<bool>();
    }
    return entry;
}

/// The page of a leaderboard answer; nothing when the answer is not one.
std::optional<LeaderboardPage> leaderboardPage(const nlohmann::json& body) {
    // A body that is not an object gives the end iterator, so one test covers both a wrong body
    // and a missing "entries".
    const auto rows = body.is_object() ? body.find("entries") : body.end();
    if (rows == body.end() || !rows->is_array()) {
        return std::nullopt;
    }
    LeaderboardPage page;
    for (const nlohmann::json& row : *rows) {
        std::optional<LeaderboardEntry> entry = leaderboardEntry(row, true);
        // One bad row rejects the whole page, so a page is either complete or absent.
        if (!entry) {
            return std::nullopt;
        }
        page.entries.push_back(std::move(*entry));
    }
    const auto me = body.find("me");
    // A missing or null "me" is valid and leaves `page.me` empty; a "me" that is present but
    // malformed rejects the page. This row needs a rank and a value, but no name or own mark.
    if (me != body.end() && !me->is_null()) {
        page.me = leaderboardEntry(*me, false);
        if (!page.me) {
            return std::nullopt;
        }
    }
    return page;
}

// Gives the member's text, or nothing when `object` is not an object or the member is missing or
// not a string. It therefore also takes the null or discarded body of a failed reply, which lets
// callers read members before they check `ok`.
std::optional<std::string> textMember(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    const auto member = object.find(name);
    if (member == object.end() || !member->is_string()) {
        return std::nullopt;
    }
    return member->get<std::string>();
}

}  // namespace

// `settings` is taken by value so that a closing slash can be cut off before the pool gets the
// address. The shown name can be empty here, since the default name needs the device key, which
// `authenticate` obtains.
HttpCloudClient::HttpCloudClient(CloudServiceSettings settings,
                                 const std::filesystem::path& dataDir)
    : account_(dataDir) {
    // The HTTP library takes the scheme, host and port only.
    if (settings.address.ends_with('/')) {
        settings.address.pop_back();
    }
    pool_ = std::make_unique<HttpWorkerPool>(settings.address, settings.workers, settings.timeout);
    shownName_ = account_.displayName();
}

HttpCloudClient::~HttpCloudClient() {
    // The jobs under way read the pool and the account until they end.
    pool_->stop();
}

bool HttpCloudClient::isServiceAddress(std::string_view address) {
    std::string_view rest = address;
    if (rest.starts_with("http://")) {
        rest.remove_prefix(7);
    } else if (rest.starts_with("https://")) {
        rest.remove_prefix(8);
    } else {
        return false;
    }
    if (rest.ends_with('/')) {
        rest.remove_suffix(1);
    }
    std::string_view host = rest;
    std::string_view port;
    // The colons inside a bracketed IPv6 host are not port separators, so the host is cut at the
    // closing bracket before a port is looked for.
    if (rest.starts_with('[')) {
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos) {
            return false;
        }
        host = rest.substr(0, close + 1);
        rest.remove_prefix(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) {
            return false;
        }
        port = rest.empty() ? rest : rest.substr(1);
    } else if (const std::size_t colon = rest.rfind(':'); colon != std::string_view::npos) {
        host = rest.substr(0, colon);
        port = rest.substr(colon + 1);
        // An empty port has to be refused here, because further down it means that none was given.
        if (port.empty()) {
            return false;
        }
    }
    // The address must hold no path, query, fragment, user part or blank.
    if (host.empty() || host.find_first_of("/?#@ \t") != std::string_view::npos) {
        return false;
    }
    if (port.empty()) {
        return true;
    }
    int number = 0;
    for (const char c : port) {
        // Testing `number` before the next digit is added keeps it at 655359 or less, so a long
        // run of digits cannot overflow. A value such as 99999 leaves the loop and fails the range
        // check below.
        if (c < '0' || c > '9' || number > 65535) {
            return false;
        }
        number = number * 10 + (c - '0');
    }
    return number >= 1 && number <= 65535;
}

// Accepts keys joined by single slashes: "players/abc" passes, while "", "/a", "a/" and "a//b"
// fail. As '.', '%', '?' and '&' are refused, an accepted path can be joined to a request target
// without escaping.
bool HttpCloudClient::isDatabasePath(const std::string& path) {
    bool keyStarted = false;
    for (const char c : path) {
        if (c == '/') {
            if (!keyStarted) {
                return false;
            }
            keyStarted = false;
            continue;
        }
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                             (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!allowed) {
            return false;
        }
        keyStarted = true;
    }
    // False for an empty path and for one that ends in a slash, since no key has begun at that
    // point.
    return keyStarted;
}

// Returns a copy, so the lock is released before the caller starts a request with it. Empty until
// a sign-in has stored a token.
std::string HttpCloudClient::token() const {
    const std::lock_guard lock(sessionMutex_);
    return token_;
}

std::string HttpCloudClient::registrationToken() const {
    const std::lock_guard lock(sessionMutex_);
    return user_.pushToken;
}

std::string HttpCloudClient::displayName() const {
    const std::lock_guard lock(sessionMutex_);
    return shownName_;
}

// Saves the name first and then updates the session, each under its own lock, so `displayName`
// does not wait for the file. Callers must not hold either lock. A failed save is passed over,
// because the name still serves for this session.
void HttpCloudClient::rememberName(const std::string& name, bool pending) {
    {
        const std::lock_guard lock(accountMutex_);
        account_.saveName(name, pending);
    }
    const std::lock_guard lock(sessionMutex_);
    shownName_ = name;
    // A pending name is shown but stays out of `user_`, which keeps the name the account really
    // has.
    if (!pending) {
        user_.displayName = name;
    }
}

Task<std::string> HttpCloudClient::authenticate() {
    auto completion = std::make_shared<TaskCompletion<std::string>>();
    Task<std::string> task = completion->task();
    // The completion is shared with the job, which can run after this function has returned.
    pool_->post([this, completion](httplib::Client& connection) {
        std::string key;
        std::string name;
        {
            const std::lock_guard lock(accountMutex_);
            std::string error;
            // The key must be fetched before the name, since the default name is made from it. The
            // lock covers both, as the first use may create the key file.
            const std::optional<std::string> found = account_.key(error);
            if (!found) {
                completion->fail(error);
                return;
            }
            key = *found;
            name = account_.displayName();
        }
        {
            // On first use the shown name may have been empty until the key was known, so it is
            // refreshed before the request goes out.
            const std::lock_guard lock(sessionMutex_);
            shownName_ = name;
        }
        const Reply reply = send(connection, *pool_, Method::Post, "/v1/account/signin",
                                 nlohmann::json{{"deviceKey", key}, {"displayName", name}}, "");
        const std::optional<std::string> code = textMember(reply.body, "code");
        if (!reply.ok || !code) {
            completion->fail(reply.ok ? "cloud: the sign-in answer holds no code" : reply.error);
            return;
        }
        completion->succeed(*code);
    });
    return task;
}

Task<CloudUser> HttpCloudClient::signInWithCode(std::string code) {
    auto completion = std::make_shared<TaskCompletion<CloudUser>>();
    Task<CloudUser> task = completion->task();
    pool_->post([this, completion, code = std::move(code)](httplib::Client& connection) {
        const Reply reply = send(connection, *pool_, Method::Post, "/v1/auth/exchange",
                                 nlohmann::json{{"code", code}}, "");
        if (!reply.ok) {
            completion->fail(reply.error);
            return;
        }
        const auto userId = textMember(reply.body, "userId");
        const auto name = textMember(reply.body, "displayName");
        const auto token = textMember(reply.body, "token");
        // The push token is not required: without one the user gets an empty text and the sign-in
        // still goes on.
        if (!userId || !name || !token) {
            completion->fail("cloud: the session answer lacks the user id, name or token");
            return;
        }
        CloudUser user{*userId, *name, textMember(reply.body, "pushToken").value_or("")};
        {
            // Token and user change under one lock, so that no reader sees one without the other.
            // This has to come before `settlePendingName`, whose rename request reads the stored
            // token.
            const std::lock_guard lock(sessionMutex_);
            token_ = *token;
            user_ = user;
        }
        user.displayName = settlePendingName(connection, user);
        completion->succeed(std::move(user));
    });
    return task;
}

// Brings the saved name and the account's name together after a sign-in, and returns the name the
// account ends up with. If the player chose "Ann" while the account is still "Player-0042", "Ann"
// is sent to the service; with no choice waiting, the account's name is saved here.
std::string HttpCloudClient::settlePendingName(httplib::Client& connection, const CloudUser& user) {
    std::string chosen;
    {
        const std::lock_guard lock(accountMutex_);
        if (account_.isNameChangePending()) {
            chosen = account_.displayName();
        }
    }
    // When the account already has the chosen name, saving it as not pending clears the mark
    // without a request.
    if (chosen.empty() || chosen == user.displayName) {
        rememberName(user.displayName, false);
        return user.displayName;
    }
    const Reply reply = send(connection, *pool_, Method::Put, "/v1/account/name",
                             nlohmann::json{{"displayName", chosen}}, token());
    const auto taken = textMember(reply.body, "displayName");
    // A failed rename does not fail the sign-in. The choice stays saved as pending, so the next
    // sign-in tries again.
    if (!reply.ok || !taken) {
        logWarning("cloud: the account keeps the name \"" + user.displayName +
                   "\" for now: " + reply.error);
        return user.displayName;
    }
    // The name in the answer is kept, not the one sent, so the device follows what the service
    // stored.
    rememberName(*taken, false);
    return *taken;
}

Task<nlohmann::json> HttpCloudClient::read(std::string path) {
    if (!isDatabasePath(path)) {
        return Task<nlohmann::json>::fromError("cloud: not a database path: " + path);
    }
    auto completion = std::make_shared<TaskCompletion<nlohmann::json>>();
    Task<nlohmann::json> task = completion->task();
    pool_->post([this, completion, path = std::move(path)](httplib::Client& connection) {
        // The token is read when the job runs, so a request queued before the session was stored
        // can still use it. `reply` is not const, so that its body can be moved out.
        Reply reply =
            send(connection, *pool_, Method::Get, "/v1/db/" + path, std::nullopt, token());
        if (!reply.ok) {
            completion->fail(reply.error);
            return;
        }
        completion->succeed(std::move(reply.body));
    });
    return task;
}

Task<> HttpCloudClient::write(std::string path, nlohmann::json value) {
    if (!isDatabasePath(path)) {
        return Task<>::fromError("cloud: not a database path: " + path);
    }
    auto completion = std::make_shared<TaskCompletion<>>();
    Task<> task = completion->task();
    pool_->post([this, completion, path = std::move(path),
                 value = std::move(value)](httplib::Client& connection) {
        // The content of the answer is not used, but it must still be JSON with status 200 for the
        // write to count as done.
        const Reply reply = send(connection, *pool_, Method::Put, "/v1/db/" + path, value, token());
        if (!reply.ok) {
            completion->fail(reply.error);
            return;
        }
        completion->succeed();
    });
    return task;
}

Task<LeaderboardPage> HttpCloudClient::leaderboard(std::string board, int limit) {
    // The board name goes into the query string unescaped, so it must pass the same character rule
    // as a database path.
    if (!isDatabasePath(board) || limit < 1 || limit > kMaxLeaderboardRows) {
        return Task<LeaderboardPage>::fromError("cloud: not a leaderboard request: " + board +
                                                " limit " + std::to_string(limit));
    }
    auto completion = std::make_shared<TaskCompletion<LeaderboardPage>>();
    Task<LeaderboardPage> task = completion->task();
    pool_->post([this, completion, board = std::move(board), limit](httplib::Client& connection) {
        const Reply reply = send(connection, *pool_, Method::Get,
                                 "/v1/leaderboard?by=" + board + "&limit=" + std::to_string(limit),
                                 std::nullopt, token());
        // The page is empty both when the request failed and when its answer has the wrong form;
        // `reply.ok` then picks the message.
        std::optional<LeaderboardPage> page = reply.ok ? leaderboardPage(reply.body) : std::nullopt;
        if (!page) {
            completion->fail(reply.ok ? "cloud: the leaderboard answer is not a list of players"
                                      : reply.error);
            return;
        }
        completion->succeed(std::move(*page));
    });
    return task;
}

Task<std::vector<CloudMessage>> HttpCloudClient::receiveMessages() {
    // The session is taken at the call and carried into the job. A caller who is not signed in
    // gets an error without a request.
    std::string session = token();
    if (session.empty()) {
        return Task<std::vector<CloudMessage>>::fromError("cloud: not signed in");
    }
    auto completion = std::make_shared<TaskCompletion<std::vector<CloudMessage>>>();
    Task<std::vector<CloudMessage>> task = completion->task();
    pool_->post([this, completion, session = std::move(session)](httplib::Client& connection) {
        const Reply reply =
            send(connection, *pool_, Method::Get, "/v1/messages", std::nullopt, session);
        // `find` is called on an object alone; in other cases the end iterator stands for "no
        // list".
        const auto list =
            reply.ok && reply.body.is_object() ? reply.body.find("messages") : reply.body.end();
        if (!reply.ok || list == reply.body.end() || !list->is_array()) {
            completion->fail(reply.ok ? "cloud: the messages answer holds no list" : reply.error);
            return;
        }
        std::vector<CloudMessage> messages;
        // Unlike leaderboard rows, an incomplete message is kept: a missing sender or text becomes
        // empty, and without a whole-number id the field keeps its default.
        for (const nlohmann::json& entry : *list) {
            CloudMessage message;
            message.from = textMember(entry, "from").value_or("");
            message.text = textMember(entry, "text").value_or("");
            if (entry.is_object() && entry.contains("id") && entry["id"].is_number_integer()) {
                message.id = entry["id"].get<std::int64_t>();
            }
            messages.push_back(std::move(message));
        }
        completion->succeed(std::move(messages));
    });
    return task;
}

// Shows the new name at once, saves it as pending, and then gives it to the account if there is a
// session. If the service refuses or cannot be reached the task fails, but the name stays shown
// and pending for the next sign-in.
Task<CloudUser> HttpCloudClient::changeDisplayName(std::string name) {
    if (!DeviceAccount::isAcceptableName(name)) {
        return Task<CloudUser>::fromError(
            "cloud: a display name is 1 to 24 characters, without blanks at either end");
    }
    auto completion = std::make_shared<TaskCompletion<CloudUser>>();
    Task<CloudUser> task = completion->task();
    {
        const std::lock_guard lock(sessionMutex_);
        shownName_ = name;
    }
    pool_->post([this, completion, name = std::move(name)](httplib::Client& connection) {
        // Saving before the request means that the choice outlasts a failed request or a closed
        // game, provided the save succeeds.
        rememberName(name, true);
        const std::string session = token();
        if (session.empty()) {
            // Without a session the change counts as done on the device. The user returned has an
            // empty id, and `settlePendingName` sends the name after a later sign-in.
            completion->succeed(CloudUser{"", name, ""});
            return;
        }
        const Reply reply = send(connection, *pool_, Method::Put, "/v1/account/name",
                                 nlohmann::json{{"displayName", name}}, session);
        const auto taken = textMember(reply.body, "displayName");
        if (!reply.ok || !taken) {
            completion->fail(reply.ok ? "cloud: the rename answer holds no name" : reply.error);
            return;
        }
        rememberName(*taken, false);
        // The lock is taken after `rememberName`, which locks the same mutex itself and has just
        // put the new name into `user_`.
        const std::lock_guard lock(sessionMutex_);
        completion->succeed(user_);
    });
    return task;
}

}  // namespace leap
