/*
 * Drives a headless game from a list of parsed commands. Each command goes through one dispatcher,
 * which either acts on the current session or checks it, and hands back a text that is empty on
 * success. The first text that is not empty ends the run. Input commands queue their event and
 * then step some frames themselves, so the game has reacted before the next command looks at it.
 * The session may be replaced between commands, while the options and the clock stay for the whole
 * run.
 */
#include "app/script_runner.hpp"

#include <charconv>
#include <cstdio>

#include "core/ad_switch_names.hpp"
#include "core/services.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_registry.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace leap {

namespace {

/// Frames a wait may spend with game time frozen before it is given up.
constexpr int kFrozenFramesAllowed = 600;

}  // namespace

// The clock is declared before the session, so it already exists when the session is built with
// it.
ScriptRunner::ScriptRunner(const AppOptions& options)
    : options_(options), session_(std::make_unique<GameSession>(options, nullptr, clock_)) {}

int ScriptRunner::run(const ParsedScript& script) {
    for (const ScriptCommand& command : script.commands) {
        // The problem text lives only inside this branch; an empty one lets the loop go on to the
        // next command.
        if (std::string problem = execute(command); !problem.empty()) {
            std::fprintf(stderr, "leapling: script line %d: %s\n  %s\n", command.lineNumber,
                         command.line.c_str(), problem.c_str());
            return 1;
        }
    }
    return 0;
}

// Steps the session that is current now; a count of 0 or less steps nothing.
void ScriptRunner::frames(int count) {
    for (int i = 0; i < count; ++i) {
        session_->stepHeadless();
    }
}

std::string ScriptRunner::execute(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    // Looked up anew for each command, because a restart destroys the world an earlier command
    // used.
    World& world = session_->world();
    switch (command.kind) {
        case Kind::Wait:
            return waitGameSeconds(command.number);
        case Kind::Frames:
            // The parsed number is a double; the cast drops any fraction.
            frames(static_cast<int>(command.number));
            return {};
        case Kind::Tap:
            if (!world.system<EventSystem>().tapScreen(canvasToWindow(command.from))) {
                return "the pointer is still held";
            }
            frames(3);
            return {};
        case Kind::Swipe:
            return swipe(command.from, command.to);
        case Kind::Press:
            return press(command.path);
        case Kind::Key: {
            const Key key = command.value == "enter"       ? Key::Enter
                            : command.value == "backspace" ? Key::Backspace
                                                           : Key::Escape;
            // Press and release are split by a step, so the key is down during one whole frame.
            world.system<Input>().pressKey(key);
            frames(1);
            world.system<Input>().releaseKey(key);
            frames(2);
            return {};
        }
        case Kind::Type:
            world.system<Input>().typeText(command.value);
            frames(2);
            return {};
        case Kind::Expect:
            return expectState(command.path, command.value);
        case Kind::ExpectText:
            return expectText(command.path, command.value);
        case Kind::ExpectPref:
            return expectPref(command.path, command.value);
        case Kind::SetPref:
            return setPref(command.path, command.value);
        case Kind::Switch:
            // The call binds tighter than `.*`, so the name is looked up first and the result then
            // picks the bool in the cloud manager. Any value other than "on" turns the switch off.
            world.system<Services>().cloud().*adSwitchNamed(command.path) = command.value == "on";
            return {};
        case Kind::Clock:
            // Moves the device clock only: no frame is run, and game time does not advance by
            // this.
            clock_->advanceSeconds(command.seconds);
            return {};
        case Kind::Restart: {
            // Without a seed the restarted game goes on from the last start's draws instead
            // of repeating them.
            const Random drawn = world.random();
            // The old session is destroyed before the new one is built; assigning alone would have
            // both alive at once. From here on `world` refers to a destroyed object, which is why
            // the random state was copied first.
            session_.reset();
            session_ = std::make_unique<GameSession>(options_, nullptr, clock_);
            if (!options_.seed) {
                session_->world().random() = drawn;
            }
            return {};
        }
        case Kind::Screenshot: {
            const Input& input = world.system<Input>();
            if (!world.system<RenderSystem>().screenshot(command.path, input.screenWidth(),
                                                         input.screenHeight())) {
                return "could not write " + command.path;
            }
            return {};
        }
    }
    // Reached only by a kind outside the enum, as each case above returns.
    return "unknown command";
}

std::string ScriptRunner::waitGameSeconds(double seconds) {
    World& world = session_->world();
    // The end is fixed in game time, so the number of frames depends on how fast that time runs.
    // Zero or negative seconds end without a step.
    const double until = world.timeState().time + seconds;
    int frozen = 0;
    // The small margin keeps rounding in the summed frame times from costing an extra frame: a
    // wait until 10.5 ends once the time reaches about 10.499999.
    while (world.timeState().time + 1e-6 < until) {
        const double before = world.timeState().time;
        session_->stepHeadless();
        // Counts frozen frames in a row, since any progress sets it back to 0. The wait fails on
        // the 601st.
        frozen = world.timeState().time > before ? 0 : frozen + 1;
        if (frozen > kFrozenFramesAllowed) {
            return "game time stands still (time scale 0), so the wait cannot end";
        }
    }
    return {};
}

