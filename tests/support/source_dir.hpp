#pragma once

#include <cstdlib>
#include <filesystem>

namespace leap::test {

/// The source tree, as CTest passes it (LEAPLING_SOURCE_DIR); the working directory when
/// a test program is run by hand without it.
inline std::filesystem::path sourceDir() {
    const char* dir = std::getenv("LEAPLING_SOURCE_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}

}  // namespace leap::test
