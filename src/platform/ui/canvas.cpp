#include "platform/ui/canvas.hpp"

#include <cmath>
#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/canvas_registry.hpp"
#include "platform/ui/canvas_visitor.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_mask_2d.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/vertical_layout_group.hpp"

namespace leap {

namespace {

// Lays out the marked parts of an element's subtree, parents first: a marked element is
// laid out with everything below it, an unmarked one only leads the pass to marked ones.
// Inactive elements are left, marks and all; activating one marks it again.
void layoutNode(Transform& node, bool wholeSubtree) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) {
        return;
    }
    wholeSubtree = wholeSubtree || node.layoutDirty();
    if (!wholeSubtree && !node.leadsToLayoutDirty()) {
        return;
    }
    // Cleared first, so what this layout changes below marks the way again for next time.
    node.clearLayoutMarks();
    if (wholeSubtree) {
        if (RectTransform* rect = object.getComponent<RectTransform>()) {
            rect->syncToParent();
        }
        if (auto* fitter = object.getComponent<ContentSizeFitter>(); fitter && fitter->enabled()) {
            fitter->fit();
        }
        if (auto* group = object.getComponent<VerticalLayoutGroup>(); group && group->enabled()) {
            group->layoutChildren();
        }
    }
    for (Transform* child : node.children()) {
        layoutNode(*child, wholeSubtree);
    }
}

// Shows the visitor every active graphic and mask of the subtree in draw order.
void visitNode(Transform& node, CanvasVisitor& visitor) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) {
        return;
    }
    RectMask2D* mask = object.getComponent<RectMask2D>();
    if (mask != nullptr && (!mask->enabled() || mask->rectTransform() == nullptr)) {
        mask = nullptr;
    }
    if (mask != nullptr) {
        visitor.beginClip(*mask);
    }
    if (Graphic* graphic = object.getComponent<Graphic>();
        graphic != nullptr && graphic->enabled() && graphic->rectTransform() != nullptr) {
        graphic->accept(visitor);
    }
    for (Transform* child : node.children()) {
        visitNode(*child, visitor);
    }
    if (mask != nullptr) {
        visitor.endClip(*mask);
    }
}

}  // namespace

void Canvas::awake() {
    if (transform().parent() != nullptr) {
        logWarning("ui: the canvas on '" + gameObject().path() +
                   "' is not on a root object; its elements belong to the root's canvas");
    }
    if (getComponent<RectTransform>() == nullptr) {
        gameObject().addComponent<RectTransform>();
    }
    // Pointers reach the canvas's controls only through the event system: a world with
    // canvases must have one.
    world().system<EventSystem>();
    fitRoot();
}

void Canvas::onEnable() {
    // A nested canvas is drawn as part of its root's; listing it too would draw it twice.
    if (!registered_ && transform().parent() == nullptr) {
        world().system<CanvasRegistry>().add(*this);
        registered_ = true;
    }
}

void Canvas::onDisable() {
    if (registered_) {
        world().system<CanvasRegistry>().remove(*this);
        registered_ = false;
    }
}

void Canvas::setReferenceResolution(Vec2 resolution) {
    if (!(resolution.x > 0.0f && resolution.y > 0.0f)) {
        logWarning("ui: canvas reference resolution " + std::to_string(resolution.x) + "x" +
                   std::to_string(resolution.y) + " is not positive; ignored");
        return;
    }
    referenceResolution_ = resolution;
}

void Canvas::setMatchWidthOrHeight(float match) {
    match_ = clamp01(match);
}

void Canvas::setSortingOrder(int order) {
    sortingOrder_ = order;
    if (registered_) {
        world().system<CanvasRegistry>().resort();
    }
}

Vec2 Canvas::screenSize() const {
    const Input& input = world().system<Input>();
    return {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
}

float Canvas::scaleFactor() const {
    const Vec2 screen = screenSize();
    const float logWidth = std::log2(screen.x / referenceResolution_.x);
    const float logHeight = std::log2(screen.y / referenceResolution_.y);
    return std::exp2(lerp(logWidth, logHeight, match_));
}

Vec2 Canvas::size() const {
    return screenSize() / scaleFactor();
}

Vec2 Canvas::screenToCanvas(Vec2 windowPosition) const {
    const float scale = scaleFactor();
    return {windowPosition.x / scale, (screenSize().y - windowPosition.y) / scale};
}

Vec2 Canvas::canvasToScreen(Vec2 canvasPoint) const {
    const float scale = scaleFactor();
    return {canvasPoint.x * scale, screenSize().y - canvasPoint.y * scale};
}

void Canvas::fitRoot() {
    RectTransform* rect = getComponent<RectTransform>();
    if (rect == nullptr || transform().parent() != nullptr) {
        return;
    }
    const Vec2 canvasSize = size();
    rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->setPivot({0.5f, 0.5f});
    rect->setSizeDelta(canvasSize);
    rect->setAnchoredPosition(canvasSize * 0.5f);
    if (transform().localRotation() != 0.0f) {
        transform().setLocalRotation(0.0f);
    }
    if (transform().localScale() != Vec3{1.0f, 1.0f, 1.0f}) {
        transform().setLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void Canvas::walk(CanvasVisitor& visitor) {
    updateLayout();
    visitNode(transform(), visitor);
}

void Canvas::updateLayout() {
    fitRoot();
    layoutNode(transform(), false);
}

}  // namespace leap
