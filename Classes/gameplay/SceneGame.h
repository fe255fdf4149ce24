// SceneGame: the gameplay scene every stage derives from. It holds the board
// of one stage attempt (tile map, objects, coins, the hero, the held object,
// lives and the game status), builds the common scene (board, HUD, pad, catch
// and pause buttons), starts a step while a pad direction is held, and turns
// what the board rules work out for that step into actions on the hero and
// the held object. The rules themselves live in rules/MoveOutcome.h and are
// never re-derived here: each step is resolved once when it starts, and the
// actions then play its events in order, applying each to the scene's state
// at the moment the animation reaches it.
//
// Sections (and the files that implement them):
//   [SETUP]  construction, the set-up steps, board queries           SceneGameSetup.cpp
//   [FRAME]  the per-frame step trigger, touches, pause and resume   SceneGameFrame.cpp
//   [PREVIEW] the marks of a move previewed on the desktop            SceneGamePreview.cpp
//   [HINT]   the desktop's hint: the next move of a way from here      SceneGameHint.cpp
//   [HUD]    coin counter and life bar                               SceneGameHud.cpp
//   [MOVE]   pad steps: straight halves, arc halves, object moves     SceneGameMove.cpp
//   [TILE]   cells entered: coins, pits, bumps and lives              SceneGameTile.cpp
//   [HOLD]   the catch button, balloons, a held object in a pit, the
//            desktop's held cue                                       SceneGameHold.cpp
//   [COIN]   scattering, collecting and flying coins                  SceneGameCoin.cpp
//   [RESULT] the clear bookkeeping, win and loss presentations and
//            the result buttons                                      SceneGameResult.cpp
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "gameplay/PadInput.h"
#include "gameplay/PushButton.h"
#include "gameplay/SceneGameText.h"
#include "rules/BoardState.h"
#include "rules/MoveInfo.h"
#include "rules/MoveOutcome.h"
#include "rules/MovePreview.h"
#include "rules/ObjectEx.h"
#include "rules/PosEx.h"
#include "rules/TileLayers.h"
#include "solve/Search.h"

namespace eng {
class Event;
class FiniteTimeAction;
class Label;
class MenuItemSprite;
class Sprite;
class TMXTiledMap;
class Touch;
}  // namespace eng

class CharaYB;
class HintSession;
struct StageDef;

class SceneGame : public eng::Layer {
public:
    // Action tags on the hero: its walking loop, and every movement of a step
    // (a hero running a tag-2 action is in a step). Object moves carry tag 2 too.
    static constexpr int kTagWalk = 1;
    static constexpr int kTagStep = 2;

    SceneGame();
    ~SceneGame() override;

    // This scene becomes the running game (GameApp::m_pSceneGame, its pad
    // plugged into the host's pad seam), or stops being it.
    void setRunning(bool bRunning);

    // ---- Virtual operations, in slot order ---------------------------------
    // The clear test, run at the end of every completed step.
    virtual bool isClear();
    // True when the game status equals status.
    virtual bool isGameStatus(int status);
    // The win presentation, run right after eventComplete().
    virtual void effectComplete();
    // The loss presentation, run once when the status has become 3.
    virtual void effectGameOver();
    // The win bookkeeping (clear count, slot commit), run before effectComplete().
    virtual void eventComplete();

    // ---- [SETUP] ------------------------------------------------------------
    // The common set-up. A stage sets m_ssMapFile, calls this, and goes on
    // placing its hero, objects, goal and coins only when it returns true.
    bool init() override;
    void initLayer();
    void initButton();
    void initMap(const char* file);
    void initCoin();
    void initLife();
    void initYB();

    // ---- [FRAME] ------------------------------------------------------------
    // Per-frame callback: starts a step while a pad direction is held in play.
    void update(float dt) override;
    void pauseGame();
    void resumeGame();
    void menuCallbackPause(eng::Ref* sender);
    // Closes the open pause screen as its back button does (a pause key).
    void closePauseScreen();

    // The pad's touch bookkeeping (every touch is claimed).
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // ---- [SETUP] board queries -----------------------------------------------
    // Board queries for the stage set-ups, over the plain rules.
    PosEx getPosFront(int32_t x, int32_t y) const;  // the hero's front cell; x, y unused
    uint32_t getGID(PosEx pos, const char* layer) const;
    bool isMoveOkPlayer(int32_t x, int32_t y) const;
    void getMovableTile(int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax, std::vector<PosEx>& out) const;
    void getPosEx(int32_t x, int32_t y, eng::Vec2& out) const;
    void getPosEx2(int32_t x, int32_t y, eng::Vec2& out) const;
    void randomPosEx(std::vector<PosEx>& list, int32_t n) const;
    int32_t randomDir() const;
    // The board as the rules see it, built from the members below.
    BoardState getBoardState() const;
    // Sets the members below from state: the hero's cell and facing, lives,
    // status, objects, coins, the goal and the held object. A step's end calls
    // it with the board the rules worked out, so the scene never re-derives
    // lives or the game status; an undo or a restart from a saved board would
    // call it the same way.
    void applyBoardState(const BoardState& state);
    // The tile layers of the loaded map as the rules read them.
    const TileLayers& getTileLayers() const { return m_layers; }
    // Turns the hero to facing lDir and restarts its walking loop.
    void setFacingYB(int32_t lDir);

