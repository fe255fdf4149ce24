// bench_hint: how long the in-game hint takes, and how much memory its
// search uses, from boards a player reaches by random play. For every stage,
// lPositions boards (seeded random play of up to 40 presses from the stage's
// start) are each asked for a hint the way the game asks (HintSearch on one
// thread); the table gives the p50, p99 and worst time, the largest search
// tables, the process's peak resident memory, and what the answers were,
// against the budgets: p99 under 100 ms on stages 1-13 (proven fewest
// moves), under 1 s on stage 14 (some way), search memory under 64 MB.
//
//   build/bench/bench_hint [POSITIONS]      (200 by default)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "rules/StageDefs.h"
#include "solve/Hint.h"
#include "tools/solver/RandomPlay.h"
#include "tools/solver/StageBoard.h"

namespace {

constexpr size_t kMaxPlayMoves = 40;
constexpr double kBudgetProvenMs = 100;
constexpr double kBudgetWayMs = 1000;
constexpr double kBudgetMemoryMb = 64;

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

double peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    eng::setLogSink([](const std::string&) {});
    const size_t lPositions = argc > 1 ? static_cast<size_t>(std::strtoul(argv[1], nullptr, 10)) : 200;
    std::printf("\nHint from %zu random-play boards per stage (up to %zu presses from the start), one thread\n",
                lPositions, kMaxPlayMoves);
    std::printf(
        "| No. | Answers (way / proven / no way / gave up) | p50 (ms) | p99 (ms) | worst (ms) | "
        "search peak (MB) | budget p99 | met |\n|---|---|---|---|---|---|---|---|\n");
    bool bAllMet = true;
    double worstSearchMb = 0;
    for (const StageDef& def : stageDefs()) {
        TileLayers layers;
        std::string error;
        if (!solver::loadStageLayers(PETA_RESOURCES_DIR, def, layers, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        const solver::HintSearch search(def, layers);
        const std::vector<BoardState> boards =
            solver::randomReachables(def, layers, lPositions, kMaxPlayMoves, static_cast<uint32_t>(def.lNo));
        std::vector<double> ms;
        size_t ways = 0, proven = 0, none = 0, gaveUp = 0, peakBytes = 0;
        for (const BoardState& board : boards) {
            const auto t0 = std::chrono::steady_clock::now();
            const solver::HintPlan plan = search.solve(board);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            peakBytes = std::max(peakBytes, plan.lPeakBytes);
            if (plan.kind == solver::HintKind::Move) ++ways;
            if (plan.kind == solver::HintKind::Move && plan.bProven) ++proven;
            if (plan.kind == solver::HintKind::NoWay) ++none;
            if (plan.kind == solver::HintKind::GaveUp) ++gaveUp;
        }
        const bool bWayOnly = def.rectRubble.has_value();
        const double budget = bWayOnly ? kBudgetWayMs : kBudgetProvenMs;
        const double p99 = percentile(ms, 0.99);
        const double searchMb = static_cast<double>(peakBytes) / (1024.0 * 1024.0);
        worstSearchMb = std::max(worstSearchMb, searchMb);
        const bool bMet = p99 < budget && searchMb < kBudgetMemoryMb && (bWayOnly || proven + none == boards.size());
        bAllMet = bAllMet && bMet;
        std::printf("| %d | %zu / %zu / %zu / %zu | %.2f | %.2f | %.2f | %.1f | < %.0f ms%s | %s |\n", def.lNo, ways,
                    proven, none, gaveUp, percentile(ms, 0.5), p99, *std::max_element(ms.begin(), ms.end()), searchMb,
                    budget, bWayOnly ? " (a way)" : " (proven)", bMet ? "yes" : "NO");
        std::fflush(stdout);
    }
    std::printf("Search tables at most %.1f MB (budget %.0f MB); process peak resident %.1f MB.\n", worstSearchMb,
                kBudgetMemoryMb, peakResidentMb());
    std::printf("All budgets met: %s\n", bAllMet ? "yes" : "no");
    return 0;
}
