#include "engine/ui/FocusFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"

namespace eng {
namespace {

const Color4B kLine(0, 0, 0, 255);
const Color4B kBand(255, 255, 255, 255);

// Widths in points: the black line outside, the white band, the black line
// inside; the whole frame lies just outside the button's own edge, so the
// button's gold border still shows within it.
constexpr float kLineWidth = 2.0f;
constexpr float kBandWidth = 4.0f;
constexpr float kGap = 1.0f;
constexpr float kOutset = kGap + 2 * kLineWidth + kBandWidth;

float snap(float value, float pixelsPerPoint) { return std::round(value * pixelsPerPoint) / pixelsPerPoint; }

}  // namespace

FocusFrame* FocusFrame::create() {
    auto* frame = makeAutoreleased<FocusFrame>();
    frame->init();
    return frame;
}

bool FocusFrame::init() {
    Node::init();
    for (Ring* ring : {&outerLine_, &band_, &innerLine_}) {
        const Color4B& colour = ring == &band_ ? kBand : kLine;
        for (LayerColor*& side : ring->sides) {
            side = LayerColor::create(colour, 0, 0);
            addChild(side);
        }
    }
    return true;
}

void FocusFrame::placeRing(Ring& ring, const Rect& outer, float thickness) {
    const float x = outer.getMinX();
    const float y = outer.getMinY();
    const float w = outer.size.width;
    const float h = outer.size.height;
    const Rect sides[4] = {
        Rect(x, y, w, thickness),
        Rect(x, y + h - thickness, w, thickness),
        Rect(x, y + thickness, thickness, h - 2 * thickness),
        Rect(x + w - thickness, y + thickness, thickness, h - 2 * thickness),
    };
    for (int i = 0; i < 4; ++i) {
        ring.sides[i]->setPosition(sides[i].origin);
        ring.sides[i]->setContentSize(sides[i].size);
    }
}

void FocusFrame::surround(const Rect& rect, float pixelsPerPoint) {
    const float ppp = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
    // Whole pixels for every edge and every width, at least one pixel each.
    const float line = std::max(1.0f, std::round(kLineWidth * ppp)) / ppp;
    const float band = std::max(1.0f, std::round(kBandWidth * ppp)) / ppp;
    const float left = snap(rect.getMinX() - kOutset, ppp);
    const float bottom = snap(rect.getMinY() - kOutset, ppp);
    const float right = snap(rect.getMaxX() + kOutset, ppp);
    const float top = snap(rect.getMaxY() + kOutset, ppp);
    const Rect outer(left, bottom, right - left, top - bottom);
    if (outer == shown_) return;
    shown_ = outer;
    placeRing(outerLine_, outer, line);
    const Rect middle(left + line, bottom + line, outer.size.width - 2 * line, outer.size.height - 2 * line);
    placeRing(band_, middle, band);
    const Rect inner(middle.getMinX() + band, middle.getMinY() + band, middle.size.width - 2 * band,
                     middle.size.height - 2 * band);
    placeRing(innerLine_, inner, line);
}

}  // namespace eng