    // ---- [PREVIEW] ----------------------------------------------------------
    // The marks of the move the pad previews now; none while paused, out of
    // play, or during a step.
    std::vector<PreviewCell> getPreviewCells() const;
    // Redraws the marks (the preview's and the hint's) when they changed.
    void refreshPreview();

    // ---- [HINT] -------------------------------------------------------------
    // Gives the stage its hint (a stage with a definition, on the desktop;
    // stages without one have none). def must outlive the scene.
    void enableHint(const StageDef& def);
    // H or the controller's Y: a hint for the board at rest (asked during a
    // step, it waits for the step's end). Nothing while paused or out of play.
    void askHint();
    // The driver's wait for the answer of a hint under way.
    void waitForHint();
    // The session, or null where the stage has no hint.
    const HintSession* getHint() const;
    // The move the hint marks now, if any (at rest in play only).
    std::optional<solver::SolverMove> getHintMove() const;
    // The cells the hinted move marks, as the preview would mark them.
    std::vector<PreviewCell> getHintCells() const;

    // ---- [HUD] --------------------------------------------------------------
    void updateCoin();
    void updateLife();
    // What the stage asks; the card stage's pieces go home instead.
    virtual StageGoal getStageGoal() const;
    // On the desktop, the goal in one line for the first seconds of play;
    // the pause screen, which says it too, takes it away.
    void showGoalLine();
    void hideGoalLine();

    // ---- [MOVE] -------------------------------------------------------------
    void movePlayer();
    void movePlayer1();
    void movePlayer2();
    void movePlayerT1(eng::Vec2 pivot, float angle, long sign, int newFacing);
    void movePlayerT2(eng::Vec2 pivot, float angle, long sign, int newFacing, int segment);
    void moveObject(float duration, bool moveEntry);
    void checkFront();
    // A hero running a tag-2 action is in a step.
    bool isStepRunning() const;
    // Events of the current (or last) step not played yet; 0 once a step is over.
    size_t getStepEventsLeft() const { return m_outcome.aryEvent.size() - m_lEventNext; }

    // ---- [TILE] -------------------------------------------------------------
    bool tileActionPlayer(PosEx cell);
    void moveBack(std::vector<eng::FiniteTimeAction*>& seq);
    int32_t isGameOver() const;
    // The knock-back star over the hero.
    void effectStar();

    // ---- [HOLD] -------------------------------------------------------------
    void menuCallbackCatch(eng::Ref* sender);
    bool tileActionObject(PosEx cell);
    // On the desktop, shows what is held: white corners on the held object and
    // the catch button drawn pressed. Nothing on a touch screen.
    void refreshHeldCue();

    // ---- [COIN] -------------------------------------------------------------
    // Scatters coins over free cells; the last step of a stage's set-up.
    void placeCoin();
    // Collects the coin on cell: credits "COIN" at once, then flies it home.
    void moveCoin(PosEx& cell);
    // A coin flight from cell without a credit (a reward shown on the board).
    void moveCoinClear(PosEx cell);

    // ---- [RESULT] -----------------------------------------------------------
    // The result button rows of a won stage: with a successor, the last stage
    // cleared for the first time, and cleared again.
    void effectComplete1();
    void effectComplete2();
    void effectComplete3();
    // The hero's fall at game over (and, on an even draw, an interstitial).
    void effectGameOverYB();
    // The result buttons; a stage played from a map file ends the program instead.
    virtual void buttonCallbackHome(eng::Ref* sender);
    virtual void buttonCallbackRetry(eng::Ref* sender);
    virtual void buttonCallbackSelect(eng::Ref* sender);
    virtual void buttonCallbackNext(eng::Ref* sender);

    // ---- Members, in declaration order ----------------------------------------
    std::string m_ssMapFile;
    bool m_bPause = false;
    eng::TMXTiledMap* m_pMap = nullptr;
    std::map<PosEx, ObjectEx> m_mapObject;
    std::map<PosEx, ObjectEx> m_mapCoin;
    std::list<PushButton> m_listButton;
    int32_t m_lKey = 0;
    CharaYB* m_pYB = nullptr;
    PosEx m_posYB;
    ObjectEx* m_pCatch = nullptr;  // points into m_mapObject
    MoveInfo m_mvInf;
    eng::Sprite* m_pMsg = nullptr;
    eng::Label* m_pLblCoin = nullptr;
    eng::Label* m_pLblLife = nullptr;
    int32_t m_lLife = kLivesAtStart;
    PosEx m_posGoal;
    eng::Layer* m_pLayerOverlay = nullptr;
    eng::Layer* m_pLayerBoard = nullptr;
    eng::Layer* m_pLayerBtn = nullptr;
    int32_t m_lStatus = kStatusPlaying;
    // The pad's way in for touches, keys and controllers; the only writer of m_lKey.
    PadInput m_pad{*this, m_listButton, m_lKey};

protected:
    // The screen shown over the paused game, at z-order 15.
    virtual eng::Node* createPauseScreen();

