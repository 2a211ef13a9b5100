/*
 * Runs the game in an SDL window: it turns SDL events into input, steps the world and shows each
 * frame. The constructor opens the window with a software renderer and starts opening the sound
 * card on another thread, and `run` then loops over events, step and present. After the first
 * frame is shown, `run` swaps the software renderer for an accelerated one and hands the sound
 * device to the world once it is ready. The software frame and the GPU target take turns as the
 * render system's target, which is cleared before either is destroyed. Resizes pass through
 * `updateScreenSize`, which keeps frame size, input size and mouse scaling in step.
 */
#include "platform/desktop/desktop_driver.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/app/application.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/sdl_audio_device.hpp"
#include "platform/engine/log.hpp"
#include "platform/input/input.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sdl_target.hpp"
#include "platform/render/software_target.hpp"
#include "platform/render/svg_file.hpp"

namespace leap {

namespace {

// Maps by key symbol, so the player's keyboard layout decides, not the physical position. The
// system back button counts as Escape. Other keys give nullopt, and `handle` drops them.
std::optional<Key> keyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Enter;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        default:
            return std::nullopt;
    }
}

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

/// SDL falls back to drivers that draw nowhere when no display answers; a window there is
/// one nobody sees, unless SDL_VIDEODRIVER asked for it.
bool drawsNowhereUnasked(const char* driver) {
    // A null name becomes empty text first, since a string_view must not be built from a null
    // pointer; it then matches neither driver.
    const std::string_view name = driver != nullptr ? driver : "";
    return (name == "offscreen" || name == "dummy") && !isSet("SDL_VIDEODRIVER");
}

}  // namespace

// Looks only at the environment and connects to nothing, so a DISPLAY that names a dead server
// passes here. The constructor catches that case when SDL falls back to a driver that draws
// nowhere.
std::string DesktopDriver::missingDisplay() {
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER")) {
        return "";
    }
    return "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
}

// Each failing step stores its reason in `failure_` and returns, leaving the later members
// untouched. The destructor therefore has to cope with a window, renderer or audio task that was
// never made.
DesktopDriver::DesktopDriver(World& world, const Options& options) : world_(world) {
    // Mouse and touch stay separate: otherwise one touch would arrive both as a finger and as a
    // made-up mouse click, pressing two pointers at once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The software renderer draws into the window's own pixels, without starting GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The game reads no typed text, so X11's table of compose keys, which Xlib parses when
    // SDL opens its input method (three quarters of SDL's video start), stays unread; a
    // player's own table is kept. Set before any other thread may read the environment.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    // The future is kept in a member because the destructor of a dropped std::async future waits
    // for its task, which would make this call block.
    textWarmUp_ = std::async(std::launch::async, warmUpSvgText);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        failure_ = std::string("cannot start the video system: ") + SDL_GetError();
        return;
    }
    if (drawsNowhereUnasked(SDL_GetCurrentVideoDriver())) {
        failure_ = "no display answered (SDL found only its " +
                   std::string(SDL_GetCurrentVideoDriver()) + " video driver)";
        return;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        failure_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    // In window units, not pixels; on a high-DPI display the frame can be larger.
    SDL_SetWindowMinimumSize(window_, 270, 480);
    // The GPU renderer's driver takes tens of milliseconds to load, so the first frame is
    // drawn by our rasterizer and shown through SDL's software renderer, which starts at
    // once; the GPU takes over once that frame is on screen.
    if (!startSoftwareFrames()) {
        failure_ = std::string("cannot draw into the window: ") + SDL_GetError();
        return;
    }
    SDL_DisplayMode mode{};
    // SDL reports a rate of 0 when it does not know it; the earlier value of `refreshRate_` then
    // stays, so `run` does not divide by zero.
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) {
        refreshRate_ = mode.refresh_rate;
    }
    world_.system<Application>().setPlatform(Application::Platform::Desktop);
    // Opening the sound card can wait on SDL's device threads for a tenth of a second.
    audio_ = std::async(std::launch::async, [] {
        // The task captures nothing and touches neither the driver nor the world. The world gets
        // the device later, from `takeSoundCardWhenOpen` on the thread that runs the frames.
        auto device = std::make_unique<SdlAudioDevice>();
        // SDL frees its per-thread data only for threads it started itself.
        SDL_TLSCleanup();
        return device;
    });
    // Needs the window and renderer made above; it gives the input system its first screen size
    // and sets the mouse scale.
    updateScreenSize();
}

DesktopDriver::~DesktopDriver() {
    // The task must be done with SDL before the video system is shut down below. The future's own
    // destructor would also wait, but only after this body has finished.
    if (audio_.valid()) {
        audio_.wait();
    }
    // This reaches into the world's render system, so the world must outlive the driver. The
    // renderer goes before the window it draws into.
    releaseRenderer();
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopDriver::startSoftwareFrames() {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        return false;
    }
    int width = 0;
    int height = 0;
    // The size is in pixels, which on a high-DPI display differs from the window's size.
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (!makeSoftwareFrame(width, height)) {
        releaseRenderer();
        return false;
    }
    return true;
}

