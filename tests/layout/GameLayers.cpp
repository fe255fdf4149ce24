#include "GameLayers.h"

#include <fstream>
#include <sstream>

std::vector<std::string> readGameLayers(const std::filesystem::path& cmakeFile) {
    std::ifstream in(cmakeFile);
    const std::string opening = "set(PETA_GAME_LAYERS ";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(opening, 0) != 0) continue;
        const size_t close = line.find(')');
        std::istringstream words(line.substr(opening.size(), close - opening.size()));
        std::vector<std::string> layers;
        for (std::string word; words >> word;) layers.push_back(word);
        return layers;
    }
    return {};
}
