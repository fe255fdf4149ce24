// What a pad move would do, as marks on board cells, worked out by the rules
// themselves (resolveMove) on the board as it stands: the cells the hero and
// a held object pass through, where they end, the cell that would make the
// hero bump, and a pit the hero or the object would fall into. Plain data;
// the game scene draws the marks.
#pragma once

#include <vector>

#include "rules/BoardState.h"
#include "rules/PosEx.h"
#include "rules/StepTable.h"
#include "rules/TileLayers.h"

enum class PreviewMark {
    Path,  // passed through
    End,   // where the hero or the held object ends
    Bump,  // the cell that turns the step into a bump
    Pit,   // a pit the hero or the object falls into
};

struct PreviewCell {
    PosEx pos;
    PreviewMark mark;

    bool operator==(const PreviewCell& o) const { return pos == o.pos && mark == o.mark; }
    bool operator!=(const PreviewCell& o) const { return !(*this == o); }
};

// "path", "end", "bump" or "pit".
const char* previewMarkName(PreviewMark mark);

// The marks of move from state, one per cell, in the order of the rules'
// events (the corner of an arc comes when the hero turns or bumps there). A cell marked twice keeps the stronger mark (bump, pit, end, path).
// Empty when the move would do nothing (not in play, or no move).
std::vector<PreviewCell> previewMove(const TileLayers& layers, const BoardState& state, PadMove move);
