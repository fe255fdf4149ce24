#include "gameplay/BoardMarks.h"

#include "engine/scene/Scene.h"
#include "gameplay/BoardGeometry.h"

namespace {

constexpr float kMarkInset = 3;      // points left clear round a mark inside its cell
constexpr float kPathWidth = 3;      // frame widths in points
constexpr float kStrongWidth = 6;    // end, bump and pit
constexpr float kRimWidth = 2;       // the dark rim on both sides of a frame
const eng::Color4B kRim(28, 20, 32, 170);

// A hollow square frame of `width` round the square (x, y, side, side).
void addFrame(eng::Node* parent, float x, float y, float side, float width, const eng::Color4B& colour) {
    const struct {
        float x, y, w, h;
    } bars[] = {
        {x, y, side, width},                           // bottom
        {x, y + side - width, side, width},            // top
        {x, y + width, width, side - 2 * width},       // left
        {x + side - width, y + width, width, side - 2 * width},  // right
    };
    for (const auto& bar : bars) {
        eng::LayerColor* piece = eng::LayerColor::create(colour, bar.w, bar.h);
        piece->setPosition(bar.x, bar.y);
        parent->addChild(piece);
    }
}

}  // namespace

const eng::Color4B& MarkColours::of(PreviewMark mark) const {
    switch (mark) {
        case PreviewMark::Path: return path;
        case PreviewMark::End: return end;
        case PreviewMark::Bump: return bump;
        case PreviewMark::Pit: return pit;
    }
    return path;
}

const MarkColours& previewMarkColours() {
    static const MarkColours colours{
        eng::Color4B(255, 255, 255, 210),
        eng::Color4B(90, 230, 120, 235),
        eng::Color4B(240, 40, 40, 235),
        eng::Color4B(190, 90, 250, 235),
    };
    return colours;
}

eng::Node* createBoardMarks(const std::vector<PreviewCell>& cells, const MarkColours& colours, float w) {
    eng::Node* marks = eng::Layer::create();
    const float side = static_cast<float>(g_lTileLen) - 2 * kMarkInset;
    for (const PreviewCell& cell : cells) {
        const float width = cell.mark == PreviewMark::Path ? kPathWidth : kStrongWidth;
        const eng::Vec2 centre = getPosEx2(w, cell.pos);
        const float x = centre.x - side / 2;
        const float y = centre.y - side / 2;
        // The dark rim outside and inside the coloured frame.
        addFrame(marks, x, y, side, kRimWidth, kRim);
        addFrame(marks, x + kRimWidth + width, y + kRimWidth + width, side - 2 * (kRimWidth + width), kRimWidth, kRim);
        addFrame(marks, x + kRimWidth, y + kRimWidth, side - 2 * kRimWidth, width, colours.of(cell.mark));
    }
    return marks;
}
