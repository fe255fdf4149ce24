// bench_solver: the level solver on each stage's first play, today's flat
// A* search beside the solver it replaced (kept under bench/solver/anchor),
// in one run on one machine. One benchmark per stage and solver, each run
// once, then a table of moves, boards, time and the peak resident memory
// of the process during that solve, with totals. The old solver's Trash stage figure is a bounded best-first
// search, not a proven optimum.
//
//   build/bench/bench_solver                 both, every stage
//   build/bench/bench_solver --benchmark_filter=Flat   the new solver only
#include <benchmark/benchmark.h>


#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/solver/anchor/StageSolve.h"
#include "engine/base/Log.h"
#include "tools/solver/ResidentPeak.h"
#include "tools/solver/StageBoard.h"
#include "tools/solver/StageSolve.h"
#include "tools/solver/StageStarts.h"

namespace {

struct Row {
    size_t lMoves = 0;
    bool bOptimal = false;
    size_t lStates = 0;
    double fSeconds = 0;
    double fPeakMb = 0;  // resident memory of the whole process at its peak during the solve
};


std::map<int, Row>& flatRows() {
    static std::map<int, Row> s_rows;
    return s_rows;
}
std::map<int, Row>& anchorRows() {
    static std::map<int, Row> s_rows;
    return s_rows;
}

bool loadStage(benchmark::State& state, const StageDef*& def, TileLayers& layers) {
    def = stageDef(static_cast<int32_t>(state.range(0)));
    std::string error;
    if (def == nullptr || !solver::loadStageLayers(PETA_RESOURCES_DIR, *def, layers, error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    return true;
}

double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_Flat(benchmark::State& state) {
    const StageDef* def = nullptr;
    TileLayers layers;
    if (!loadStage(state, def, layers)) return;
    const solver::StageStart start = solver::referenceStart(*def, layers);
    solver::SolveResult r;
    for (auto _ : state) {
        startResidentPeak();
        const auto t0 = std::chrono::steady_clock::now();
        {
            solver::StageSolver solver(*def, layers);
            r = solver.solve(start);
        }
        const double seconds = secondsSince(t0);
        benchmark::DoNotOptimize(r.lStates);
        flatRows()[def->lNo] = Row{r.aryMove.size(), r.bOptimal, r.lStates, seconds, residentPeakMegabytes()};
    }
    if (!r.bSolved) state.SkipWithError("no solution");
    state.counters["moves"] = static_cast<double>(r.aryMove.size());
    state.counters["states"] = static_cast<double>(r.lStates);
}

void BM_Anchor(benchmark::State& state) {
    const StageDef* def = nullptr;
    TileLayers layers;
    if (!loadStage(state, def, layers)) return;
    const solver::StageStart start = solver::referenceStart(*def, layers);
    solver_anchor::SolveResult r;
    for (auto _ : state) {
        startResidentPeak();
        const auto t0 = std::chrono::steady_clock::now();
        r = solver_anchor::solveStart(*def, layers, start);
        const double seconds = secondsSince(t0);
        benchmark::DoNotOptimize(r.lStates);
        anchorRows()[def->lNo] = Row{r.aryMove.size(), r.bOptimal, r.lStates, seconds, residentPeakMegabytes()};
    }
    if (!r.bSolved) state.SkipWithError("no solution");
    state.counters["moves"] = static_cast<double>(r.aryMove.size());
    state.counters["states"] = static_cast<double>(r.lStates);
}

BENCHMARK(BM_Flat)->DenseRange(1, kStageCount)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Anchor)->DenseRange(1, kStageCount)->Iterations(1)->Unit(benchmark::kMillisecond);

std::string cell(const std::map<int, Row>& rows, int n, bool bTime) {
    const auto it = rows.find(n);
    if (it == rows.end()) return "-";
    char buf[64];
    if (bTime) {
        std::snprintf(buf, sizeof buf, "%.3f", it->second.fSeconds);
    } else {
        std::snprintf(buf, sizeof buf, "%zu%s", it->second.lMoves, it->second.bOptimal ? "" : " (not fewest)");
    }
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    eng::setLogSink([](const std::string&) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (flatRows().empty() && anchorRows().empty()) return 0;
    std::printf("\n| Stage | Moves (before) | Moves (now) | States (before) | States (now) | Time s (before) | "
                "Time s (now) | Peak resident MB (before) | Peak resident MB (now) |\n|---|---|---|---|---|---|---|---|---|\n");
    Row before, now;
    for (int n = 1; n <= kStageCount; ++n) {
        const Row a = anchorRows().count(n) ? anchorRows()[n] : Row{};
        const Row f = flatRows().count(n) ? flatRows()[n] : Row{};
        std::printf("| %d | %s | %s | %zu | %zu | %s | %s | %.1f | %.1f |\n", n, cell(anchorRows(), n, false).c_str(),
                    cell(flatRows(), n, false).c_str(), a.lStates, f.lStates, cell(anchorRows(), n, true).c_str(),
                    cell(flatRows(), n, true).c_str(), a.fPeakMb, f.fPeakMb);
        before.lStates += a.lStates;
        now.lStates += f.lStates;
        before.fSeconds += a.fSeconds;
        now.fSeconds += f.fSeconds;
        before.fPeakMb = std::max(before.fPeakMb, a.fPeakMb);
        now.fPeakMb = std::max(now.fPeakMb, f.fPeakMb);
    }
    std::printf("| total | | | %zu | %zu | %.3f | %.3f | %.1f | %.1f |\n", before.lStates, now.lStates, before.fSeconds,
                now.fSeconds, before.fPeakMb, now.fPeakMb);
    return 0;
}
