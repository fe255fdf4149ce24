// The start-up share of the game's assets: registering the atlas (imgInit),
// loading the bitmap font, and preloading the sound table (sndLoad), with the
// desktop's audio as the game makes it: the device opened and the effects
// decoded on a worker thread, off the launch's path.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "desktop/sdl/LateAudioPlayer.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/store/UserDefaults.h"
#include "app/GameShell.h"

namespace {

void BM_StartupAssets(benchmark::State& state) {
    auto store = eng::UserDefaults::open("");
    // SDL's "disk" driver stands in for a sound card, writing the mix to
    // /dev/null, so the device and the decoding are real on machines without
    // one.
    setenv("SDL_AUDIODRIVER", "disk", 0);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
    for (auto _ : state) {
        // A fresh player each time: a kept one would serve its cached sounds.
        std::unique_ptr<eng::AudioPlayer> audio = desktop::createDesktopAudioInBackground();
        eng::Director::getInstance()->getFileUtils()->setResourceRoot(PETA_RESOURCES_DIR);
        auto app = std::make_unique<GameShell>(*store, *audio);
        app->datInit();
        app->imgInit();
        benchmark::DoNotOptimize(eng::Label::createWithBMFont("fonts/PixelMplus12.fnt", "岩盤リレー"));
        app->sndLoad();
        // The launch is over; the worker finishes (or is stopped) untimed.
        // Closing the device waits out its buffers (SDL plays them to the
        // end: about 70 ms), which is why the iterations are counted below.
        state.PauseTiming();
        app.reset();
        audio.reset();
        eng::Director::destroyInstance();
        state.ResumeTiming();
    }
}
// A fixed count: left to itself the library would run the launch (about a
// millisecond) thousands of times, each followed by an untimed close of
// the device, and the benchmark would take minutes.
BENCHMARK(BM_StartupAssets)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
