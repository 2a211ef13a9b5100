/*
 * Gives a test its own directory under the system's temporary one, named after the running test,
 * and deletes it when the object goes out of scope.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace leap {

/// A fresh directory per test, removed afterwards.
class TempDir final {
public:
    TempDir() {
        // This is null outside a running test, so build a TempDir only inside one. A second one in
        // the same test gets the same path and empties the first.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("leapling-render-") + info->test_suite_name() + "-" + info->name());
        // A run that stopped before its destructor may have left files here.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The overload taking an error code reports a failed removal without throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(std::string_view name) const { return (path_ / name).string(); }

    /// Writes `text` to the file `name` and returns its path.
    std::string write(std::string_view name, std::string_view text) const {
        std::string path = file(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

private:
    std::filesystem::path path_;
};

}  // namespace leap
