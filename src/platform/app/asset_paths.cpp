/*
 * Looks for the assets folder in an environment variable, then beside or above the running
 * program, and falls back to a fixed path.
 */
#include "platform/app/asset_paths.hpp"

#include <cstdlib>
#include <system_error>

namespace leap {

std::filesystem::path assetsDirectory() {
    if (const char* configured = std::getenv("LEAPLING_ASSETS");
        configured != nullptr && *configured != '\0') {
        return configured;
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Stops before the root folder; requiring the manifest keeps an unrelated folder named
        // assets from matching.
        for (std::filesystem::path dir = program.parent_path();
             !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            if (std::filesystem::exists(dir / "assets" / "art" / "manifest.json", error)) {
                return dir / "assets";
            }
        }
    }
    return LEAPLING_SOURCE_ASSETS;
}

}  // namespace leap
