// One tick of the engine with 1,000 sprites each running a move, headless,
// against the same 1,000 position updates done in a plain loop. The ratio is
// what the scene graph, the scheduler and the action manager cost.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/action/CompositeActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kSprites = 1000;
constexpr float kFrame = 1.0f / 60.0f;

void BM_EngineTickWithMovingSprites(benchmark::State& state) {
    eng::Scene* scene = eng::Scene::create();
    eng::Director* director = eng::Director::getInstance();
    director->runWithScene(scene);
    for (int i = 0; i < kSprites; ++i) {
        eng::Sprite* sprite = eng::Sprite::create();
        sprite->setPosition(static_cast<float>(i % 640), static_cast<float>(i % 960));
        // Back and forth for ever, so every tick moves every sprite.
        sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveBy::create(1.0f, eng::Vec2(50, 20)), eng::MoveBy::create(1.0f, eng::Vec2(-50, -20)))));
        scene->addChild(sprite);
    }
    eng::NullRenderer renderer;
    for (auto _ : state) {
        director->mainLoop(kFrame);
        director->drawScene(renderer);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    eng::Director::destroyInstance();
}
BENCHMARK(BM_EngineTickWithMovingSprites)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_PlainLoopPositionUpdates(benchmark::State& state) {
    struct Mover {
        eng::Vec2 start, delta, position;
        double elapsed;
    };
    std::vector<Mover> movers(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        movers[i].start = eng::Vec2(static_cast<float>(i % 640), static_cast<float>(i % 960));
        movers[i].delta = eng::Vec2(50, 20);
        movers[i].elapsed = 0.0;
    }
    for (auto _ : state) {
        for (Mover& m : movers) {
            m.elapsed += kFrame;
            if (m.elapsed >= 2.0) m.elapsed -= 2.0;
            const float t = static_cast<float>(m.elapsed < 1.0 ? m.elapsed : 2.0 - m.elapsed);
            m.position = m.start + m.delta * t;
        }
        benchmark::DoNotOptimize(movers.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_PlainLoopPositionUpdates)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
