#include "gameplay/PadInput.h"

#include <iterator>

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "gameplay/SceneGame.h"

PadMove padMoveOfControl(PadControl control) {
    switch (control) {
        case PadControl::LFront: return PadMove::LFront;
        case PadControl::Front: return PadMove::Front;
        case PadControl::RFront: return PadMove::RFront;
        case PadControl::LBack: return PadMove::LBack;
        case PadControl::Back: return PadMove::Back;
        case PadControl::RBack: return PadMove::RBack;
        default: return PadMove::None;
    }
}

PadInput::PadInput(SceneGame& scene, std::list<PushButton>& buttons, int32_t& lKey)
    : m_scene(scene), m_listButton(buttons), m_lKey(lKey) {}

std::function<void()> PadInput::pressFunction(PadMove move) {
    return [this, move] { setKey(move); };
}

std::function<void()> PadInput::releaseFunction() {
    return [this] { setKey(PadMove::None); };
}

void PadInput::setItems(eng::MenuItem* pCatch, eng::MenuItem* pPause) {
    m_pCatchItem = pCatch;
    m_pPauseItem = pPause;
}

void PadInput::setKey(PadMove move) {
    m_lKey = static_cast<int32_t>(move);
    // Kept for the frame, so a press released before it still steps once.
    if (move != PadMove::None) m_lPressed = m_lKey;
}

// ---- Touches ---------------------------------------------------------------

void PadInput::touchBegan(int32_t touchId, const eng::Vec2& p) {
    // A pressed mouse button or a finger is no hover.
    if (m_moveHover != PadMove::None) {
        m_moveHover = PadMove::None;
        previewChanged();
    }
    padTouchBegan(m_listButton, touchId, p);
}

void PadInput::touchMoved() { padTouchMoved(m_listButton); }

void PadInput::touchEnded(int32_t touchId) { padTouchEnded(m_listButton, touchId); }

// ---- Keys and controller buttons -------------------------------------------

eng::MenuItem* PadInput::itemOf(PadControl control) const {
    if (control == PadControl::Catch) return m_pCatchItem;
    if (control == PadControl::Pause) return m_pPauseItem;
    return nullptr;
}

void PadInput::holderDown(int32_t holderId, PadControl control) {
    if (m_mapHolder.count(holderId) || m_mapPreviewKey.count(holderId)) return;  // already down
    // The pad and its buttons are hidden while paused and once a stage is over.
    const bool bPadShown = !m_scene.m_bPause && m_scene.m_pLayerBtn && m_scene.m_pLayerBtn->isVisible();
    const PadMove move = padMoveOfControl(control);
    if (move != PadMove::None) {
        if (m_bPreviewKey) {
            m_mapPreviewKey[holderId] = move;
            previewChanged();
            return;
        }
        if (!bPadShown) return;
        m_mapHolder[holderId] = control;
        padHold(m_listButton, holderOfKey(holderId), static_cast<size_t>(control));
        return;
    }
    if (control == PadControl::Pause && m_scene.m_bPause) {
        m_mapHolder[holderId] = control;
        m_scene.closePauseScreen();
        return;
    }
    eng::MenuItem* item = itemOf(control);
    if (!bPadShown || !item) return;
    m_mapHolder[holderId] = control;
    item->selected();
    item->activate();
}

void PadInput::holderUp(int32_t holderId) {
    if (m_mapPreviewKey.erase(holderId)) {
        previewChanged();
        return;
    }
    const auto it = m_mapHolder.find(holderId);
    if (it == m_mapHolder.end()) return;
    const PadControl control = it->second;
    m_mapHolder.erase(it);
    if (padMoveOfControl(control) != PadMove::None) {
        padTouchEnded(m_listButton, holderOfKey(holderId));
    } else if (eng::MenuItem* item = itemOf(control)) {
        item->unselected();
    }
}

void PadInput::releaseAllHolders() {
    while (!m_mapHolder.empty()) holderUp(m_mapHolder.begin()->first);
    const bool bPreviewing = !m_mapPreviewKey.empty() || m_bPreviewKey;
    m_mapPreviewKey.clear();
    m_bPreviewKey = false;
    if (bPreviewing) previewChanged();
}

// ---- Preview ---------------------------------------------------------------

void PadInput::hover(const eng::Vec2* p) {
    PadMove move = PadMove::None;
    if (p) {
        int index = 0;
        for (const PushButton& button : m_listButton) {
            if (button.pSprite && button.pSprite->getBoundingBox().containsPoint(*p)) {
                move = padMoveOfControl(static_cast<PadControl>(index));
                break;
            }
            ++index;
        }
    }
    if (move == m_moveHover) return;
    m_moveHover = move;
    previewChanged();
}

void PadInput::askHint() { m_scene.askHint(); }

void PadInput::setPreviewKey(bool bHeld) {
    if (bHeld == m_bPreviewKey) return;
    m_bPreviewKey = bHeld;
    if (!bHeld && !m_mapPreviewKey.empty()) {
        // Keys still down stay down, without previewing and without stepping.
        m_mapPreviewKey.clear();
        previewChanged();
    }
}

PadMove PadInput::getPreviewMove() const {
    if (!m_mapPreviewKey.empty()) return std::prev(m_mapPreviewKey.end())->second;
    return m_moveHover;
}

void PadInput::previewChanged() { m_scene.refreshPreview(); }

bool PadInput::isScenePlaying() const { return m_scene.m_lStatus == kStatusPlaying && !m_scene.m_bPause; }
