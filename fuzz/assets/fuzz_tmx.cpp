// Fuzz target: arbitrary bytes through the TMX map reader, then the scene's
// map node and every query on whatever map came out.
#include <cstddef>
#include <cstdint>

#include "engine/assets/TmxData.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/TmxTiledMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::setLogSink([](const std::string&) {});
    const std::optional<eng::TmxMapData> map = eng::loadTmx(eng::Bytes(data, data + size), "", "fuzz.tmx");
    if (map) {
        // The scene's side: sizes and tile rectangles of whatever came out.
        if (eng::TMXTiledMap* scene = eng::TMXTiledMap::createWithData(*map, "fuzz.tmx")) {
            (void)scene->getContentSize();
        }
        eng::AutoreleasePool::drain();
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
