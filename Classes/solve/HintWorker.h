// HintWorker: one hint searched on a thread of its own, so that no frame
// waits for it. start() begins a search from a board (stopping and
// forgetting any earlier one), take() hands over the answer once it is
// there, cancel() raises the search's stop flag and forgets it. Each start
// has a number of its own, and an answer carries it, so an answer from
// before a cancel can never be taken for the board of a later start.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "rules/BoardState.h"
#include "solve/Hint.h"

namespace solver {

class HintWorker {
public:
    explicit HintWorker(const HintSearch& search) : m_search(search) {}
    ~HintWorker();
    HintWorker(const HintWorker&) = delete;
    HintWorker& operator=(const HintWorker&) = delete;

    void start(const BoardState& state);
    void cancel();
    // A search was started and neither taken nor cancelled.
    bool isBusy() const { return m_bBusy; }
    // The answer of the running start once it is there; nullopt before.
    std::optional<HintPlan> take();
    // Blocks until the running start has its answer, then takes it
    // (nullopt when nothing runs). For the driver, which waits on purpose.
    std::optional<HintPlan> wait();

private:
    void join();

    const HintSearch& m_search;
    std::thread m_thread;
    std::shared_ptr<std::atomic<bool>> m_pStop;
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::optional<HintPlan> m_answer;  // guarded by m_mutex
    uint64_t m_lAnswerFor = 0;         // the start the answer belongs to; guarded by m_mutex
    uint64_t m_lStart = 0;             // the running start's number
    bool m_bBusy = false;
};

}  // namespace solver
