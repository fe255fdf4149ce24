// Saving the settings store ("DT_MGR", its eight keys) and waiting for the
// store's writer to make it durable, on a real file in a fresh temporary folder. Each
// iteration changes the volume first, as the settings screen does, so every
// save really writes and syncs. Reported as the median of repetitions.
//
// A slot commit (savCommit): the slot list and the slot store of a slot in
// use, with the game's stage table and card master, as one commit. Each
// iteration adds a coin first, as collecting one does. Measured twice: the
// main thread's share (savCommit returns once the commit is handed to the
// store's writer; the writer is idle before each one, as it is between a
// player's saves), and the whole durable write (savCommit and the wait until
// the commit is synced). Counters give the median and the worst iteration.
//
// The stage-clear frame: the real game headless on a real file, stage 1
// walked to its goal; the frame that clears the stage (and commits the
// slot) is timed, against the frames of the walk before it. Argument 0 times
// the ticks alone (the game's and the save's share), 1 adds drawing each
// frame offscreen with SDL's software renderer.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/host/DesktopHostPlatform.h"
#include "desktop/sdl/SdlRenderer.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/store/UserDefaults.h"
#include "gameplay/SceneGame.h"
#include "gameplay/StageCatalogue.h"
#include "host/GameHost.h"
#include "platform/AppPlatform.h"
#include "platform/PlatformBridge.h"
#include "store/Conversions.h"
#include "store/DataMgr.h"
#include "tests/support/SilentGameApp.h"
#include "store/JsMaster.h"
#include "store/SaveSlots.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Median and worst of the samples as counters "<name>_median_ms" and
// "<name>_worst_ms".
void reportSpread(benchmark::State& state, const std::string& name, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters[name + "_median_ms"] = ms[ms.size() / 2];
    state.counters[name + "_worst_ms"] = ms.back();
}

std::string makeTempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "peta-bench-store-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return mkdtemp(buffer.data()) != nullptr ? buffer.data() : std::string();
}

