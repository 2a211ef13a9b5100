#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/cloud_manager.hpp"

namespace leap::test {

/// The cloud manager as a test drives it: signed in when the test says so, with the remote
/// switches and cloud copies the test sets; records the powerup, character, score and
/// special-offer pushes ("shield=5", "shield level=3", "character 4=true", "score=120",
/// "type=Weekly", "start=…") and the switch refreshes.
class ScriptedCloud final : public CloudManager {
public:
    bool isSignedIn() const override { return signedIn; }
    void UpdatePowerupCount(std::string_view name, std::int32_t count) override {
        pushes.push_back(std::string(name) + "=" + std::to_string(count));
    }
    void UpdatePowerupUpgradeLevel(std::string_view name, std::int32_t level) override {
        pushes.push_back(std::string(name) + " level=" + std::to_string(level));
    }
    void UpdateCharacters(std::int32_t number, bool isUnlock) override {
        pushes.push_back("character " + std::to_string(number) + "=" +
                         (isUnlock ? "true" : "false"));
    }
    void UpdateScore(std::int32_t best) override {
        pushes.push_back("score=" + std::to_string(best));
    }
    void UpdateSpecialOfferType(std::string_view type) override {
        pushes.push_back("type=" + std::string(type));
    }
    void UpdateSpecialOfferStartTime(std::string_view start) override {
        pushes.push_back("start=" + std::string(start));
    }
    void updateAdBooleans() override { ++refreshes; }

    bool signedIn = false;
    int refreshes = 0;
    std::vector<std::string> pushes;
};

}  // namespace leap::test
