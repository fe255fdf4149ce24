#include "tools/solver/StageBoard.h"

#include "engine/assets/TmxData.h"

namespace solver {

bool loadLayers(const std::string& path, TileLayers& out, std::string& error) {
    std::string reason;
    const std::optional<eng::TmxMapData> map = eng::loadTmx(path, reason);
    if (!map) {
        error = path + ": cannot read the map: " + reason;
        return false;
    }
    out = TileLayers{};
    out.lWidth = map->width;
    out.lHeight = map->height;
    for (const eng::TmxLayer& layer : map->layers) {
        if (out.mapLayer.count(layer.name) == 0) {  // the first layer of a name wins, as the engine finds it
            out.setLayer(layer.name, layer.gids);
        }
    }
    return true;
}

// Only builds the path; errors come from loadLayers.
bool loadStageLayers(const std::string& resourcesDir, const StageDef& def, TileLayers& out, std::string& error) {
    return loadLayers(resourcesDir + "/" + def.ssMapFile, out, error);
}

}  // namespace solver
