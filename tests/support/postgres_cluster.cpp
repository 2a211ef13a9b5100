/*
 * Sets up a private PostgreSQL server by running initdb and pg_ctl as child processes, and steers
 * it from the outside until the object goes. The constructor fixes the program directory, data
 * directory and port that the later calls build on, and `running_` and `stalled_` tell the
 * destructor what it has to undo. Databases are made over an ordinary client connection, while
 * stalling and resuming work on the server's processes directly, found through its pid file and
 * /proc.
 */
#include "support/postgres_cluster.hpp"

#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <pqxx/pqxx>
#include <sstream>
#include <stdexcept>

#include "support/free_port.hpp"

namespace leap::test {

namespace {

constexpr const char* kServerUser = "nobody";
constexpr const char* kDatabaseUser = "leapling";

/// The newest installed PostgreSQL's programs (Debian keeps them out of PATH).
std::filesystem::path findPostgresBin() {
    std::filesystem::path best;
    int bestVersion = -1;
    // With an error code, a missing directory gives an empty loop instead of an exception, so the
    // message below is the one reported.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
        const std::string name = entry.path().filename().string();
        // Compared as numbers because the listing has no set order and text would put "9" above
        // "16".
        const int version = std::atoi(name.c_str());
        if (version > bestVersion && std::filesystem::exists(entry.path() / "bin" / "initdb")) {
            best = entry.path() / "bin";
            bestVersion = version;
        }
    }
    if (best.empty()) {
        throw std::runtime_error(
            "PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/initdb); run "
            "scripts/install-deps");
    }
    return best;
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Does nothing unless run as root. The temporary directory is mkdtemp's, open to its owner alone,
// so it must change hands before initdb runs as the other user.
void giveToServerUser(const std::filesystem::path& path) {
    if (!runningAsRoot()) {
        return;
    }
    const passwd* user = getpwnam(kServerUser);
    if (user == nullptr || chown(path.c_str(), user->pw_uid, user->pw_gid) != 0) {
        throw std::runtime_error("cannot hand " + path.string() + " to " + kServerUser);
    }
}

}  // namespace

PostgresCluster::PostgresCluster() : bin_(findPostgresBin()), data_(dir_.path() / "data") {
    giveToServerUser(dir_.path());
    const std::optional<std::string> user =
        runningAsRoot() ? std::optional<std::string>(kServerUser) : std::nullopt;
    const CommandResult init =
        ChildProcess::run({(bin_ / "initdb").string(), "-D", data_.string(), "-U", kDatabaseUser,
                           "--auth=trust", "--encoding=UTF8", "--locale=C", "--no-sync"},
                          user);
    if (init.exitCode != 0) {
        throw std::runtime_error("initdb failed: " + init.err);
    }
    const std::filesystem::path log = dir_.path() / "server.log";
    // Another program can take the port before the server binds it, so each try picks a new one;
    // `port_` must be set before `serverOptions()` reads it.
    for (int attempt = 0; attempt < 3 && !running_; ++attempt) {
        port_ = freeLoopbackPort();
        const CommandResult start =
            ChildProcess::run({(bin_ / "pg_ctl").string(), "start", "-w", "-t", "30", "-D",
                               data_.string(), "-l", log.string(), "-o", serverOptions()},
                              user);
        running_ = start.exitCode == 0;
    }
    if (!running_) {
        throw std::runtime_error("PostgreSQL did not start: " + fileText(log));
    }
}

std::string PostgresCluster::serverOptions() const {
    return "-p " + std::to_string(port_) + " -c listen_addresses=127.0.0.1 -k " +
           dir_.path().string() + " -c max_connections=200";
}

// Passes the same options again with `port_` unchanged, so addresses handed out earlier stay
// valid.
void PostgresCluster::restart() {
    const CommandResult restarted = ChildProcess::run(
        {(bin_ / "pg_ctl").string(), "restart", "-w", "-t", "30", "-m", "fast", "-D",
         data_.string(), "-l", (dir_.path() / "server.log").string(), "-o", serverOptions()},
        runningAsRoot() ? std::optional<std::string>(kServerUser) : std::nullopt);
    if (restarted.exitCode != 0) {
        throw std::runtime_error("PostgreSQL did not restart: " + restarted.err);
    }
}

std::vector<pid_t> PostgresCluster::processes() const {
    std::ifstream pidFile(data_ / "postmaster.pid");
    pid_t postmaster = 0;
    pidFile >> postmaster;
    std::vector<pid_t> found;
    // Without a readable pid file the list stays empty; passing 0 on to kill would signal the
    // test's own process group.
    if (postmaster <= 0) {
        return found;
    }
    found.push_back(postmaster);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const pid_t pid = std::atoi(entry.path().filename().c_str());
        if (pid <= 0) {
            continue;
        }
        // /proc/PID/stat: "pid (name) state ppid ..."; the name may hold spaces.
        const std::string stat = fileText(entry.path() / "stat");
        // The last parenthesis ends the name even if the name holds one: "812 (a) b) S 800" leaves
        // " S 800", so the parent is 800. A process that has gone by now reads as empty text and
        // is skipped.
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos) {
            continue;
        }
        std::istringstream rest(stat.substr(close + 1));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        if (parent == postmaster) {
            found.push_back(pid);
        }
    }
    return found;
}

void PostgresCluster::signalAll(int signal) const {
    for (const pid_t pid : processes()) {
        ::kill(pid, signal);
    }
}

void PostgresCluster::stall() {
    signalAll(SIGSTOP);
    stalled_ = true;
}

void PostgresCluster::resume() {
    signalAll(SIGCONT);
    stalled_ = false;
}

PostgresCluster::~PostgresCluster() {
    // Stopped processes cannot act on a shutdown request, so they must run again before pg_ctl
    // waits for them. `dir_` is removed after this body, once the stop has been tried.
    if (stalled_) {
        resume();
    }
    if (running_) {
        ChildProcess::run(
            {(bin_ / "pg_ctl").string(), "stop", "-w", "-m", "immediate", "-D", data_.string()},
            runningAsRoot() ? std::optional<std::string>(kServerUser) : std::nullopt);
    }
}

std::string PostgresCluster::adminUrl() const {
    return "postgresql://" + std::string(kDatabaseUser) + "@127.0.0.1:" + std::to_string(port_) +
           "/postgres";
}

std::string PostgresCluster::createDatabase() {
    const std::string name = "cloud_" + std::to_string(++databases_);
    pqxx::connection connection(adminUrl());
    // PostgreSQL refuses CREATE DATABASE inside a transaction block, hence the nontransaction.
    pqxx::nontransaction(connection).exec("CREATE DATABASE " + name);
    return "postgresql://" + std::string(kDatabaseUser) + "@127.0.0.1:" + std::to_string(port_) +
           "/" + name;
}

PostgresCluster& PostgresCluster::shared() {
    // If the constructor throws, the next call tries again; otherwise the cluster lasts until the
    // program exits.
    static PostgresCluster cluster;
    return cluster;
}

}  // namespace leap::test
