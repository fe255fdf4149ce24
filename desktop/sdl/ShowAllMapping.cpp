/*
 * Fits the design area into a frame with one scale and a centred viewport, both worked out once in
 * the constructor. The two conversions undo each other and flip y on the way. A frame without size
 * leaves the scale at 0, which the inverse conversion must test before it divides.
 */
#include "desktop/sdl/ShowAllMapping.h"

#include <algorithm>
#include <cmath>

namespace desktop {

ShowAllMapping::ShowAllMapping(int frameWidth, int frameHeight, float designWidth, float designHeight)
    : frameWidth_(frameWidth), frameHeight_(frameHeight), designHeight_(designHeight) {
    if (frameWidth <= 0 || frameHeight <= 0 || designWidth <= 0.0f || designHeight <= 0.0f) return;
    // The smaller ratio keeps both axes inside the frame. A 1280 × 960 frame gives min(2, 1) = 1,
    // so the viewport is 640 × 960 at x = 320.
    scale_ = std::min(static_cast<float>(frameWidth) / designWidth, static_cast<float>(frameHeight) / designHeight);
    // Whole pixels for the shown area, so the borders are crisp and even.
    viewport_.w = std::min(frameWidth, static_cast<int>(std::lround(designWidth * scale_)));
    viewport_.h = std::min(frameHeight, static_cast<int>(std::lround(designHeight * scale_)));
    // An odd leftover pixel goes to the right or bottom border.
    viewport_.x = (frameWidth - viewport_.w) / 2;
    viewport_.y = (frameHeight - viewport_.h) / 2;
}

eng::Vec2 ShowAllMapping::designToPixel(const eng::Vec2& design) const {
    return {static_cast<float>(viewport_.x) + design.x * scale_,
            static_cast<float>(viewport_.y) + (designHeight_ - design.y) * scale_};
}

eng::Vec2 ShowAllMapping::pixelToDesign(const eng::Vec2& pixel) const {
    if (isEmpty()) return {};
    return {(pixel.x - static_cast<float>(viewport_.x)) / scale_,
            designHeight_ - (pixel.y - static_cast<float>(viewport_.y)) / scale_};
}

// The right and bottom edges are excluded.
bool ShowAllMapping::isInViewport(const eng::Vec2& pixel) const {
    if (isEmpty()) return false;
    return pixel.x >= static_cast<float>(viewport_.x) && pixel.x < static_cast<float>(viewport_.x + viewport_.w) &&
           pixel.y >= static_cast<float>(viewport_.y) && pixel.y < static_cast<float>(viewport_.y + viewport_.h);
}

}  // namespace desktop
