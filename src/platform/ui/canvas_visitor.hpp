#pragma once

namespace leap {

class Image;
class RawImage;
class Text;
class RectMask2D;

/// Receives the visible parts of a canvas in draw order from `Canvas::walk`: an element
/// before its children, children in order, so later calls draw on top. Only active
/// objects and enabled components are visited. A visitor must not create, destroy or
/// move objects in the hierarchy it walks.
class CanvasVisitor {
public:
    virtual ~CanvasVisitor() = default;

    virtual void visitImage(Image& /*image*/) {}
    virtual void visitRawImage(RawImage& /*image*/) {}
    virtual void visitText(Text& /*text*/) {}
    /// Everything visited until the matching `endClip` is clipped to the mask's rect
    /// (clips nest: each one narrows the area).
    virtual void beginClip(RectMask2D& /*mask*/) {}
    virtual void endClip(RectMask2D& /*mask*/) {}
};

}  // namespace leap