    // ---- [RESULT] pieces every stage's presentations share ------------------
    // Hides the pad and the buttons, stops the music and plays music.
    void beginResult(const char* music);
    // The red banner map (at bannerZ) and title over it, sliding in from the right.
    void addResultBanner(const char* title, int bannerZ);
    // A result button in column `column` of `columns`, below the bottom edge;
    // after `delay` it jumps up into place.
    void addResultButton(const char* text, int columns, int column, float delay,
                         const std::function<void(eng::Ref*)>& callback);
    // HOME (to the home screen) in column 0 and STAGE SELECT (onSelect) in
    // column 1 of `columns`, jumping up after homeDelay and selectDelay.
    void addHomeAndSelectButtons(int columns, float homeDelay, float selectDelay,
                                 const std::function<void(eng::Ref*)>& onSelect);
    // The whole loss presentation: the music, the hero's fall, "GAME OVER",
    // then HOME, STAGE SELECT (onSelect) and RETRY (onRetry).
    void presentGameOver(const std::function<void(eng::Ref*)>& onSelect,
                         const std::function<void(eng::Ref*)>& onRetry);

private:
    // ---- Playing back the step in progress ------------------------------------
    // The next event of the step when it is of this kind (and on this cell,
    // when given); it is then consumed. Null otherwise.
    const MoveEvent* takeEvent(MoveEventKind kind, const PosEx* cell = nullptr);
    // The hero has reached the end of its step.
    void arriveStep();
    // After the arrival: the clear test, else the balloon check.
    void endOfStepCheck();
    // Runs the bump on the hero.
    void runBump();
    // After the bump's landing.
    void bumpEnd();
    // A held object's move whose landing is due now (the hero's half-way or
    // arrival check happens in the same frame) lands before the hero's check,
    // whichever node the engine steps first.
    void landHeldObject();
    // The object's move has ended on cell.
    void landObject(PosEx cell);
    // Moves the held object's board entry to cell and keeps m_pCatch on it.
    void moveHeldEntry(const PosEx& cell);
    void showBalloon(const char* frame);
    void removeBalloon();
    // The hero falls into the pit on cell.
    void fallYB(const PosEx& cell, bool bEndsGame);
    // A fall (the hero's or a held object's) starts, and its spin has ended.
    // The loss presentation waits until every fall of the hero or of a rock
    // under way has played out, and runs once, when a fall or the last
    // life's bump ended the game. Rubble never ends the game, so its fall
    // holds nothing back (bHoldsResult false).
    void beginFall(bool bHoldsResult) {
        ++m_lFalling;
        if (bHoldsResult) ++m_lFallingHolding;
    }
    void endFall(bool bEndsGame, bool bHoldsResult);
    void presentGameOverWhenDue();
    float getVisibleWidth() const;
    // In play, not paused, and no step, fall or landing under way.
    bool isBoardAtRest() const;
    // A move, a catch or a pause begins: the hint's search stops.
    void interruptHint();
    // Feeds the board at rest to the hint and redraws what it shows.
    void updateHint();
    void showHint();

    TileLayers m_layers;                    // the map's layers as the rules read them
    MoveOutcome m_outcome;                  // the step in progress as the rules resolved it
    size_t m_lEventNext = 0;                // next event of m_outcome to play
    std::optional<PosEx> m_posObjLanding;   // cell the held object is moving onto
    int32_t m_lFalling = 0;                 // falls whose spin is still running
    int32_t m_lFallingHolding = 0;          // those of them the loss presentation waits for
    bool m_bGameOverDue = false;            // a fall ended the game; the presentation waits for the rest
    eng::RefPtr<eng::Node> m_pPauseScreen;  // open pause screen, or none
    eng::Node* m_pPreviewLayer = nullptr;   // the marks drawn on the board, or none yet
    std::vector<PreviewCell> m_aryPreviewShown;  // the preview's marks drawn now
    std::vector<PreviewCell> m_aryHintShown;     // the hint's marks drawn now
    const StageDef* m_pHintDef = nullptr;        // the stage a hint searches, or none
    std::unique_ptr<HintSession> m_pHint;        // made on the first question
    eng::Node* m_pHintText = nullptr;            // the thinking mark or the message, or none
    std::string m_ssHintShown;                   // its text
    eng::Node* m_pHintButton = nullptr;          // the button the hint frames, or none
    eng::Node* m_pHintFrame = nullptr;           // that frame
    eng::MenuItemSprite* m_pCatchButton = nullptr;  // the catch button's item
    eng::RefPtr<eng::Node> m_pHeldMark;         // the held cue's corners, made when first needed
    eng::Node* m_pHeldCueOn = nullptr;          // the object sprite wearing them, or none
    bool m_bGoalLineShown = false;              // the first frame has shown the goal line
    eng::Node* m_pGoalLine = nullptr;           // the goal line while it shows, or none
};
