#include "gameplay/HintSession.h"

HintSession::HintSession(const StageDef& def, const TileLayers& layers) : m_search(def, layers) {}

void HintSession::interrupt() {
    m_bAsked = false;
    m_worker.cancel();
    m_askedOn.reset();
    m_message.reset();
}

HintSession::Shown HintSession::shown() const {
    if (m_worker.isBusy() || m_bAsked) return Shown::Thinking;
    if (m_message) return *m_message == solver::HintKind::NoWay ? Shown::NoWay : Shown::GaveUp;
    return m_plan ? Shown::Move : Shown::Nothing;
}

const char* HintSession::word() const {
    switch (shown()) {
    case Shown::Move:
        return solver::moveName(move());
    case Shown::NoWay:
        return "none";
    case Shown::GaveUp:
        return "gave up";
    case Shown::Nothing:
    case Shown::Thinking:
        break;
    }
    return nullptr;
}

void HintSession::follow(const BoardState& board) {
    solver::FlatState now;
    if (!flatten(board, now)) {
        m_plan.reset();
        m_message.reset();
        return;
    }
    if (m_message && !(now == *m_messageOn)) m_message.reset();
    if (!m_plan) return;
    const std::vector<solver::FlatState>& path = m_plan->aryPath;
    if (now == path[m_lAt]) return;  // nothing done yet (or a bump back)
    if (m_lAt + 1 < m_plan->aryMove.size() && now == path[m_lAt + 1]) {
        ++m_lAt;  // the hinted move was made
        return;
    }
    m_plan.reset();  // another move, or the stage is cleared
}

void HintSession::takeAnswer(solver::HintPlan plan, const BoardState& board) {
    solver::FlatState now;
    const bool bSameBoard = m_askedOn && flatten(board, now) && now == *m_askedOn;
    const solver::FlatState askedOn = m_askedOn.value_or(solver::FlatState{});
    m_askedOn.reset();
    if (!bSameBoard || plan.kind == solver::HintKind::Stopped) return;  // the board moved on meanwhile
    if (plan.kind == solver::HintKind::Move) {
        m_plan = std::move(plan);
        m_lAt = 0;
        return;
    }
    m_message = plan.kind;
    m_messageOn = askedOn;
}

void HintSession::atRest(const BoardState& board) {
    if (std::optional<solver::HintPlan> plan = m_worker.take()) takeAnswer(std::move(*plan), board);
    follow(board);
    if (!m_bAsked) return;
    m_bAsked = false;
    if (m_plan) return;  // the kept plan answers at once
    solver::FlatState start;
    m_message.reset();
    if (!flatten(board, start)) {
        m_message = solver::HintKind::GaveUp;
        m_messageOn = solver::FlatState{};
        return;
    }
    m_askedOn = start;
    m_worker.start(board);
}

void HintSession::waitForAnswer(const BoardState& board) {
    if (std::optional<solver::HintPlan> plan = m_worker.wait()) takeAnswer(std::move(*plan), board);
    follow(board);
}
