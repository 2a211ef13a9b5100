/*
 * Picks the visitor's raw-image function by double dispatch, so callers need no cast.
 */
#include "platform/ui/raw_image.hpp"

#include "platform/ui/canvas_visitor.hpp"

namespace leap {

void RawImage::accept(CanvasVisitor& visitor) {
    visitor.visitRawImage(*this);
}

}  // namespace leap
