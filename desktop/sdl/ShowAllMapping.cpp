#include "desktop/sdl/ShowAllMapping.h"

#include <algorithm>
#include <cmath>

namespace desktop {

ShowAllMapping::ShowAllMapping(int frameWidth, int frameHeight, float designWidth, float designHeight)
    : frameWidth_(frameWidth), frameHeight_(frameHeight), designHeight_(designHeight) {
    if (frameWidth <= 0 || frameHeight <= 0 || designWidth <= 0.0f || designHeight <= 0.0f) return;
    layOut(std::min(static_cast<float>(frameWidth) / designWidth, static_cast<float>(frameHeight) / designHeight),
           designWidth);
}

ShowAllMapping ShowAllMapping::wholeNumberScale(int frameWidth, int frameHeight) {
    ShowAllMapping mapping(frameWidth, frameHeight);
    const float whole = std::floor(mapping.scale_);
    if (whole >= 1.0f) mapping.layOut(whole, kDesignWidth);
    return mapping;
}

void ShowAllMapping::layOut(float scale, float designWidth) {
    scale_ = scale;
    // Whole pixels for the shown area, so the borders are crisp and even.
    viewport_.w = std::min(frameWidth_, static_cast<int>(std::lround(designWidth * scale_)));
    viewport_.h = std::min(frameHeight_, static_cast<int>(std::lround(designHeight_ * scale_)));
    viewport_.x = (frameWidth_ - viewport_.w) / 2;
    viewport_.y = (frameHeight_ - viewport_.h) / 2;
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