std::string ScriptRunner::press(const std::string& path) {
    World& world = session_->world();
    GameObject* object = world.findPath(path);
    if (object == nullptr) {
        return "expected an object at " + path + ", found none";
    }
    EventSystem& events = world.system<EventSystem>();
    // Asked before the tap, so that a button that cannot be pressed fails the script with its
    // reason.
    const Clickability clickability = events.clickability(*object);
    if (clickability != Clickability::Clickable) {
        return std::string("expected a button that can be pressed, found one that is ") +
               clickabilityText(clickability);
    }
    events.tapObject(*object);
    frames(3);
    return {};
}

// A missing object fails every state, "inactive" too.
std::string ScriptRunner::expectState(const std::string& path, const std::string& state) {
    const GameObject* object = session_->world().findPath(path);
    if (object == nullptr) {
        return "expected " + path + " to be " + state + ", found no such object";
    }
    if (state == "active" || state == "inactive") {
        const bool active = object->activeInHierarchy();
        // Compares two truths: expecting "inactive" makes the right side false, so an active
        // object differs and fails.
        if (active != (state == "active")) {
            return "expected " + state + ", found " + (active ? "active" : "inactive");
        }
        return {};
    }
    const Selectable* control = object->getComponent<Selectable>();
    if (control == nullptr) {
        return "expected " + state + ", found no button, toggle or slider on " + path;
    }
    const bool interactable = control->isInteractable();
    if (interactable != (state == "interactable")) {
        return "expected " + state + ", found " +
               (interactable ? "interactable" : "not-interactable");
    }
    return {};
}

std::string ScriptRunner::expectText(const std::string& path, const std::string& text) {
    const GameObject* object = session_->world().findPath(path);
    if (object == nullptr) {
        return "expected the text \"" + text + "\", found no object at " + path;
    }
    const Text* label = object->getComponent<Text>();
    if (label == nullptr) {
        return "expected the text \"" + text + "\", found no text on " + path;
    }
    // The whole text must match exactly, including case and blanks.
    if (label->text() != text) {
        return "expected the text \"" + text + "\", found \"" + label->text() + "\"";
    }
    return {};
}

std::string ScriptRunner::expectPref(const std::string& key, const std::string& value) {
    const std::optional<StoreEntry> entry = session_->store().entry(key);
    if (!entry) {
        return "expected \"" + key + "\" to be " + value + ", found nothing saved";
    }
    // Numbers are compared as decimal text, so a saved 5 matches "5" but not "05".
    const std::string found =
        entry->type == StoreValueType::Int ? std::to_string(entry->intValue) : entry->textValue;
    if (found != value) {
        return "expected \"" + key + "\" to be " + value + ", found " + found;
    }
    return {};
}

std::string ScriptRunner::setPref(const std::string& key, const std::string& value) {
    KeyValueStore& store = session_->world().system<Services>().store();
    std::int32_t number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, problem] = std::from_chars(value.data(), end, number);
    // The number must use up the whole text and fit 32 bits: "-5" is saved as a number, while
    // "12a" (reading stops at the a), "+5" and "3000000000" are saved as text.
    const bool whole = !value.empty() && stop == end && problem == std::errc();
    if (!(whole ? store.setInt(key, number) : store.setText(key, value))) {
        return "could not save \"" + key + "\"";
    }
    return {};
}

// Spreads the drag over ten frames: one after the press, six moves and three after the release.
// From x 100 to 400 the moves land on 150, 200 and so on up to 400.
std::string ScriptRunner::swipe(Vec2 from, Vec2 to) {
    Input& input = session_->world().system<Input>();
    constexpr int kSteps = 6;
    input.pressPointer(0, canvasToWindow(from));
    frames(1);
    for (int step = 1; step <= kSteps; ++step) {
        // Without the cast the whole-number division would give 0 for every step but the last.
        const float t = static_cast<float>(step) / kSteps;
        input.movePointer(0, canvasToWindow(from + (to - from) * t));
        frames(1);
    }
    input.releasePointer(0, canvasToWindow(to));
    frames(3);
    return {};
}

Vec2 ScriptRunner::canvasToWindow(Vec2 canvasPoint) {
    World& world = session_->world();
    const auto& canvases = world.system<CanvasRegistry>().canvases();
    // The first registered canvas does the conversion; with none, the reference resolution is
    // stretched over the window.
    if (!canvases.empty()) {
        return canvases.front()->canvasToScreen(canvasPoint);
    }
    const Input& input = world.system<Input>();
    const float scaleX = static_cast<float>(input.screenWidth()) / Canvas::kReferenceResolution.x;
    const float scaleY = static_cast<float>(input.screenHeight()) / Canvas::kReferenceResolution.y;
    // Flips the y axis: canvas y 0 becomes the full window height, and the reference height
    // becomes 0.
    return {canvasPoint.x * scaleX,
            static_cast<float>(input.screenHeight()) - canvasPoint.y * scaleY};
}

}  // namespace leap