bool DesktopDriver::makeSoftwareFrame(int width, int height) {
    // The render system holds a plain pointer to the old frame, so it lets go before that frame is
    // replaced or dropped.
    world_.system<RenderSystem>().setTarget(nullptr);
    if (frameTexture_ != nullptr) {
        SDL_DestroyTexture(frameTexture_);
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, so `showSoftwareFrame`
    // can upload the frame's pixels without converting them.
    frameTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                      SDL_TEXTUREACCESS_STREAMING, width, height);
    if (frameTexture_ == nullptr) {
        softwareFrame_.reset();
        return false;
    }
    softwareFrame_ = std::make_unique<SoftwareTarget>(width, height);
    world_.system<RenderSystem>().setTarget(softwareFrame_.get());
    return true;
}

void DesktopDriver::startGpuFrames() {
    // The software renderer must be gone first, as SDL allows a window only one renderer at a
    // time.
    releaseRenderer();
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) {
        logWarning(std::string("desktop: no accelerated renderer, drawing in software: ") +
                   SDL_GetError());
        // The software renderer was released above, so it is built anew. If that fails too,
        // nothing can draw and the driver closes.
        if (!startSoftwareFrames()) {
            logError(std::string("desktop: cannot draw into the window: ") + SDL_GetError());
            closed_ = true;
        }
        return;
    }
    // SDL re-creates the window for the GPU; its hiding and showing again are not the
    // player's doing.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    target_ = std::make_unique<SdlTarget>(renderer_);
    world_.system<RenderSystem>().setTarget(target_.get());
    // The flush may have thrown away a size change, so the sizes are read afresh instead of
    // waiting for an event.
    updateScreenSize();
}

