#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/game_session.hpp"

namespace leap::bench {

/// A headless game session on a throwaway data folder, which goes with it.
class BenchSession final {
public:
    /// Starts the session of `options` (headless, data folder filled in here).
    explicit BenchSession(AppOptions options) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "leapling-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) != nullptr ? pattern : "/tmp/leapling-bench";
        options.headless = true;
        options.dataDir = dir_;
        session_ = std::make_unique<GameSession>(options);
    }
    ~BenchSession() {
        session_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

    /// One headless frame.
    void step() { session_->step(GameSession::kHeadlessFrameSeconds); }
    void steps(int count) {
        for (int i = 0; i < count; ++i) {
            step();
        }
    }
    GameSession& session() { return *session_; }
    World& world() { return session_->world(); }

private:
    std::filesystem::path dir_;
    std::unique_ptr<GameSession> session_;
};

}  // namespace leap::bench
