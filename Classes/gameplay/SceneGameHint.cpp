// [HINT] of SceneGame: the desktop's hint. HintSession does the thinking;
// this file feeds it the board at rest, cancels it when a move or a pause
// begins, and shows what it knows: the next move's cells in the hint colour
// (drawn with the preview's marks, SceneGamePreview.cpp), a gold frame
// behind its arrow or the catch button, a small mark while the search runs,
// and a line over the board when no way is left or none was found.
#include "gameplay/SceneGame.h"

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "gameplay/BoardGeometry.h"
#include "gameplay/HintSession.h"
#include "rules/BoardRules.h"
#include "widgets/AssetNames.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

constexpr int kZHintText = 13;    // on the board layer, over the HUD boxes (12)
constexpr int kZHintFrame = 0;    // on the button layer, behind the buttons
constexpr float kFrameWidth = 6;  // points of the frame outside the button
const eng::Color4B kHintFrame(255, 200, 40, 255);

const char* messageText(HintSession::Shown shown) {
    const bool ja = scrIsJapanese();
    if (shown == HintSession::Shown::NoWay) {
        return ja ? "ここからはクリアできません：RETRY" : "No way from here: RETRY";
    }
    if (shown == HintSession::Shown::GaveUp) return ja ? "ヒントがみつかりません" : "No hint found";
    if (shown == HintSession::Shown::Thinking) return "\xE2\x80\xA6";  // U+2026, the thinking mark
    return "";
}

}  // namespace

void SceneGame::enableHint(const StageDef& def) { m_pHintDef = &def; }

void SceneGame::askHint() {
    if (!m_pHintDef || m_bPause || m_lStatus != kStatusPlaying) return;
    // Made on the first question, so that a stage nobody asks about (and
    // every touch screen) never compiles the search's tables.
    if (!m_pHint) m_pHint = std::make_unique<HintSession>(*m_pHintDef, m_layers);
    m_pHint->ask();
    updateHint();
    refreshPreview();
}

bool SceneGame::isBoardAtRest() const {
    return m_lStatus == kStatusPlaying && !m_bPause && !isStepRunning() && m_lFalling == 0 && !m_posObjLanding;
}

void SceneGame::interruptHint() {
    if (m_pHint) m_pHint->interrupt();
}

void SceneGame::updateHint() {
    if (!m_pHint) return;
    if (isBoardAtRest()) m_pHint->atRest(getBoardState());
    showHint();
}

void SceneGame::waitForHint() {
    if (!m_pHint) return;
    updateHint();
    if (isBoardAtRest()) m_pHint->waitForAnswer(getBoardState());
    showHint();
    refreshPreview();
}

const HintSession* SceneGame::getHint() const { return m_pHint.get(); }

std::optional<solver::SolverMove> SceneGame::getHintMove() const {
    if (!m_pHint || !isBoardAtRest() || m_pHint->shown() != HintSession::Shown::Move) return std::nullopt;
    return m_pHint->move();
}

std::vector<PreviewCell> SceneGame::getHintCells() const {
    const std::optional<solver::SolverMove> move = getHintMove();
    if (!move) return {};
    if (*move == solver::SolverMove::Catch || *move == solver::SolverMove::Release) {
        return {PreviewCell{::getPosFront(getBoardState()), PreviewMark::End}};  // the rock to take or let go
    }
    return previewMove(m_layers, getBoardState(), static_cast<PadMove>(*move));
}

void SceneGame::showHint() {
    const std::optional<solver::SolverMove> move = getHintMove();
    // A frame in the hint colour behind the hinted arrow (or the catch button).
    eng::Node* button = nullptr;
    if (move && (*move == solver::SolverMove::Catch || *move == solver::SolverMove::Release)) {
        button = m_pad.getCatchItem();
    } else if (move) {
        size_t index = 0;
        for (PushButton& arrow : m_listButton) {
            if (padMoveOfControl(static_cast<PadControl>(index++)) == static_cast<PadMove>(*move))
                button = arrow.pSprite;
        }
    }
    if (button != m_pHintButton) {
        m_pHintButton = button;
        if (m_pHintFrame) m_pHintFrame->removeFromParent();
        m_pHintFrame = nullptr;
        if (button && m_pLayerBtn) {
            const eng::Rect box = button->getBoundingBox();
            const eng::Vec2 origin = button->getParent()->convertToWorldSpace(box.origin);
            const eng::Vec2 inButtons = m_pLayerBtn->convertToNodeSpace(origin);
            m_pHintFrame = eng::LayerColor::create(kHintFrame, box.size.width + 2 * kFrameWidth,
                                                   box.size.height + 2 * kFrameWidth);
            m_pHintFrame->setPosition(inButtons.x - kFrameWidth, inButtons.y - kFrameWidth);
            m_pLayerBtn->addChild(m_pHintFrame, kZHintFrame);
        }
    }

    const HintSession::Shown shown = m_pHint && !m_bPause ? m_pHint->shown() : HintSession::Shown::Nothing;
    const std::string text = messageText(shown);
    const float w = eng::Director::getInstance()->getVisibleSize().width;
    const float tile = static_cast<float>(g_lTileLen);
    // The thinking mark sits at the top of Peta's cell, wherever a step took Peta.
    const eng::Vec2 hero = ::getPosEx2(w, m_posYB);
    const eng::Vec2 thinkingAt(hero.x + tile / 3, hero.y + tile / 3);
    if (text == m_ssHintShown || !m_pLayerBoard) {
        if (m_pHintText && shown == HintSession::Shown::Thinking) m_pHintText->setPosition(thinkingAt);
        return;
    }
    m_ssHintShown = text;
    if (m_pHintText) m_pHintText->removeFromParent();
    m_pHintText = nullptr;
    if (text.empty()) return;

    eng::Label* label = createLabel(kFont, text, eng::TextHAlignment::Center, 0, eng::Vec2(0, 0));
    label->setScale(2.0f * scrScale());
    m_pHintText = eng::Node::create();
    if (shown == HintSession::Shown::Thinking) {
        m_pHintText->setPosition(thinkingAt);
    } else {
        // Across the board's upper half, over a dark band.
        m_pHintText->setPosition(::getPosEx2(w, 5, 7));
        eng::LayerColor* band = eng::LayerColor::create(eng::Color4B(0, 0, 0, 170), w, tile);
        band->setPosition(-m_pHintText->getPosition().x, -tile / 2);
        m_pHintText->addChild(band);
    }
    m_pHintText->addChild(label);
    m_pLayerBoard->addChild(m_pHintText, kZHintText);
}
