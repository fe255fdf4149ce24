// The one way the platforms' keys, controller buttons and resting mouse reach
// a stage's pad. The game host owns one seam and makes it known as
// GameApp::m_pPadSeam; the game scene that runs plugs its pad in
// (SceneGame::setRunning) and reads what arrives there, and each platform
// feeds the seam alone, never the scene. Touches on the on-screen arrows are
// the touch system's and reach the pad through the scene's own listener.
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "gameplay/PadInput.h"

class PadSeam {
public:
    // ---- The platforms' side -------------------------------------------------
    // A stage's pad is plugged in and on screen (not during a scene fade):
    // presses, the preview key and the resting mouse are taken.
    bool isTakingPresses() const;
    // The plugged pad's stage is being played: not paused, not over.
    bool isStagePlaying() const;
    // holderId names the key or button (the platform's own numbering, 0 or
    // more). Releases reach the pad even during a fade: it saw the press.
    void holderDown(int32_t holderId, PadControl control);
    void holderUp(int32_t holderId);
    void setPreviewKey(bool bHeld);
    // The hint key: asks the stage for a hint from where Peta stands.
    void askHint();
    // The mouse rests on design point p with no button pressed; nullptr when
    // it left the picture (which reaches the pad even during a fade).
    void hover(const eng::Vec2* p);

    // ---- The scene's side ----------------------------------------------------
    void plugIn(PadInput& pad) { m_pPad = &pad; }
    // Unplugs pad if it is the one plugged in.
    void unplug(const PadInput& pad) {
        if (m_pPad == &pad) m_pPad = nullptr;
    }
    bool isPlugged() const { return m_pPad != nullptr; }

private:
    PadInput* m_pPad = nullptr;
};
