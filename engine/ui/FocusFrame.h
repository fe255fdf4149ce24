// The frame drawn round the focused button: a white band between two black
// lines, the way the game's white labels wear a black glow. Its edges are
// laid on whole pixels of the picture at its present scale, so the frame is
// crisp at every window size. It only draws; FocusNavigator decides where.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class LayerColor;

class FocusFrame : public Node {
public:
    static FocusFrame* create();
    bool init() override;
    const char* getNodeKind() const override { return "focusframe"; }

    // Surrounds rect (in the parent's space, which is the screen's). Pixels
    // per point: the picture's scale, to snap the edges to.
    void surround(const Rect& rect, float pixelsPerPoint);

private:
    // The four sides of one ring: bottom, top, left, right.
    struct Ring {
        LayerColor* sides[4] = {nullptr, nullptr, nullptr, nullptr};
    };
    void placeRing(Ring& ring, const Rect& outer, float thickness);

    Ring outerLine_;
    Ring band_;
    Ring innerLine_;
    Rect shown_;
};

}  // namespace eng
