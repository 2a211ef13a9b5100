#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace leap::test {

/// Exit code of a child that could still write the path it was given, or not read it.
inline constexpr int kWriteAccessNotDropped = 77;

/// Runs `body` in a child process that can read `target` but not write it, as a game that
/// finds its data on a read-only disk. Root writes anywhere, so a child of root takes the
/// ids of "nobody" first. Answers the child's exit code: 0 when every expectation in `body`
/// held, 1 when one failed (reported in the child's output), kWriteAccessNotDropped when
/// the child could not be put in that position.
inline int runWithoutWriteAccess(const std::filesystem::path& target,
                                 const std::function<void()>& body) {
    const passwd* nobody = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    if (geteuid() == 0 && nobody == nullptr) {
        return kWriteAccessNotDropped;
    }
    const pid_t child = fork();
    if (child == -1) {
        return -1;
    }
    if (child == 0) {
        if (nobody != nullptr && (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
                                  setuid(nobody->pw_uid) != 0)) {
            _exit(kWriteAccessNotDropped);
        }
        if (access(target.c_str(), R_OK) != 0 || access(target.c_str(), W_OK) == 0) {
            _exit(kWriteAccessNotDropped);
        }
        body();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace leap::test
