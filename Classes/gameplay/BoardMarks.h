// BoardMarks: marks on board cells drawn as outlined squares, a coloured
// frame with a thin dark rim round it, so they read on light and dark floor
// alike and cover nothing inside the cell. The move preview draws its marks
// with the colours of previewMarkColours(); any other set of cell marks (a
// hint, say) passes colours of its own to the same drawing.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "rules/MovePreview.h"

namespace eng {
class Node;
}

// The colour of each kind of mark.
struct MarkColours {
    eng::Color4B path;
    eng::Color4B end;
    eng::Color4B bump;
    eng::Color4B pit;

    const eng::Color4B& of(PreviewMark mark) const;
};

// The move preview's colours: white passes, a green end, a red bump, a purple pit.
const MarkColours& previewMarkColours();

// A new node with one outlined square on each cell, in board-layer points
// for the visible width w. The end, bump and pit frames are drawn thicker
// than the path's, so the cell a move ends on stands out whatever lies on it.
eng::Node* createBoardMarks(const std::vector<PreviewCell>& cells, const MarkColours& colours, float w);
