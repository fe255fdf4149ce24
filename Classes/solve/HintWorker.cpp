#include "solve/HintWorker.h"

namespace solver {

HintWorker::~HintWorker() {
    cancel();
    join();
}

void HintWorker::join() {
    if (m_thread.joinable()) m_thread.join();
}

void HintWorker::start(const BoardState& state) {
    cancel();
    join();  // a stopped search ends within a few thousand boards
    const uint64_t number = ++m_lStart;
    m_pStop = std::make_shared<std::atomic<bool>>(false);
    m_bBusy = true;
    std::shared_ptr<std::atomic<bool>> stop = m_pStop;
    m_thread = std::thread([this, state, number, stop] {
        HintPlan plan = m_search.solve(state, stop.get());
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answer = std::move(plan);
        m_lAnswerFor = number;
        m_done.notify_all();
    });
}

void HintWorker::cancel() {
    if (m_pStop) m_pStop->store(true);
    m_bBusy = false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answer.reset();
}

std::optional<HintPlan> HintWorker::take() {
    if (!m_bBusy) return std::nullopt;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_answer || m_lAnswerFor != m_lStart) return std::nullopt;
    m_bBusy = false;
    std::optional<HintPlan> out = std::move(m_answer);
    m_answer.reset();
    return out;
}

std::optional<HintPlan> HintWorker::wait() {
    if (!m_bBusy) return std::nullopt;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [this] { return m_answer && m_lAnswerFor == m_lStart; });
    }
    return take();
}

}  // namespace solver
