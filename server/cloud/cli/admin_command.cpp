/*
 * Turns the words of an admin command line into one operation on the cloud store and runs it. The
 * work has two phases: a parser chosen by the first word checks all the arguments and returns a
 * closure, and the store is opened only once that has succeeded, so a mistyped command never
 * touches data. Parsers report trouble through a shared error string, which must be set whenever
 * they return an empty closure. Backup and restore leave this path early and are handed to the
 * store copy command. Results go to stdout, failures to stderr, and the closure's return value
 * becomes the exit code.
 */
#include "cloud/cli/admin_command.hpp"

#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>

#include "cloud/cli/store_copy_command.hpp"
#include "cloud/store/unix_time.hpp"
#include "cloud/tree/board.hpp"
#include "cloud/tree/closing_date.hpp"
#include "cloud/tree/display_name.hpp"
#include "cloud/tree/switch_keys.hpp"
#include "cloud/tree/value_type.hpp"

namespace leap::cloud {

namespace {

/// Longest push message text, in bytes.
constexpr std::size_t kMaxMessageBytes = 1000;
/// Most players one seeding command makes.
constexpr long long kMaxSeededPlayers = 10'000'000;

using Command = std::function<int(CloudStore&)>;

/// A whole decimal number, with an optional leading '-', that fits 32 bits.
std::optional<std::int32_t> parseInt32(const std::string& text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    // Ten digits are enough for any 32-bit value and cannot overflow the 64-bit sum below. The
    // limit counts leading zeros too, so "00000000001" is refused although its value is 1. A lone
    // "-" leaves no digits and is refused here.
    if (digits.empty() || digits.size() > 10) {
        return std::nullopt;
    }
    long long value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    // The sign is applied before the range check so that the lowest value is accepted:
    // "-2147483648" sums to 2147483648, one above the 32-bit maximum, and fits only once negated.
    value = negative ? -value : value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::string describeEvent(const EventRecord& event) {
    return "event " + std::to_string(event.id) + " closes " + event.closingDate;
}

/// Builds the command the words ask for; `error` says why there is none.
Command parseEvent(CommandArguments& arguments, std::string& error) {
    // Word 0 is the topic, so the action is word 1; a missing action becomes empty text and falls
    // through to the usage message.
    const std::string action = arguments.words.size() > 1 ? arguments.words[1] : "";
    if (action == "set") {
        const auto id = arguments.takeOption("--id");
        const auto closes = arguments.takeOption("--closes");
        const auto eventId = id ? parseEventId(*id) : std::nullopt;
        // The chain keeps just the first problem found. Getting past it with an empty error also
        // proves that both optionals hold a value, which the dereferences in the closure below
        // rely on.
        if (!eventId) {
            error = "event set: --id must be a whole number from 0 to 2147483647";
        } else if (!closes || !isClosingDate(*closes)) {
            error = "event set: --closes must be a date and time \"MM/DD/YYYY HH:MM:SS\"";
        } else if (arguments.words.size() != 2) {
            error = "event set: unexpected " + arguments.words.back();
        }
        if (!error.empty()) {
            return {};
        }
        // The record is built now and captured by value, because the closure runs after this
        // function has returned and its locals are gone.
        return [record = EventRecord{*eventId, *closes}](CloudStore& store) {
            store.setEvent(record);
            std::printf("%s\n", describeEvent(record).c_str());
            return kExitOk;
        };
    }
    if ((action == "clear" || action == "show") && arguments.words.size() == 2) {
        return [action](CloudStore& store) {
            if (action == "clear") {
                // Clearing when there is no event still counts as success, unlike banning an
                // unknown player, which exits with a failure code.
                std::printf(store.clearEvent() ? "event cleared\n" : "no event to clear\n");
                return kExitOk;
            }
            const auto event = store.event();
            std::printf("%s\n", event ? describeEvent(*event).c_str() : "no event");
            return kExitOk;
        };
    }
    error = "admin event: use set --id N --closes \"MM/DD/YYYY HH:MM:SS\", clear or show";
    return {};
}

// Handles "list" and "set". For "set", the node and key are checked first, then the flags decide
// which JSON type the value gets, and the type check has the last word before a command is built.
Command parseSwitch(CommandArguments& arguments, std::string& error) {
    const std::string action = arguments.words.size() > 1 ? arguments.words[1] : "";
    if (action == "list" && arguments.words.size() == 2) {
        return [](CloudStore& store) {
            for (const SwitchValue& stored : store.switches()) {
                // Values are printed as JSON, so a switch holding the text "1" shows its quotes
                // and can be told apart from the number 1.
                std::printf("%s/%s %s\n", stored.node.c_str(), stored.key.c_str(),
                            stored.value.is_null() ? "(missing)" : stored.value.dump().c_str());
            }
            return kExitOk;
        };
    }
    if (action != "set") {
        error = "admin switch: use set NODE/KEY VALUE [--text | --bool] or list";
        return {};
    }
    const bool asText = arguments.takeFlag("--text");
    const bool asBool = arguments.takeFlag("--bool");
    // The four words are the topic, the action, NODE/KEY and VALUE. The flags are taken beforehand
    // so that they are not counted among them.
    if (arguments.words.size() != 4 || (asText && asBool)) {
        error = "switch set: give NODE/KEY and one VALUE, with at most one of --text and --bool";
        return {};
    }
    const std::string path = arguments.words[2];
    const std::string& text = arguments.words[3];
    // The split is at the first slash, so "a/b/c" gives node "a" and key "b/c". Without a slash
    // the whole path is the node and the key stays empty.
    const std::size_t slash = path.find('/');
    const std::string node = path.substr(0, slash);
    const std::string key = slash == std::string::npos ? "" : path.substr(slash + 1);
    if (!isSwitchKey(node, key)) {
        error = "switch set: \"" + path + "\" is not one of the switches; see admin switch list";
        return {};
    }
    // The same word can give different values: 1 alone is stored as a number, with --text as the
    // string "1", and with --bool it is refused. Without a flag, "true" is refused as well, since
    // it is not a whole number.
    nlohmann::json value;
    if (asText) {
        value = text;
    } else if (asBool) {
        if (text != "true" && text != "false") {
            error = "switch set: a --bool value is true or false";
            return {};
        }
        value = text == "true";
    } else if (const auto number = parseInt32(text)) {
        value = *number;
    } else {
        error = "switch set: the value must be a whole number (0 off, 1 on), or give --text";
        return {};
    }
    if (const auto problem = typeProblem(ValueType::SWITCH, value)) {
        error = "switch set: " + *problem;
        return {};
    }
    return [node, key, value](CloudStore& store) {
        store.setSwitch(node, key, value);
        std::printf("%s/%s %s\n", node.c_str(), key.c_str(), value.dump().c_str());
        return kExitOk;
    };
}

Command parseUser(CommandArguments& arguments, std::string& error) {
    const std::string action = arguments.words.size() > 1 ? arguments.words[1] : "";
    // Both actions share one closure; the captured flag is true for "ban" and false for "unban".
    if (arguments.words.size() == 3 && (action == "ban" || action == "unban")) {
        return [uid = arguments.words[2], ban = action == "ban"](CloudStore& store) {
            if (!store.setBanned(uid, ban)) {
                std::fprintf(stderr, "leapling-cloud: no player has the user id \"%s\"\n",
                             uid.c_str());
                return kExitFailed;
            }
            std::printf("user %s %s\n", uid.c_str(), ban ? "banned" : "unbanned");
            return kExitOk;
        };
    }
    if (arguments.words.size() != 3 || action != "show") {
        error = "admin user: use show UID|NAME, ban UID or unban UID";
        return {};
    }
    return [who = arguments.words[2]](CloudStore& store) {
        const auto accounts = store.findAccounts(who, unixNow());
        if (accounts.empty()) {
            std::fprintf(stderr, "leapling-cloud: no player has the user id or name \"%s\"\n",
                         who.c_str());
            return kExitFailed;
        }
        // The word may be a user id or a name, so the lookup can return several accounts, and each
        // is printed with its profile as indented JSON.
        for (const AccountSummary& account : accounts) {
            std::printf("user %s \"%s\"\n", account.uid.c_str(), account.displayName.c_str());
            std::printf("  created %s, %lld active session%s, push token %s\n",
                        isoUtc(account.createdAt).c_str(),
                        static_cast<long long>(account.activeSessions),
                        account.activeSessions == 1 ? "" : "s", account.pushToken.c_str());
            if (account.banned) {
                std::printf("  banned: off every board, and refused any write\n");
            }
            std::printf("%s\n", account.profile.dump(2).c_str());
        }
        return kExitOk;
    };
}

Command parseScore(CommandArguments& arguments, std::string& error) {
    // Without --board the command acts on the "score" board. A wrong word count is reported before
    // a bad board name, and the board is dereferenced only after both checks.
    const std::string boardText = arguments.takeOption("--board").value_or("score");
    const auto board = Board::parse(boardText);
    if (arguments.words.size() != 3 || arguments.words[1] != "remove") {
        error = "admin score: use remove UID [--board score|EventScoreData/ID/score]";
        return {};
    }
    if (!board) {
        error = "score remove: --board must be score or EventScoreData/ID/score";
        return {};
    }
    return [uid = arguments.words[2], board = *board](CloudStore& store) {
        if (!store.removeScore(uid, board)) {
            std::fprintf(stderr, "leapling-cloud: \"%s\" has no value on %s\n", uid.c_str(),
                         board.path().c_str());
            return kExitFailed;
        }
        std::printf("removed the value of %s on %s\n", uid.c_str(), board.path().c_str());
        return kExitOk;
    };
}

Command parseMessage(CommandArguments& arguments, std::string& error) {
    const auto from = arguments.takeOption("--from");
    if (arguments.words.size() < 2 || arguments.words[1] != "send" || arguments.words.size() > 3 ||
        !from) {
        error = "admin message: use send --from NAME [TEXT]";
        return {};
    }
    // The closure sends the name that comes out of this check, not the raw --from text.
    DisplayNameCheck checked = checkDisplayName(*from);
    if (!checked.ok()) {
        error = "message send: --from: " + checked.problem;
        return {};
    }
    // The text is optional and must arrive as a single word, so a message with spaces has to be
    // quoted in the shell. Its limit is in bytes, so characters outside ASCII use up more than one
    // each.
    const std::string text = arguments.words.size() == 3 ? arguments.words[2] : "";
    if (text.size() > kMaxMessageBytes) {
        error =
            "message send: the text is longer than " + std::to_string(kMaxMessageBytes) + " bytes";
        return {};
    }
    return [sender = std::move(checked.name), text](CloudStore& store) {
        const std::int64_t id = store.sendMessage(sender, text, unixNow());
        std::printf("message %lld from \"%s\" queued for every player's next poll\n",
                    static_cast<long long>(id), sender.c_str());
        return kExitOk;
    };
}

Command parseSeed(CommandArguments& arguments, std::string& error) {
    const auto players = arguments.takeOption("--players");
    const auto event = arguments.takeOption("--event");
    const auto seed = arguments.takeOption("--seed");
    SeedPlan plan;
    // The default board is seeded in every plan; --event adds a second one for that event id.
    plan.boards.push_back(Board{});
    const auto count = players ? parseInt32(*players) : std::nullopt;
    if (!count || *count < 1 || *count > kMaxSeededPlayers) {
        error =
            "seed: --players must be a whole number from 1 to " + std::to_string(kMaxSeededPlayers);
        return {};
    }
    plan.players = *count;
    if (event) {
        const auto id = parseEventId(*event);
        if (!id) {
            error = "seed: --event must be an event id from 0 to 2147483647";
            return {};
        }
        plan.boards.push_back(Board{id});
    }
    if (seed) {
        const auto number = parseInt32(*seed);
        // Negative seeds are refused before the cast to an unsigned type, which would turn -1 into
        // 18446744073709551615.
        if (!number || *number < 0) {
            error = "seed: --seed must be a whole number of at least 0";
            return {};
        }
        plan.randomSeed = static_cast<std::uint64_t>(*number);
    }
    // All three options have been taken by now, so only the topic word may remain.
    if (arguments.words.size() != 1) {
        error = "seed: unexpected " + arguments.words.back();
        return {};
    }
    return [plan](CloudStore& store) {
        // A steady clock keeps the reported duration right even if the system time is changed
        // during a long run.
        const auto start = std::chrono::steady_clock::now();
        store.seedPlayers(plan);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("seeded %lld players in %.1f s\n", static_cast<long long>(plan.players),
                    seconds);
        return kExitOk;
    };
}

}  // namespace

// Returns the process exit code. --create is taken before the topic is read, so it applies to
// whichever command follows.
int runAdmin(CommandArguments& arguments) {
    const bool create = arguments.takeFlag("--create");
    if (!arguments.error.empty()) {
        return usageError(arguments.error);
    }
    const std::string topic = arguments.words.empty() ? "" : arguments.words[0];
    if (topic == "backup" || topic == "restore") {
        return runStoreCopy(arguments);
    }
    std::string error;
    Command command;
    if (topic == "event") {
        command = parseEvent(arguments, error);
    } else if (topic == "switch") {
        command = parseSwitch(arguments, error);
    } else if (topic == "user") {
        command = parseUser(arguments, error);
    } else if (topic == "message") {
        command = parseMessage(arguments, error);
    } else if (topic == "seed") {
        command = parseSeed(arguments, error);
    } else if (topic == "score") {
        command = parseScore(arguments, error);
    } else {
        error = "admin: use event, switch, user, score, message, seed, backup or restore";
    }
    // Nothing below may run with an error set, because the command is then empty and calling it
    // would throw. A parser's own message wins over one recorded in the arguments.
    if (!error.empty() || !arguments.error.empty()) {
        return usageError(error.empty() ? arguments.error : error);
    }
    // A wrong path ends here instead of quietly starting a new store; with --create the check is
    // skipped, whether or not the store exists.
    if (!create && !storeExists(arguments.store)) {
        std::fprintf(stderr,
                     "leapling-cloud: no store at %s; check --data-dir and --db, or give --create "
                     "to make a new one\n",
                     arguments.store.describe().c_str());
        return kExitFailed;
    }
    // The try block covers both opening the store and running the command, so a store error from
    // either becomes a message and a failure code. Other exceptions pass through to the caller.
    try {
        const std::unique_ptr<CloudStore> store = openStore(arguments.store);
        return command(*store);
    } catch (const StoreError& failure) {
        std::fprintf(stderr, "leapling-cloud: %s\n", failure.what());
        return kExitFailed;
    }
}

}  // namespace leap::cloud
