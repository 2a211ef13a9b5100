/*
 * Exercises DeviceAccount, which keeps a device's random key and the player's display name as
 * files in a directory. Most tests use a temporary directory and build a second account over it,
 * so that what they read back must have come from disk. The rest check the static helpers for
 * default and acceptable names.
 */
#include "platform/services/device_account.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/engine/log.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

// Reads the first line without its newline; a file that cannot be opened gives an empty string.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    return text;
}

unsigned permissions(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    // st_mode also holds the file type, so the mask keeps only the permission bits for owner,
    // group and others.
    return info.st_mode & 0777u;
}

TEST(DeviceAccount, MakesAPrivateRandomKeyOnFirstUseAndKeepsIt) {
    test::TempDir dir;
    std::string error;
    const std::optional<std::string> key = DeviceAccount(dir.path()).key(error);
    ASSERT_TRUE(key) << error;
    EXPECT_TRUE(DeviceAccount::isWellFormedKey(*key));
    // At 6 bits a character, 42 characters carry only 252 bits, so 256 need 43.
    EXPECT_GE(key->size(), 43u);  // 256 random bits
    const std::filesystem::path file = dir.path() / DeviceAccount::kKeyFile;
    EXPECT_EQ(fileText(file), *key);
    EXPECT_EQ(permissions(file), 0600u);

    DeviceAccount again(dir.path());
    EXPECT_EQ(again.key(error), key);
    EXPECT_EQ(again.displayName(), DeviceAccount::defaultDisplayName(*key));

    test::TempDir other;
    // Another directory gets another key, so the key does not depend on the machine or the user.
    EXPECT_NE(DeviceAccount(other.path()).key(error), key);
}

TEST(DeviceAccount, AKeyFileWithoutAKeyIsMovedAsideAndReplaced) {
    test::TempDir dir;
    const std::filesystem::path file = dir.path() / DeviceAccount::kKeyFile;
    std::ofstream(file) << "short\n";
    const LogCapture log;
    std::string error;
    const std::optional<std::string> key = DeviceAccount(dir.path()).key(error);
    ASSERT_TRUE(key) << error;
    EXPECT_NE(*key, "short");
    EXPECT_TRUE(log.contains("holds no device key", LogLevel::Error));
    int asides = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        // The rest of the name varies, so only its start is compared. The old content must survive
        // in exactly one such file.
        if (entry.path().filename().string().starts_with("cloud-device-key.unreadable-")) {
            ++asides;
            EXPECT_EQ(fileText(entry.path()), "short");
        }
    }
    EXPECT_EQ(asides, 1);
}

TEST(DeviceAccount, KeepsTheChosenNameAndWhetherTheAccountHasTakenIt) {
    test::TempDir dir;
    {
        // This account ends with its block, so the one below can know the name and the pending
        // flag only from the file.
        DeviceAccount account(dir.path());
        ASSERT_TRUE(account.saveName("Skyhopper", true));
    }
    DeviceAccount account(dir.path());
    EXPECT_EQ(account.displayName(), "Skyhopper");
    EXPECT_TRUE(account.isNameChangePending());
    ASSERT_TRUE(account.saveName("Skyhopper", false));
    EXPECT_FALSE(DeviceAccount(dir.path()).isNameChangePending());
    EXPECT_EQ(permissions(dir.path() / DeviceAccount::kNameFile), 0600u);
}

TEST(DeviceAccount, TheDefaultNameIsFourDigitsTheSameForTheSameKey) {
    const std::string name = DeviceAccount::defaultDisplayName("k3J8aaaaaaaaaaaaaaaaaaaaaaa");
    EXPECT_EQ(name, DeviceAccount::defaultDisplayName("k3J8aaaaaaaaaaaaaaaaaaaaaaa"));
    // The prefix takes 7 characters and the digits 4, which is why the digit search below starts
    // at index 7.
    ASSERT_EQ(name.size(), 11u);
    EXPECT_TRUE(name.starts_with("Player-"));
    EXPECT_EQ(name.find_first_not_of("0123456789", 7), std::string::npos);
}

TEST(DeviceAccount, NamesTheServiceWouldRefuseAreRefused) {
    // The last name has 24 letters, the longest accepted here; the refused list has the same with
    // one more. It also has outer spaces, a control character and a byte that is never valid
    // UTF-8.
    for (const char* good : {"Ann", "Skyhopper 2", "Zoë", "abcdefghijklmnopqrstuvwx"}) {
        EXPECT_TRUE(DeviceAccount::isAcceptableName(good)) << good;
    }
    for (const char* bad : {"", " Ann", "Ann ", "a\tb", "abcdefghijklmnopqrstuvwxy", "\xff"}) {
        EXPECT_FALSE(DeviceAccount::isAcceptableName(bad)) << bad;
    }
}

}  // namespace
}  // namespace leap
