// The show-all mapping between a frame (a window or an offscreen picture, in
// pixels, origin top left, y down) and the design area (points, origin bottom
// left, y up). The whole design area is shown, scaled by one factor and
// centred; the rest of the frame is border. The renderer uses it to place
// vertices and the input translator to turn clicks back into design points.
#pragma once

#include "engine/base/Geometry.h"

namespace desktop {

// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

class ShowAllMapping {
public:
    static constexpr float kDesignWidth = 640.0f;
    static constexpr float kDesignHeight = 960.0f;

    ShowAllMapping() : ShowAllMapping(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight)) {}
    // A frame of zero or negative size (a minimized window) shows nothing.
    ShowAllMapping(int frameWidth, int frameHeight, float designWidth = kDesignWidth,
                   float designHeight = kDesignHeight);
    // The largest whole-number scale that fits, centred, for pixel-perfect
    // art; a frame smaller than the design area falls back to the plain fit.
    static ShowAllMapping wholeNumberScale(int frameWidth, int frameHeight);

    int getFrameWidth() const { return frameWidth_; }
    int getFrameHeight() const { return frameHeight_; }
    // Pixels per design point (0 when nothing can be shown).
    float getScale() const { return scale_; }
    // Where the design area lands in the frame; the rest is border.
    const PixelRect& getViewport() const { return viewport_; }
    bool isEmpty() const { return scale_ <= 0.0f; }

    // Frame pixel position of a design point.
    eng::Vec2 designToPixel(const eng::Vec2& design) const;
    // Design point under a frame pixel position (outside the design area when
    // the position is in a border).
    eng::Vec2 pixelToDesign(const eng::Vec2& pixel) const;
    // True when the frame position lies on the design area, not a border.
    bool isInViewport(const eng::Vec2& pixel) const;

    bool operator==(const ShowAllMapping& o) const {
        return frameWidth_ == o.frameWidth_ && frameHeight_ == o.frameHeight_ && designHeight_ == o.designHeight_ &&
               scale_ == o.scale_;
    }
    bool operator!=(const ShowAllMapping& o) const { return !(*this == o); }

private:
    // Centres the design area shown at scale.
    void layOut(float scale, float designWidth);

    int frameWidth_;
    int frameHeight_;
    float designHeight_;
    float scale_ = 0.0f;
    PixelRect viewport_;
};

}  // namespace desktop
