// The start-up share of the game's assets: registering the atlas (imgInit),
// loading the bitmap font, and preloading the sound table (sndLoad).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "store/GameApp.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/store/UserDefaults.h"
#include "desktop/sdl/SdlAudioPlayer.h"

namespace {

void BM_StartupAssets(benchmark::State& state) {
    auto store = eng::UserDefaults::open("");
    // The real mixer decodes every Ogg file as it preloads. SDL's "disk"
    // driver stands in for a sound card, writing the mix to /dev/null, so the
    // decoding is measured on machines without one.
    setenv("SDL_AUDIODRIVER", "disk", 0);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
    for (auto _ : state) {
        // A fresh player each time: a kept one would serve its cached sounds.
        std::unique_ptr<eng::AudioPlayer> audio = desktop::createDesktopAudio();
        eng::Director::getInstance()->getFileUtils()->setResourceRoot(PETA_RESOURCES_DIR);
        GameApp app(*store, *audio);
        app.datInit();
        app.imgInit();
        benchmark::DoNotOptimize(eng::Label::createWithBMFont("fonts/PixelMplus12.fnt", "岩盤リレー"));
        app.sndLoad();
        eng::Director::destroyInstance();
    }
}
BENCHMARK(BM_StartupAssets)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
