// Saving the settings store ("DT_MGR", its eight keys) with the flush that
// makes it durable, on a real file in a fresh temporary folder. Each
// iteration changes the volume first, as the settings screen does, so every
// save really writes and syncs. Reported as the median of repetitions.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/UserDefaults.h"
#include "store/Conversions.h"
#include "store/DataMgr.h"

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

}  // namespace

BENCHMARK_MAIN();