void BM_SettingsSave(benchmark::State& state) {
    const std::string folder = makeTempFolder();
    if (folder.empty()) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    {
        auto store = eng::UserDefaults::open(folder + "/UserDefault.sqlite");
        if (!store->isPersistent()) {
            state.SkipWithError("cannot open the store file");
        } else {
            DataMgr settings(*store);
            settings.init("DT_MGR", {"SND_OFF", "SND_VOL", "BGM_OFF", "BGM_VOL", "LEVEL",
                                     "LEVEL_PLAY", "TYPE", "ALLCLEA"});
            settings["SND_OFF"] = "0";
            settings["BGM_OFF"] = "0";
            settings["BGM_VOL"] = "5";
            settings["LEVEL"] = "14";
            settings["LEVEL_PLAY"] = "3";
            settings["TYPE"] = "1";
            settings["ALLCLEA"] = "1";
            uint32_t volume = 0;
            for (auto _ : state) {
                settings["SND_VOL"] = ul2ss(volume++ % 11);
                if (!settings.save() || !store->waitUntilWritten()) {
                    state.SkipWithError("flush failed");
                    break;
                }
            }
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(BM_SettingsSave)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A platform whose clock stands still: the date text costs nothing here.
class FixedDateBridge : public PlatformBridge {
public:
    bool getDateTime(std::string& out) override {
        out = "20150321093015";
        return true;
    }
    void openShareDialog(const std::string&, const char*) override {}
    void jumpUrl(const std::string&) override {}
    void showAdBanner() override {}
    void showAdIcon() override {}
    void hideAdIcon() override {}
    void showAdInterstitial() override {}
};

const char* const kStageIds[] = {"stg_f_1", "stg_f_2",     "stg_f_3", "stg_c_c",    "stg_c_1",
                                 "stg_c_2", "stg_c_naruto", "stg_c_3", "stg_c_4",    "stg_c_5",
                                 "stg_c_maze", "stg_c_toi", "stg_c_manji", "stg_c_trash"};

void BM_SavCommit(benchmark::State& state) {
    const std::string folder = makeTempFolder();
    if (folder.empty()) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    {
        auto store = eng::UserDefaults::open(folder + "/UserDefault.sqlite");
        eng::RecordingAudioPlayer audio;
        FixedDateBridge bridge;
        AppPlatform::setBridge(&bridge);
        SilentGameApp app(*store, audio);
        std::string master;
        if (!store->isPersistent()) {
            state.SkipWithError("cannot open the store file");
        } else if (!eng::readFileString(std::string(PETA_RESOURCES_DIR) + "/js.strings", eng::FileKind::Text, master)) {
            state.SkipWithError("cannot read js.strings");
        } else {
            for (const char* id : kStageIds) app.m_stageInfo.push_back({nullptr, id});
            jsMasterParse(master, app.m_jsMaster);
            dtaySavListLoad();
            savChoose(1);
            // A slot well into the game: every stage cleared, half the cards.
            for (size_t n = 1; n <= app.m_stageInfo.size(); ++n) {
                app.m_dtSav[savGetKeyStr(static_cast<int>(n), "C").c_str()] = "3";
            }
            int i = 0;
            for (const auto& entry : app.m_jsMaster) {
                if (i++ % 2 == 0) app.m_dtSav[savGetKeyStr(entry.first.c_str(), "UL").c_str()] = "1";
            }
            app.m_dtSav["LOGINBONUS"] = "20150320000000";
            std::vector<double> mainThread;
            std::vector<double> durable;
            for (auto _ : state) {
                savAddCoin(app.m_dtSav, 1);
                const Clock::time_point start = Clock::now();
                savCommit();
                mainThread.push_back(millisecondsSince(start));
                if (!store->waitUntilWritten()) {
                    state.SkipWithError("a commit failed");
                    break;
                }
                durable.push_back(millisecondsSince(start));
            }
            reportSpread(state, "main", mainThread);
            reportSpread(state, "durable", durable);
        }
        AppPlatform::setBridge(nullptr);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(BM_SavCommit)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_StageClearFrame(benchmark::State& state) {
    const std::string folder = makeTempFolder();
    if (folder.empty()) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    {
        GameHostConfig config;
        config.resourcesDir = PETA_RESOURCES_DIR;
        config.dataDir = folder;
        config.lang = "en";
        config.date = "20150321093015";
        config.seeded = true;
        // The game logs every tile query; a log on the terminal would be timed too.
        const eng::LogSink previous = eng::setLogSink([](const std::string&) {});
        GameHost host(config, makeDesktopHostPlatform(config.dataDir));
        host.launch();
        host.advanceSeconds(4.0);  // past the loading picture
        savChoose(1);
        GameApp& app = host.app();
        std::unique_ptr<desktop::SdlRenderer> renderer;
        if (state.range(0) != 0) {
            renderer = desktop::SdlRenderer::createOffscreen(640, 960);
            if (!renderer) state.SkipWithError("no offscreen renderer");
        }
        eng::Director* director = eng::Director::getInstance();
        std::vector<double> clearFrames;
        std::vector<double> walkFrames;
        for (auto _ : state) {
            // A first play every time: the hero starts on (5, 2) facing the goal.
            app.m_dtSav[savGetKeyStr(1, "C").c_str()] = "";
            app.m_stgType = 1;
            changeSceneGame(1);
            host.advanceSeconds(1.0);  // through the fade
            if (renderer) director->drawScene(*renderer);  // the textures are decoded on first use
            SceneGame* game = app.m_pSceneGame;
            if (game == nullptr) {
                state.SkipWithError("stage 1 did not start");
                break;
            }
            bool cleared = false;
            for (int frame = 0; frame < 60 * 20 && !cleared; ++frame) {
                game->m_lKey = static_cast<int32_t>(PadMove::Front);
                const Clock::time_point start = Clock::now();
                host.advanceFrame();
                if (renderer) director->drawScene(*renderer);
                const double ms = millisecondsSince(start);
                cleared = game->m_lStatus != kStatusPlaying;
                (cleared ? clearFrames : walkFrames).push_back(ms);
            }
            game->m_lKey = 0;
            if (!cleared || game->m_lStatus == kStatusLost) {
                state.SkipWithError("stage 1 was not cleared by walking ahead");
                break;
            }
            host.userDefaults().waitUntilWritten();
        }
        reportSpread(state, "clear", clearFrames);
        reportSpread(state, "walk", walkFrames);
        eng::setLogSink(previous);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(BM_StageClearFrame)->Unit(benchmark::kMillisecond)->Iterations(30)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
