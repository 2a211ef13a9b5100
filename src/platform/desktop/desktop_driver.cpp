#include "platform/desktop/desktop_driver.hpp"

#include <SDL.h>

#include <string>

#include "platform/app/application.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/sdl_audio_device.hpp"
#include "platform/engine/log.hpp"
#include "platform/input/input.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sdl_target.hpp"

namespace leap {

namespace {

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
        default:
            return std::nullopt;
    }
}

}  // namespace

DesktopDriver::DesktopDriver(World& world, Options options) : world_(world) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logError(std::string("desktop: cannot start the video system: ") + SDL_GetError());
        return;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        logError(std::string("desktop: cannot open a window: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 270, 480);
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) {
        logWarning(std::string("desktop: no accelerated renderer, drawing in software: ") +
                   SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        logError(std::string("desktop: cannot draw into the window: ") + SDL_GetError());
        return;
    }
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) {
        refreshRate_ = mode.refresh_rate;
    }
    target_ = std::make_unique<SdlTarget>(renderer_);
    world_.system<RenderSystem>().setTarget(target_.get());
    world_.system<Application>().setPlatform(Application::Platform::Desktop);
    auto audio = std::make_unique<SdlAudioDevice>();
    if (audio->isOpen()) {
        world_.system<AudioSystem>().setDevice(std::move(audio));
    }
    updateScreenSize();
}

DesktopDriver::~DesktopDriver() {
    world_.system<RenderSystem>().setTarget(nullptr);
    target_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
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
        const Uint64 now = SDL_GetPerformanceCounter();
        const auto elapsed = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        world_.step(elapsed);
        if (beforePresent_) {
            beforePresent_();
        }
        SDL_RenderPresent(renderer_);
        // Vsync usually paces the loop; without it, sleep out the rest of the frame.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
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
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, picture.pixels.data(),
                             picture.width * 4) != 0) {
        logError(std::string("desktop: cannot read the window: ") + SDL_GetError());
        return std::nullopt;
    }
    return picture;
}

bool DesktopDriver::saveWindowPng(const std::string& path) {
    const std::optional<Picture> picture = readWindow();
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
    if (windowWidth <= 0 || windowHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) {
        return;
    }
    pixelsPerWindowUnitX_ = static_cast<float>(pixelWidth) / static_cast<float>(windowWidth);
    pixelsPerWindowUnitY_ = static_cast<float>(pixelHeight) / static_cast<float>(windowHeight);
    world_.system<Input>().setScreenSize(pixelWidth, pixelHeight);
}

int DesktopDriver::pointerFor(long long fingerId) {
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
        return Vec2{x * static_cast<float>(pixelWidth), y * static_cast<float>(pixelHeight)};
    };
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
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
            fingerPointers_.erase(event.tfinger.fingerId);
            break;
        case SDL_KEYDOWN:
            if (const auto key = keyFor(event.key.keysym.sym); key && event.key.repeat == 0) {
                input.pressKey(*key);
            }
            break;
        case SDL_KEYUP:
            if (const auto key = keyFor(event.key.keysym.sym)) {
                input.releaseKey(*key);
            }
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
