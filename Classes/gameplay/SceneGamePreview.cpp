// [PREVIEW] of SceneGame: the marks of the move the pad previews (the mouse
// resting on an arrow, or the preview key with a move key), and those of the
// move a hint names, in the hint colour. The marks come from previewMove,
// the rules' own answer; this file only draws them: a tinted square on each
// marked cell of the board layer, above the floor and below pedestals,
// rocks and the hero; the preview's over the hint's.
#include "gameplay/SceneGame.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gameplay/BoardGeometry.h"
#include "widgets/Chara.h"

namespace {

constexpr int kZPreview = 2;      // on the board layer: over the map (1), under pedestals (3)
constexpr float kMarkInset = 4;   // points left clear around a mark inside its cell

eng::Color4B markColor(PreviewMark mark) {
    switch (mark) {
        case PreviewMark::Path: return eng::Color4B(255, 255, 255, 80);
        case PreviewMark::End: return eng::Color4B(90, 230, 120, 120);
        case PreviewMark::Bump: return eng::Color4B(240, 40, 40, 150);
        case PreviewMark::Pit: return eng::Color4B(170, 70, 230, 150);
    }
    return eng::Color4B(255, 255, 255, 80);
}

// The hint's own colour: the way in gold, where it ends stronger.
eng::Color4B hintColor(PreviewMark mark) {
    return mark == PreviewMark::Path ? eng::Color4B(255, 200, 40, 90) : eng::Color4B(255, 190, 20, 170);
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
    const float side = static_cast<float>(g_lTileLen) - 2 * kMarkInset;
    auto draw = [&](const std::vector<PreviewCell>& marks, eng::Color4B (*color)(PreviewMark)) {
        for (const PreviewCell& cell : marks) {
            eng::LayerColor* square = eng::LayerColor::create(color(cell.mark), side, side);
            const eng::Vec2 centre = ::getPosEx2(w, cell.pos);
            square->setPosition(centre.x - side / 2, centre.y - side / 2);
            m_pPreviewLayer->addChild(square);
        }
    };
    draw(m_aryHintShown, hintColor);
    draw(m_aryPreviewShown, markColor);
    m_pLayerBoard->addChild(m_pPreviewLayer, kZPreview);
}
