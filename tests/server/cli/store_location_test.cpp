#include <gtest/gtest.h>

#include <sys/stat.h>

#include "cloud/cli/store_location.hpp"
#include "support/temp_dir.hpp"

namespace leap::cloud {
namespace {

TEST(StoreLocation, NamesTheDatabaseWithoutItsPassword) {
    const auto location =
        parseStoreLocation("postgresql://cloud:s3cret@db.internal:5432/leapling", "/data");
    ASSERT_TRUE(location);
    EXPECT_EQ(location->kind, StoreLocation::Kind::POSTGRESQL);
    EXPECT_EQ(location->describe(), "postgresql postgresql://cloud:***@db.internal:5432/leapling");
    EXPECT_EQ(parseStoreLocation("postgres://cloud@db/leapling", "/data")->describe(),
              "postgresql postgres://cloud@db/leapling");
    EXPECT_EQ(parseStoreLocation("", "/data")->describe(), "sqlite /data/cloud.sqlite3");
    EXPECT_EQ(parseStoreLocation("sqlite:/tmp/x.db", "/data")->describe(), "sqlite /tmp/x.db");
    EXPECT_FALSE(parseStoreLocation("sqlite:", "/data"));
    EXPECT_FALSE(parseStoreLocation("/tmp/x.db", "/data"));
}

TEST(StoreLocation, MasksEveryFormOfAPassword) {
    const std::pair<std::string, std::string> kUrls[] = {
        {"postgresql://cloud:s3cret@db/leapling", "postgresql://cloud:***@db/leapling"},
        {"postgresql://cloud:s3@cret@db/leapling", "postgresql://cloud:***@db/leapling"},
        {"postgresql://cloud:s3cret@db1:5432,db2:5433/leapling",
         "postgresql://cloud:***@db1:5432,db2:5433/leapling"},
        {"postgresql://cloud@db/leapling?password=s3cret",
         "postgresql://cloud@db/leapling?password=***"},
        {"postgresql://db/leapling?sslmode=require&password=s3cret&connect_timeout=3",
         "postgresql://db/leapling?sslmode=require&password=***&connect_timeout=3"},
        {"postgresql://db/leapling?pass%77ord=s3cret", "postgresql://db/leapling?pass%77ord=***"},
        {"postgresql://db/leapling?%70%61ssword=s3cret",
         "postgresql://db/leapling?%70%61ssword=***"},
        {"postgresql://db/leapling?sslpassword=s3cret", "postgresql://db/leapling?sslpassword=***"},
        {"postgresql://u:a@db/x?password=b&password=c",
         "postgresql://u:***@db/x?password=***&password=***"},
        {"postgresql://db/leapling?passwords=kept", "postgresql://db/leapling?passwords=kept"},
    };
    for (const auto& [url, shown] : kUrls) {
        const auto location = parseStoreLocation(url, "/data");
        ASSERT_TRUE(location) << url;
        EXPECT_EQ(location->describe(), "postgresql " + shown) << url;
        EXPECT_EQ(location->describe().find("s3"), std::string::npos) << url;
    }
}

TEST(StoreLocation, MakesAPrivateDataDirectoryAndFile) {
    const test::TempDir dir;
    const auto location = parseStoreLocation("", dir.path() / "cloud");
    ASSERT_TRUE(location);
    const auto store = openStore(*location);
    struct stat directory {};
    struct stat file {};
    ASSERT_EQ(stat((dir.path() / "cloud").c_str(), &directory), 0);
    ASSERT_EQ(stat(location->sqliteFile.c_str(), &file), 0);
    EXPECT_EQ(directory.st_mode & 0777, 0700u);
    EXPECT_EQ(file.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace leap::cloud
