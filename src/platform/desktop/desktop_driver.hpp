#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/world.hpp"
#include "platform/render/rgba8.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace leap {

class SdlAudioDevice;
class SdlTarget;
class SoftwareTarget;

/// Runs a world in a real desktop window: portrait and resizable, drawn at the display's
/// refresh rate with the mouse as touch 0, real touches as further pointers, Escape as the
/// back key and window focus as going to the background and back. The first frame is drawn
/// in software and shown at once; the GPU renderer takes over from the second (software
/// stays when there is none). The sound card is opened beside the first frames.
class DesktopDriver final {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Leapling";
    };

    /// Why no window can open here, before trying: no display is named (neither DISPLAY nor
    /// WAYLAND_DISPLAY, nor a video driver asked for by SDL_VIDEODRIVER). Empty otherwise.
    static std::string missingDisplay();

    /// Opens the window and starts opening the sound card; check `ok()`, and `failure()`
    /// for the reason when it is false.
    explicit DesktopDriver(World& world, const Options& options);
    ~DesktopDriver();
    DesktopDriver(const DesktopDriver&) = delete;
    DesktopDriver& operator=(const DesktopDriver&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    /// Why the window could not be opened, in one line; empty while `ok()`.
    const std::string& failure() const { return failure_; }

    /// Runs frames until the window is closed or the game quits. `beforeFrame`, when given,
    /// runs before each frame and ends the loop by returning false.
    void run(const std::function<bool()>& beforeFrame = {});
    /// Runs `hook` after each frame is drawn and before it is shown (to read the window).
    void setBeforePresent(std::function<void()> hook) { beforePresent_ = std::move(hook); }
    /// What the window holds now, row by row from the top; call it from the before-present
    /// hook. Logs "desktop: ..." and gives nothing when the window cannot be read.
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<Rgba8> pixels;
    };
    std::optional<Picture> readWindow();
    /// Writes what the window holds now to a PNG file; call it from the before-present hook.
    bool saveWindowPng(const std::string& path);
    /// The name of the SDL renderer drawing the window ("opengl", "software", ...).
    std::string rendererName() const;

private:
    /// Hands pending window events to the world; false once the window was closed.
    bool pumpEvents();
    /// Draws frames with our rasterizer, shown through SDL's software renderer.
    bool startSoftwareFrames();
    /// A software frame of the window's size in pixels, and the texture that shows it.
    bool makeSoftwareFrame(int width, int height);
    /// Replaces the software frames by the GPU renderer, or goes back to them without one.
    void startGpuFrames();
    void releaseRenderer();
    void showSoftwareFrame();
    /// Hands the sound card to the world once it is open.
    void takeSoundCardWhenOpen();
    void handle(const SDL_Event& event);
    void updateScreenSize();
    int pointerFor(long long fingerId);

    World& world_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlTarget> target_;
    std::unique_ptr<SoftwareTarget> softwareFrame_;
    SDL_Texture* frameTexture_ = nullptr;
    std::future<std::unique_ptr<SdlAudioDevice>> audio_;
    std::future<void> textWarmUp_;
    long framesShown_ = 0;
    bool gpuTried_ = false;
    float pixelsPerWindowUnitX_ = 1.0f;
    float pixelsPerWindowUnitY_ = 1.0f;
    int refreshRate_ = 60;
    bool closed_ = false;
    std::string failure_;
    std::function<void()> beforePresent_;
    std::unordered_map<long long, int> fingerPointers_;
    int nextFingerPointer_ = 1;
};

}  // namespace leap