// Order matters: the world drops its pointer, then the target and the texture go, and the renderer
// they depend on goes last. Pointers are nulled, so a second call does no harm, as when a failed
// start is followed by the destructor.
void DesktopDriver::releaseRenderer() {
    world_.system<RenderSystem>().setTarget(nullptr);
    target_.reset();
    softwareFrame_.reset();
    if (frameTexture_ != nullptr) {
        SDL_DestroyTexture(frameTexture_);
        frameTexture_ = nullptr;
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
}

void DesktopDriver::showSoftwareFrame() {
    // The pitch is the byte length of one row, as the rows lie without gaps.
    SDL_UpdateTexture(frameTexture_, nullptr, softwareFrame_->pixels().data(),
                      softwareFrame_->width() * static_cast<int>(sizeof(Rgba8)));
    // Null rectangles stretch the whole texture over the whole window. Nothing is visible until
    // `run` presents.
    SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
}

void DesktopDriver::takeSoundCardWhenOpen() {
    // A zero wait only polls, so a slow sound card never holds up a frame. `get` below leaves the
    // future invalid, which makes later calls return here at once.
    if (!audio_.valid() || audio_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    std::unique_ptr<SdlAudioDevice> audio = audio_.get();
    // A device that failed to open is dropped, and the world keeps the output it had.
    if (audio->isOpen()) {
        world_.system<AudioSystem>().setDevice(std::move(audio));
    }
}

void DesktopDriver::run(const std::function<bool()>& beforeFrame) {
    if (!ok()) {
        return;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double frameSeconds = 1.0 / refreshRate_;
    Uint64 last = SDL_GetPerformanceCounter();
    while (pumpEvents() && !world_.system<Application>().quitRequested()) {
        if (beforeFrame && !beforeFrame()) {
            break;
        }
        takeSoundCardWhenOpen();
        // Tried once, whatever the outcome: if no accelerated renderer starts, the game stays in
        // software and does not retry on each frame.
        if (framesShown_ > 0 && !gpuTried_) {
            gpuTried_ = true;
            startGpuFrames();
            if (!ok()) {
                break;
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // Measured from frame start to frame start, so presenting, sleeping and the switch to the
        // GPU all count towards the step.
        const auto elapsed = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        world_.step(elapsed);
        // Set only while drawing in software; the GPU target draws straight through the renderer
        // and needs no copy.
        if (softwareFrame_) {
            showSoftwareFrame();
        }
        // Runs between drawing and presenting because SDL does not promise that the drawn pixels
        // survive a present; a hook that reads the window has to do it here.
        if (beforePresent_) {
            beforePresent_();
        }
        SDL_RenderPresent(renderer_);
        ++framesShown_;
        // Vsync usually paces the loop; without it, sleep out the rest of the frame.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        // At 60 Hz a frame lasts 16.67 ms: with 4 ms spent, the sleep is 12 ms after cutting the
        // fraction. From 8.33 ms on, the loop goes ahead without sleeping.
        if (spent < frameSeconds * 0.5) {
            SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
        }
    }
}

std::optional<DesktopDriver::Picture> DesktopDriver::readWindow() {
    Picture picture;
    if (!ok() || SDL_GetRendererOutputSize(renderer_, &picture.width, &picture.height) != 0) {
        return std::nullopt;
    }
    picture.pixels.resize(static_cast<std::size_t>(picture.width) *
                          static_cast<std::size_t>(picture.height));
    // On little-endian machines this format puts the bytes in R, G, B, A order, four per pixel,
    // hence the row length of width times 4.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, picture.pixels.data(),
                             picture.width * 4) != 0) {
        logError(std::string("desktop: cannot read the window: ") + SDL_GetError());
        return std::nullopt;
    }
    return picture;
}

bool DesktopDriver::saveWindowPng(const std::string& path) {
    const std::optional<Picture> picture = readWindow();
    // When the window could not be read, this returns false without calling `savePng`.
    return picture && savePng(path, picture->width, picture->height, picture->pixels);
}

std::string DesktopDriver::rendererName() const {
    SDL_RendererInfo info{};
    if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) {
        return "";
    }
    return info.name;
}

bool DesktopDriver::pumpEvents() {
    // Text comes in only while a field takes it, so typing elsewhere opens no input method.
    const bool wanted = world_.system<Input>().textInputWanted();
    // Compared with SDL's own state, so starting or stopping happens only on a change and not on
    // every frame.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
    }
    return !closed_;
}

void DesktopDriver::updateScreenSize() {
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
    // A window without area, as some systems report when minimised, keeps the last good sizes,
    // which also avoids dividing by zero below.
    if (windowWidth <= 0 || windowHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) {
        return;
    }
    // The software frame has a fixed size, so a resize needs a new one; the GPU target skips this.
    if (softwareFrame_ &&
        (softwareFrame_->width() != pixelWidth || softwareFrame_->height() != pixelHeight) &&
        !makeSoftwareFrame(pixelWidth, pixelHeight)) {
        logError(std::string("desktop: cannot draw the resized window: ") + SDL_GetError());
        closed_ = true;
        return;
    }
    // A window 540 units wide with 1080 pixels gives 2, so a click at x = 100 lands on pixel 200.
    pixelsPerWindowUnitX_ = static_cast<float>(pixelWidth) / static_cast<float>(windowWidth);
    pixelsPerWindowUnitY_ = static_cast<float>(pixelHeight) / static_cast<float>(windowHeight);
    world_.system<Input>().setScreenSize(pixelWidth, pixelHeight);
}

int DesktopDriver::pointerFor(long long fingerId) {
    // SDL's finger ids can be any large number, so each new finger gets the next small pointer
    // number. The number stays the same until the finger lifts, and the counter does not go back,
    // so a later touch gets a fresh one.
    const auto [it, added] = fingerPointers_.try_emplace(fingerId, nextFingerPointer_);
    if (added) {
        ++nextFingerPointer_;
    }
    return it->second;
}

void DesktopDriver::handle(const SDL_Event& event) {
    Input& input = world_.system<Input>();
    int pixelWidth = input.screenWidth();
    int pixelHeight = input.screenHeight();
    const auto mousePoint = [this](int x, int y) {
        return Vec2{static_cast<float>(x) * pixelsPerWindowUnitX_,
                    static_cast<float>(y) * pixelsPerWindowUnitY_};
    };
    const auto fingerPoint = [&](float x, float y) {
        // SDL gives finger positions as fractions of the window: 0.5 on a screen 1080 pixels wide
        // is pixel 540.
        return Vec2{x * static_cast<float>(pixelWidth), y * static_cast<float>(pixelHeight)};
    };
    switch (event.type) {
        case SDL_QUIT:
            // Only marks the end: `pumpEvents` still handles the remaining events, then returns
            // false, which stops `run`.
            closed_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // The mouse is pointer 0; only the left button presses it.
                input.pressPointer(0, mousePoint(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.releasePointer(0, mousePoint(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            input.movePointer(0, mousePoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            input.scrollWheel(
                {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            break;
        case SDL_FINGERDOWN:
            input.pressPointer(pointerFor(event.tfinger.fingerId),
                               fingerPoint(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            input.movePointer(pointerFor(event.tfinger.fingerId),
                              fingerPoint(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            input.releasePointer(pointerFor(event.tfinger.fingerId),
                                 fingerPoint(event.tfinger.x, event.tfinger.y));
            // Forgotten only after the release has used its number, so the map holds just the
            // fingers still down.
            fingerPointers_.erase(event.tfinger.fingerId);
            break;
        case SDL_KEYDOWN:
            // SDL repeats key-down events while a key is held; only the first counts as a press.
            if (const auto key = keyFor(event.key.keysym.sym); key && event.key.repeat == 0) {
                input.pressKey(*key);
            }
            break;
        case SDL_KEYUP:
            if (const auto key = keyFor(event.key.keysym.sym)) {
                input.releaseKey(*key);
            }
            break;
        case SDL_TEXTINPUT:
            input.typeText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    world_.system<Application>().setInBackground(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    world_.system<Application>().setInBackground(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    updateScreenSize();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace leap
