// Saving the settings store ("DT_MGR", its eight keys) with the flush that
// makes it durable, on a real file in a fresh temporary folder. Each
// iteration changes the volume first, as the settings screen does, so every
// save really writes and syncs. Reported as the median of repetitions.
//
// A slot commit (savCommit): the slot list and the slot store of a slot in
// use, with the game's stage table and card master, both written and
// flushed. Each iteration adds a coin first, as collecting one does.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/GameApp.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/assets/FileUtils.h"
#include "engine/store/UserDefaults.h"
#include "platform/AppPlatform.h"
#include "platform/PlatformBridge.h"
#include "store/JsMaster.h"
#include "store/Conversions.h"
#include "store/DataMgr.h"
#include "store/SaveSlots.h"

namespace {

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
                if (!settings.save()) {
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
        GameApp app(*store, audio);
        std::string master;
        if (!store->isPersistent()) {
            state.SkipWithError("cannot open the store file");
        } else if (!eng::readFileString(std::string(PETA_RESOURCES_DIR) + "/js.strings", master)) {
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
            for (auto _ : state) {
                savAddCoin(app.m_dtSav, 1);
                savCommit();
            }
        }
        AppPlatform::setBridge(nullptr);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(BM_SavCommit)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
