#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_registry.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace leap {

/// A world with a 540x960 window (scale 0.5) and one canvas, 1080x1920 canvas units, whose
/// centre is at canvas point (540, 960).
class UiFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr Vec2 kCentre{540.0f, 960.0f};

    UiFixture() {
        world.addSystem<Input>();
        world.addSystem<EventSystem>();
        world.addSystem<CanvasRegistry>();
        input().setScreenSize(540, 960);
        canvasObject = &world.createObject("Canvas");
        canvas = &canvasObject->addComponent<Canvas>();
    }

    Input& input() { return world.system<Input>(); }
    EventSystem& events() { return world.system<EventSystem>(); }
    void frame() { world.step(kFrame); }

    /// An element with a rect, centred `offset` from its parent's centre.
    GameObject& element(const std::string& name, Vec2 offset, Vec2 size,
                        GameObject* parent = nullptr) {
        GameObject& object =
            world.createObject(name, &(parent != nullptr ? parent : canvasObject)->transform());
        auto& rect = object.addComponent<RectTransform>();
        rect.setSizeDelta(size);
        rect.setAnchoredPosition(offset);
        return object;
    }
    /// The same with an image that catches pointers; returns the image.
    Image& imageElement(const std::string& name, Vec2 offset, Vec2 size,
                        GameObject* parent = nullptr) {
        return element(name, offset, size, parent).addComponent<Image>();
    }

    /// Window position of a canvas point.
    Vec2 screen(Vec2 canvasPoint) const { return canvas->canvasToScreen(canvasPoint); }
    void press(Vec2 canvasPoint, int pointer = 0) {
        input().pressPointer(pointer, screen(canvasPoint));
        frame();
    }
    void move(Vec2 canvasPoint, int pointer = 0) {
        input().movePointer(pointer, screen(canvasPoint));
        frame();
    }
    void release(Vec2 canvasPoint, int pointer = 0) {
        input().releasePointer(pointer, screen(canvasPoint));
        frame();
    }
    void tap(Vec2 canvasPoint) {
        press(canvasPoint);
        release(canvasPoint);
    }

    World world;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace leap
