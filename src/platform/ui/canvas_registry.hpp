#pragma once

#include <vector>

#include "platform/engine/world_system.hpp"

namespace leap {

class Canvas;

/// The enabled canvases of a world in draw order (ascending sorting order, then enable
/// order). Canvases add and remove themselves; renderers and the event system read it.
class CanvasRegistry final : public WorldSystem {
public:
    explicit CanvasRegistry(World& world) : WorldSystem(world) {}

    /// Back to front. Do not enable or disable canvases while walking it.
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    /// Canvas bookkeeping.
    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    void resort();

private:
    std::vector<Canvas*> canvases_;
    unsigned nextSequence_ = 0;
};

}  // namespace leap
