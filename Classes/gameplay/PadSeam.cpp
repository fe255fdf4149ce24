#include "gameplay/PadSeam.h"

#include "engine/scene/Director.h"

bool PadSeam::isTakingPresses() const { return m_pPad && !eng::Director::getInstance()->isTransitioning(); }

bool PadSeam::isStagePlaying() const { return m_pPad && m_pPad->isScenePlaying(); }

void PadSeam::holderDown(int32_t holderId, PadControl control) {
    if (isTakingPresses()) m_pPad->holderDown(holderId, control);
}

void PadSeam::holderUp(int32_t holderId) {
    if (m_pPad) m_pPad->holderUp(holderId);
}

void PadSeam::setPreviewKey(bool bHeld) {
    // Letting go always reaches the pad; holding starts only on screen.
    if (m_pPad && (!bHeld || isTakingPresses())) m_pPad->setPreviewKey(bHeld);
}

void PadSeam::askHint() {
    if (isTakingPresses()) m_pPad->askHint();
}

void PadSeam::hover(const eng::Vec2* p) {
    if (m_pPad && (p == nullptr || isTakingPresses())) m_pPad->hover(p);
}
