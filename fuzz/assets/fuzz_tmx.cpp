// Fuzz target: arbitrary bytes through the TMX map reader, then every query
// on whatever map came out.
#include <cstddef>
#include <cstdint>

#include "engine/assets/TmxData.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::setLogSink([](const std::string&) {});
    const std::optional<eng::TmxMapData> map = eng::loadTmx(eng::Bytes(data, data + size), "", "fuzz.tmx");
    if (map) {
        for (const eng::TmxLayer& layer : map->layers) {
            for (int row = -1; row <= layer.height; ++row) {
                for (int col = -1; col <= layer.width; ++col) {
                    (void)map->findTilesetForGid(map->getGid(layer.name, col, row));
                }
            }
        }
    }
    return 0;
}
