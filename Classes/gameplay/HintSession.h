// HintSession: what the game scene's hint knows between frames, as plain
// logic over the board (the scene draws it). A hint asked for starts a
// search on the worker once the board is at rest; until the answer comes,
// it is "thinking". An answer counts only for the board it was asked on.
// The plan is kept: while the board stays on the plan's way (the hinted
// move made, or nothing done), the next move comes from it at once; any
// other board drops it. A move or a pause cancels a search under way.
#pragma once

#include <cstddef>
#include <optional>

#include "rules/BoardState.h"
#include "rules/StageDefs.h"
#include "rules/TileLayers.h"
#include "solve/Hint.h"
#include "solve/HintWorker.h"

class HintSession {
public:
    enum class Shown { Nothing, Thinking, Move, NoWay, GaveUp };

    // def and layers must outlive the session.
    HintSession(const StageDef& def, const TileLayers& layers);

    // The player asks for a hint (H, or the controller's Y).
    void ask() { m_bAsked = true; }
    // A move or a catch starts, or the game pauses: a search under way
    // stops, a question not yet asked of the worker is forgotten, and a
    // message goes. A shown move stays in the plan until the board at rest
    // says whether the hinted move was made.
    void interrupt();
    // Once a frame while the board is at rest in play: takes the worker's
    // answer, follows or drops the plan, and starts an asked-for search.
    void atRest(const BoardState& board);
    // The driver's wait: blocks until a search under way answers, then
    // takes the answer for board as atRest does.
    void waitForAnswer(const BoardState& board);

    Shown shown() const;
    // The shown move and its plan (Shown::Move only).
    solver::SolverMove move() const { return m_plan->aryMove[m_lAt]; }
    bool isProven() const { return m_plan && m_plan->bProven; }
    size_t remaining() const { return m_plan ? m_plan->aryMove.size() - m_lAt : 0; }
    // The word the driver prints: a move's name, "none" or "gave up".
    const char* word() const;

private:
    void takeAnswer(solver::HintPlan plan, const BoardState& board);
    void follow(const BoardState& board);
    bool flatten(const BoardState& board, solver::FlatState& out) const { return m_search.flatten(board, out); }

    solver::HintSearch m_search;
    solver::HintWorker m_worker{m_search};
    bool m_bAsked = false;
    std::optional<solver::FlatState> m_askedOn;    // the board the running search started from
    std::optional<solver::HintPlan> m_plan;        // the kept plan, or none
    size_t m_lAt = 0;                              // its next move
    std::optional<solver::HintKind> m_message;     // NoWay or GaveUp on show
    std::optional<solver::FlatState> m_messageOn;  // the board the message is about
};
