// [PREVIEW] of SceneGame: the marks of the move the pad previews (the mouse
// resting on an arrow, or the preview key with a move key), and those of the
// move a hint names, in the hint colour. The marks come from previewMove,
// the rules' own answer; this file only places them: the outlined squares of
// BoardMarks on the board layer, above the pedestals, coins, rocks, Peta and
// the balloon, so a move that ends on any of them still shows its end, and
// below the counters, whose digits stay clear. The preview's are drawn over
// the hint's.
#include "gameplay/SceneGame.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gameplay/BoardMarks.h"

namespace {

// On the board layer: over the balloon (9) and the star and flying coins
// (10), under the counters (12).
constexpr int kZPreview = 11;

// The hint's own colours: the way in gold, where it ends stronger.
const MarkColours& hintMarkColours() {
    static const MarkColours colours{
        eng::Color4B(255, 200, 40, 210),
        eng::Color4B(255, 170, 0, 240),
        eng::Color4B(255, 170, 0, 240),
        eng::Color4B(255, 170, 0, 240),
    };
    return colours;
}

}  // namespace

std::vector<PreviewCell> SceneGame::getPreviewCells() const {
    if (m_bPause || m_lStatus != kStatusPlaying || isStepRunning()) return {};
    const PadMove move = m_pad.getPreviewMove();
    if (move == PadMove::None) return {};
    return previewMove(m_layers, getBoardState(), move);
}

void SceneGame::refreshPreview() {
    std::vector<PreviewCell> cells = getPreviewCells();
    std::vector<PreviewCell> hint = getHintCells();
    if ((cells == m_aryPreviewShown && hint == m_aryHintShown) || !m_pLayerBoard) return;
    m_aryPreviewShown = std::move(cells);
    m_aryHintShown = std::move(hint);
    if (m_pPreviewLayer) m_pPreviewLayer->removeFromParent();
    m_pPreviewLayer = nullptr;
    if (m_aryPreviewShown.empty() && m_aryHintShown.empty()) return;

    m_pPreviewLayer = eng::Layer::create();
    const float w = eng::Director::getInstance()->getVisibleSize().width;
    m_pPreviewLayer->addChild(createBoardMarks(m_aryHintShown, hintMarkColours(), w));
    m_pPreviewLayer->addChild(createBoardMarks(m_aryPreviewShown, previewMarkColours(), w));
    m_pLayerBoard->addChild(m_pPreviewLayer, kZPreview);
}
