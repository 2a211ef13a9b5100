/*
 * Keeps the canvas pointers sorted on every add, so readers can walk the list from back to front
 * without sorting.
 */
#include "platform/ui/canvas_registry.hpp"

#include <algorithm>

#include "platform/ui/canvas.hpp"

namespace leap {

void CanvasRegistry::add(Canvas& canvas) {
    canvas.setEnableSequence(nextSequence_++);
    canvases_.push_back(&canvas);
    resort();
}

void CanvasRegistry::remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void CanvasRegistry::resort() {
    std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) {
            return a->sortingOrder() < b->sortingOrder();
        }
        // std::sort is not stable, so the sequence number has to settle ties.
        return a->enableSequence() < b->enableSequence();
    });
}

}  // namespace leap
