// Cost of one frame of the gameplay scene while the hero swings a held rock
// around: holding RFront on open floor repeats a four-arc loop (up, right,
// down, left) forever, so every measured frame but one in 31 lies inside an
// arc with the rock moving too. Measured per frame: the engine's tick alone,
// and the tick plus drawing the frame offscreen. Counters give the median
// frame and its share of the 16.7 ms budget of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "GameplayHarness.h"
#include "desktop/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;

// Hero at (2, 3) facing up with the rock at (2, 4): the loop stays inside
// x 2..4, y 2..4 of the fixture map, clear of its walls and pits.
SceneGameDev* startCarriedLoop(GameplayHarness& h) {
    DevStageSetup setup;
    setup.posHero = PosEx(2, 3);
    setup.lDir = kDirUp;
    setup.aryRock = {PosEx(2, 4)};
    SceneGameDev* game = h.start(setup);
    game->menuCallbackCatch(nullptr);
    game->m_lKey = 2;
    h.frames(8);  // into the first arc
    return game;
}

void reportMedian(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
    const double median = ms[ms.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["budget_pct"] = 100.0 * median / kBudgetMs;
}

void BM_FrameUpdateMidArcCarrying(benchmark::State& state) {
    GameplayHarness h;
    SceneGameDev* game = startCarriedLoop(h);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        h.frames(1);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    if (game->m_pCatch == nullptr || game->m_lStatus != kStatusPlaying) state.SkipWithError("the loop broke");
    reportMedian(state, ms);
}
BENCHMARK(BM_FrameUpdateMidArcCarrying);

void BM_FrameUpdateAndDrawMidArcCarrying(benchmark::State& state) {
    GameplayHarness h;
    std::unique_ptr<desktop::SdlRenderer> renderer = desktop::SdlRenderer::createOffscreen(640, 960);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    SceneGameDev* game = startCarriedLoop(h);
    eng::Director* director = eng::Director::getInstance();
    director->drawScene(*renderer);  // the textures are decoded on first use
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        h.frames(1);
        director->drawScene(*renderer);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    if (game->m_pCatch == nullptr || game->m_lStatus != kStatusPlaying) state.SkipWithError("the loop broke");
    reportMedian(state, ms);
}
BENCHMARK(BM_FrameUpdateAndDrawMidArcCarrying)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
