// [PREVIEW] of SceneGame: the marks of the move the pad previews (the mouse
// resting on an arrow, or the preview key with a move key). The marks come
// from previewMove, the rules' own answer; this file only places them: the
// outlined squares of BoardMarks on the board layer, above the pedestals,
// coins, rocks, Peta and the balloon, so a move that ends on any of them
// still shows its end, and below the counters, whose digits stay clear.
#include "gameplay/SceneGame.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gameplay/BoardMarks.h"

namespace {

// On the board layer: over the balloon (9) and the star and flying coins
// (10), under the counters (12).
constexpr int kZPreview = 11;

}  // namespace

std::vector<PreviewCell> SceneGame::getPreviewCells() const {
    if (m_bPause || m_lStatus != kStatusPlaying || isStepRunning()) return {};
    const PadMove move = m_pad.getPreviewMove();
    if (move == PadMove::None) return {};
    return previewMove(m_layers, getBoardState(), move);
}

void SceneGame::refreshPreview() {
    std::vector<PreviewCell> cells = getPreviewCells();
    if (cells == m_aryPreviewShown || !m_pLayerBoard) return;
    m_aryPreviewShown = std::move(cells);
    if (m_pPreviewLayer) m_pPreviewLayer->removeFromParent();
    m_pPreviewLayer = nullptr;
    if (m_aryPreviewShown.empty()) return;

    m_pPreviewLayer = createBoardMarks(m_aryPreviewShown, previewMarkColours(),
                                       eng::Director::getInstance()->getVisibleSize().width);
    m_pLayerBoard->addChild(m_pPreviewLayer, kZPreview);
}
