#include "tools/maps/MapSet.h"

#include <fstream>

#include "tools/maps/MapLayout.h"
#include "tools/maps/MapStage.h"
#include "tools/maps/MapTmx.h"

namespace maps {

bool readMapList(const std::string& layoutDir, std::vector<std::string>& stems, std::string& error) {
    const std::string path = layoutDir + "/maps.list";
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    // Cleared only once the file is open, so a failed open leaves the caller's list as it was.
    stems.clear();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        stems.push_back(line);
    }
    // An empty list is an error; otherwise a run that made no maps would pass as a success.
    if (stems.empty()) {
        error = path + ": no maps listed";
        return false;
    }
    return true;
}

bool generateMap(const std::string& layoutDir, const std::string& stem, std::string& tmx, std::string& error) {
    MapLayout layout;
    if (!readLayoutFile(layoutDir + "/" + stem + ".layout", stem, layout, error)) {
        return false;
    }
    const MapLayers layers = buildLayers(layout);
    const StageDef* def = stageOfMap(stem);
    const MadeStage stage = def ? firstPlay(*def, layers) : MadeStage{};
    tmx = writeTmx(layers, def ? &stage : nullptr);
    return true;
}

std::string mapResourcePath(const std::string& stem) {
    return "image/" + stem + ".tmx";
}

}  // namespace maps
