/*
 * Runs the service with its SQLite data on a tiny tmpfs and fills that disk in two stages. With
 * about a megabyte free, hundreds of writes must succeed and the write-ahead log must stay small.
 * With nothing free, new accounts must be refused with 503 while the process stays up. Once the
 * filler file is removed, the same process must write again without a restart.
 */
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>

#include "server/support/cloud_client.hpp"
#include "support/cloud_service_process.hpp"
#include "support/temp_dir.hpp"

namespace leap::test {
namespace {

constexpr std::uintmax_t kMegabyte = 1024 * 1024;

std::uintmax_t freeBytes(const std::filesystem::path& path) {
    struct statvfs disk {};
    // f_bavail counts blocks of f_frsize bytes, so the product is in bytes. A failed call reads as
    // a full disk.
    return statvfs(path.c_str(), &disk) == 0 ? disk.f_bavail * disk.f_frsize : 0;
}

/// Writes zeros to `file` until it holds `bytes` more or the disk is full.
void grow(const std::filesystem::path& file, std::uintmax_t bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    const std::string block(4096, '\0');
    // Works in whole blocks, so 10000 bytes become 3 blocks or 12288 bytes. The flush after each
    // block makes a full disk show in the stream's state at once, which ends the loop.
    for (std::uintmax_t written = 0; written < bytes && out; written += block.size()) {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        out.flush();
    }
}

/// A 2 MB disk of its own: a tmpfs mounted on a temporary directory, gone with the object.
class SmallDisk final {
public:
    SmallDisk() : mountPoint_(dir_.path() / "disk") {
        std::filesystem::create_directories(mountPoint_);
        mounted_ = ::mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, "size=2m,mode=0700") == 0;
        // errno is read straight after the mount, before another call can change it.
        error_ = mounted_ ? "" : std::strerror(errno);
    }
    ~SmallDisk() {
        // Runs before dir_ is destroyed, so the mount is off the directory by then. MNT_DETACH
        // takes it off even if a file on it is still open.
        if (mounted_) {
            ::umount2(mountPoint_.c_str(), MNT_DETACH);
        }
    }
    // A copy would unmount the same path a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return mountPoint_; }

private:
    // Must come before mountPoint_, whose initialiser uses it.
    TempDir dir_;
    std::filesystem::path mountPoint_;
    bool mounted_ = false;
    std::string error_;
};

TEST(SqliteFullDisk, KeepsWritingWithAMegabyteFreeAndRecoversWhenTheDiskHasRoomAgain) {
    SmallDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "cannot mount a 2 MB tmpfs here (" << disk.error()
                     << "); the test needs root or CAP_SYS_ADMIN";
    }
    // Created after the disk and so destroyed before it: the service ends before its data
    // directory is unmounted.
    auto service = std::make_unique<CloudServiceProcess>(
        std::vector<std::string>{"--data-dir", (disk.path() / "cloud").string()},
        std::vector<std::string>{"--accounts-per-address", "1000000:100000", "--rate-per-address",
                                 "100000:100000", "--rate-per-token", "100000:100000"});
    CloudClient client(service->port());
    const PlayerSession player = client.signIn(deviceKey(0), "Player");
    const std::string coins = "/v1/db/users/" + player.uid + "/coins";
    const std::filesystem::path filler = disk.path() / "filler";
    // Leaves about 1 MB free. The subtraction is unsigned, so at least that much must be free at
    // this point.
    grow(filler, freeBytes(disk.path()) - kMegabyte);
    ASSERT_LE(freeBytes(disk.path()), kMegabyte + 64 * 1024);

    // Each write replaces the same value, so the data hardly grows but the log would: at SQLite's
    // default 4 KB page, 600 commits of even one page are about 2.4 MB, more than is free.
    for (int i = 0; i < 600; ++i) {
        ASSERT_EQ(client.put(coins, i, player.token).status, 200) << "write " << i;
    }
    EXPECT_LT(std::filesystem::file_size(disk.path() / "cloud" / "cloud.sqlite3-wal"), kMegabyte)
        << "the log stays small";

    // Asks for more than the whole disk holds, so it stops only when the disk is full.
    grow(filler, 4 * kMegabyte);
    int refusedAt = -1;
    // Key 0 belongs to the player, so new accounts start at 1. Sign-ins may still fit into space
    // already in the database file, hence the loop up to the first refusal.
    for (int n = 1; n < 5000 && refusedAt < 0; ++n) {
        const Reply code = client.post("/v1/account/signin",
                                       {{"deviceKey", deviceKey(n)}, {"displayName", "Filler"}});
        if (code.status == 503) {
            refusedAt = n;
        } else {
            ASSERT_EQ(code.status, 200);
        }
    }
    ASSERT_GT(refusedAt, 0) << "a full disk refuses new accounts";
    // The failed commit cut the log back, which gave its space to the disk; the filler
    // takes it, as whatever filled the disk would.
    grow(filler, 4 * kMegabyte);
    EXPECT_EQ(client.get("/v1/ready").status, 503);
    EXPECT_EQ(client.get("/v1/health").status, 200);

    std::filesystem::remove(filler);
    int status = 0;
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         status != 200 && std::chrono::steady_clock::now() < until;) {
        status = client.put(coins, 7, player.token).status;
    }
    EXPECT_EQ(status, 200) << "the same process writes again";
    EXPECT_EQ(client.get("/v1/ready").status, 200);
    EXPECT_EQ(client.profileValue(player, "coins"), 7);
    // The last key that was accepted: if 300 was refused, 299 signs in again here.
    EXPECT_EQ(client.signIn(deviceKey(refusedAt - 1), "Filler").displayName, "Filler");
}

}  // namespace
}  // namespace leap::test
