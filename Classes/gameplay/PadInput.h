// The pad's one way in. The on-screen arrows (raw touches, from the scene's
// listener), the keyboard and a game controller (through the host's
// PadSeam) all press and release the six moves, the catch and the pause
// here, and the game scene reads the move to make from here alone.
//
// Every source follows the touch rules of the on-screen pad: a key or a
// controller button is one more holder of its arrow, so the arrow shows
// pressed while it is held, the "ON"/"OFF" log lines are the same, the held
// arrow that comes last in list order decides the move, and any release
// clears it.
//
// A press that is released before the next frame still counts for that frame
// (a quick tap, or a key pressed and let go between two frames); the scene
// forgets it at the end of the frame, so a press made during a step is still
// ignored.
//
// The preview: while the mouse rests on an arrow with no button pressed, or
// while the preview key is held and a move key is down, the pad names a move
// to preview instead of making it. Touches never preview.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>

#include "engine/base/Geometry.h"
#include "gameplay/PushButton.h"
#include "rules/StepTable.h"

class SceneGame;

namespace eng {
class MenuItem;
}

// What one key or controller button can stand for. The arrows come in the
// list order of the on-screen pad.
enum class PadControl : int32_t {
    LFront = 0,
    Front,
    RFront,
    LBack,
    Back,
    RBack,
    Catch,
    Pause,
};

// The pad move of an arrow control; None for catch and pause.
PadMove padMoveOfControl(PadControl control);

class PadInput {
public:
    // The scene's arrow buttons and its held pad code, both written only here.
    PadInput(SceneGame& scene, std::list<PushButton>& buttons, int32_t& lKey);
    PadInput(const PadInput&) = delete;
    PadInput& operator=(const PadInput&) = delete;

    // What an arrow's press and release call (the button's fnOn and fnOff).
    std::function<void()> pressFunction(PadMove move);
    std::function<void()> releaseFunction();
    // The catch and pause items, shown pressed while a key holds them.
    void setItems(eng::MenuItem* pCatch, eng::MenuItem* pPause);

    // ---- Touches (points in the button layer's space, the screen's) --------
    void touchBegan(int32_t touchId, const eng::Vec2& p);
    void touchMoved();
    void touchEnded(int32_t touchId);

    // ---- Keys and controller buttons -----------------------------------------
    // holderId names the key or button (its own numbering, 0 or more); one
    // holder holds one control at a time. Moves and catch do nothing while
    // the game is paused; pause opens the pause screen, or closes it.
    void holderDown(int32_t holderId, PadControl control);
    void holderUp(int32_t holderId);
    // Lets go of every key and button (focus lost, controller unplugged);
    // touches are the touch system's to cancel.
    void releaseAllHolders();

    // ---- Preview ------------------------------------------------------------
    // The mouse rests on p with no button pressed (or has left: nullptr).
    void hover(const eng::Vec2* p);
    // The preview key is held: move keys then preview instead of moving.
    void setPreviewKey(bool bHeld);
    bool isPreviewKeyHeld() const { return m_bPreviewKey; }
    // The move to preview now, None when nothing is to be previewed.
    PadMove getPreviewMove() const;

    // ---- Hint -----------------------------------------------------------------
    // The hint key (desktop keys and controllers only: touch play has none).
    void askHint();
    eng::MenuItem* getCatchItem() const { return m_pCatchItem; }

    // ---- Per frame ------------------------------------------------------------
    // The code to act on this frame: the held one, else one pressed (and let
    // go) since the last frame; 0 for none.
    int32_t getFrameKey() const { return m_lKey != 0 ? m_lKey : m_lPressed; }
    // Forgets this frame's press.
    void endFrame() { m_lPressed = 0; }
    // The pad's stage is being played: not paused, not over.
    bool isScenePlaying() const;

private:
    // The arrow buttons run their presses in list order after a new holder.
    void runPresses();
    void releaseHolder(int32_t holder);
    void setKey(PadMove move);
    void previewChanged();
    eng::MenuItem* itemOf(PadControl control) const;
    static int32_t holderOfKey(int32_t holderId) { return -1 - holderId; }

    SceneGame& m_scene;
    std::list<PushButton>& m_listButton;
    int32_t& m_lKey;
    int32_t m_lPressed = 0;                       // the code a press set since the last frame
    std::map<int32_t, PadControl> m_mapHolder;    // keys and buttons down, by holder id
    std::map<int32_t, PadMove> m_mapPreviewKey;   // move keys down while previewing
    PadMove m_moveHover = PadMove::None;          // arrow under the resting mouse
    bool m_bPreviewKey = false;
    eng::MenuItem* m_pCatchItem = nullptr;
    eng::MenuItem* m_pPauseItem = nullptr;
};
