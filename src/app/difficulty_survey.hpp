#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace leap {

/// One jump of a bot's run, measured with the bot's flight model as a player meets it: what
/// the power bar asks from where the character came down, and how long the bar stays on
/// powers that land.
struct SurveyedJump {
    int level = 0;
    /// A tap of the jump lesson (levels 1 and 2), whose bar holds at full power.
    bool lesson = false;
    /// The least power (0–100) that brings the body's middle down on the next platform from
    /// where the feet came down, and the power that lands nearest the platform's middle;
    /// none when no power lands.
    std::optional<float> leastPower;
    std::optional<float> centrePower;
    /// Frames at 60 Hz the swinging bar spends on the landing powers around the centre
    /// power: from where the feet came down, and from where the jump was taken (after any
    /// walk).
    float framesWhereLanded = 0.0f;
    float framesAtTakeoff = 0.0f;
    /// The next platform's top lies wholly inside the view the camera settles on while the
    /// character stands where it came down.
    bool nextInView = false;
};

/// What a bot's run of Classic levels met.
struct SurveyedRun {
    std::vector<SurveyedJump> jumps;
    int completed = 0;
    int failed = 0;
    /// Lives the bot lost, and how many of them to airborne hazards.
    int livesLost = 0;
    int hazardHits = 0;
};

/// Lets the bot play Classic levels 1 to `levels` in `environment` with layout seed
/// `seed` in a throwaway data folder, and surveys each jump it takes.
SurveyedRun surveyBotRun(int environment, std::uint32_t seed, int levels);

/// An idle player on a hazard level: the lives lost while standing still on the initial
/// platform, and for each hazard hit the real seconds between the hazard coming into view
/// and the hit.
struct IdleRun {
    int livesLost = 0;
    std::vector<float> warningSeconds;
};

/// Starts Classic `level` in `environment` with seed `seed` and leaves the character
/// standing, without a tap, for `gameSeconds` (or until the last life is lost).
IdleRun idleOnLevel(int level, int environment, std::uint32_t seed, double gameSeconds);

}  // namespace leap
