#include "rules/MovePreview.h"

#include "rules/BoardRules.h"
#include "rules/MoveOutcome.h"

namespace {

int strength(PreviewMark mark) {
    switch (mark) {
        case PreviewMark::Bump: return 3;
        case PreviewMark::Pit: return 2;
        case PreviewMark::End: return 1;
        default: return 0;
    }
}

void addMark(std::vector<PreviewCell>& cells, const PosEx& pos, PreviewMark mark) {
    for (PreviewCell& cell : cells) {
        if (cell.pos != pos) continue;
        if (strength(mark) > strength(cell.mark)) cell.mark = mark;
        return;
    }
    cells.push_back(PreviewCell{pos, mark});
}

// The cell the hero was about to enter when the step bumped: a straight
// step's target, an arc's corner, or its target once the corner was entered.
PosEx heroBumpCell(const MoveOutcome& outcome) {
    const std::vector<PosEx>& path = outcome.plan.aryPath;
    if (outcome.plan.bArc && outcome.bCornerEntered && path.size() > 1) return path[1];
    return path.front();
}

}  // namespace

const char* previewMarkName(PreviewMark mark) {
    switch (mark) {
        case PreviewMark::Path: return "path";
        case PreviewMark::End: return "end";
        case PreviewMark::Bump: return "bump";
        case PreviewMark::Pit: return "pit";
    }
    return "path";
}

std::vector<PreviewCell> previewMove(const TileLayers& layers, const BoardState& state, PadMove move) {
    std::vector<PreviewCell> cells;
    const MoveOutcome outcome = resolveMove(layers, state, move, false);
    if (outcome.result == StepResult::Ignored || outcome.plan.aryPath.empty()) return cells;

    bool bObjectMoved = false;
    PosEx posObjectLast;
    for (const MoveEvent& event : outcome.aryEvent) {
        switch (event.kind) {
            case MoveEventKind::ObjectEnter:
                addMark(cells, event.pos, PreviewMark::Path);
                bObjectMoved = true;
                posObjectLast = event.pos;
                break;
            case MoveEventKind::ObjectBlocked:
                addMark(cells, event.pos, PreviewMark::Bump);
                break;
            case MoveEventKind::ObjectFall:
            case MoveEventKind::HeroFall:
                addMark(cells, event.pos, PreviewMark::Pit);
                break;
            case MoveEventKind::Bump: {
                // An arc that bumps at its target passed its corner first.
                if (outcome.plan.bArc && outcome.bCornerEntered) {
                    addMark(cells, outcome.plan.aryPath.front(), PreviewMark::Path);
                }
                // The hero's own cell, unless only the held object was blocked.
                const PosEx cell = heroBumpCell(outcome);
                if (!isMoveOkPlayer(layers, outcome.after, cell, false)) addMark(cells, cell, PreviewMark::Bump);
                break;
            }
            case MoveEventKind::Turn:
                addMark(cells, outcome.plan.aryPath.front(), PreviewMark::Path);
                break;
            case MoveEventKind::Arrive:
                addMark(cells, event.pos, PreviewMark::End);
                break;
            case MoveEventKind::CoinCollect:
            case MoveEventKind::ObjectReturn:
                break;
        }
    }
    if (bObjectMoved && !outcome.bObjectFell && !outcome.bObjectReturned) {
        addMark(cells, posObjectLast, PreviewMark::End);
    }
    return cells;
}
