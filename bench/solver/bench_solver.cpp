// bench_solver: how long the level solver takes on each stage's first play
// and how many states it visits (breadth first, except the Trash stage's
// bounded best-first search). One benchmark per stage, each run once (the
// Manji stage alone visits millions of states), then the table with totals.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tools/solver/StageBoard.h"
#include "tools/solver/StageSolve.h"
#include "tools/solver/StageStarts.h"

namespace {

struct Row {
    int lStage = 0;
    size_t lMoves = 0;
    bool bOptimal = false;
    size_t lStates = 0;
    double fSeconds = 0;
};

std::vector<Row>& rows() {
    static std::vector<Row> s_rows;
    return s_rows;
}

void BM_FirstPlay(benchmark::State& state) {
    const StageDef* def = stageDef(static_cast<int32_t>(state.range(0)));
    TileLayers layers;
    std::string error;
    if (def == nullptr || !solver::loadStageLayers(PETA_RESOURCES_DIR, *def, layers, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const solver::StageStart start = solver::referenceStart(*def, layers);
    solver::SolveResult r;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        r = solver::solveStart(*def, layers, start);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(r.lStates);
        rows().push_back(Row{def->lNo, r.aryMove.size(), r.bOptimal, r.lStates, seconds});
    }
    if (!r.bSolved) state.SkipWithError("no solution");
    state.counters["moves"] = static_cast<double>(r.aryMove.size());
    state.counters["states"] = static_cast<double>(r.lStates);
    state.counters["expanded"] = static_cast<double>(r.lExpanded);
}

BENCHMARK(BM_FirstPlay)->DenseRange(1, kStageCount)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    eng::setLogSink([](const std::string&) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (rows().empty()) return 0;
    std::printf("\n| Stage | Moves | Fewest | States | Time (s) |\n|---|---|---|---|---|\n");
    size_t lStates = 0;
    double fSeconds = 0;
    for (const Row& row : rows()) {
        std::printf("| %d | %zu | %s | %zu | %.3f |\n", row.lStage, row.lMoves, row.bOptimal ? "yes" : "no",
                    row.lStates, row.fSeconds);
        lStates += row.lStates;
        fSeconds += row.fSeconds;
    }
    std::printf("| total | | | %zu | %.3f |\n", lStates, fSeconds);
    return 0;
}
