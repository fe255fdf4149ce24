// map_gen: writes the stage maps Resources/image/STEM.tmx from the text
// layouts in assets/maps. With --check it writes nothing and reports every
// map whose committed file differs from what it would write.
//
//   map_gen LAYOUT_DIR RESOURCES_DIR [--check]
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "tools/maps/MapSet.h"

int main(int argc, char** argv) {
    if (argc < 3 || (argc == 4 && std::strcmp(argv[3], "--check") != 0) || argc > 4) {
        std::fprintf(stderr, "usage: map_gen LAYOUT_DIR RESOURCES_DIR [--check]\n");
        return 2;
    }
    const std::string layoutDir = argv[1];
    const std::string resourcesDir = argv[2];
    const bool bCheck = argc == 4;
    std::vector<std::string> stems;
    std::string error;
    if (!maps::readMapList(layoutDir, stems, error)) {
        std::fprintf(stderr, "map_gen: %s\n", error.c_str());
        return 1;
    }
    int failures = 0;
    for (const std::string& stem : stems) {
        std::string tmx;
        if (!maps::generateMap(layoutDir, stem, tmx, error)) {
            std::fprintf(stderr, "map_gen: %s\n", error.c_str());
            ++failures;
            continue;
        }
        const std::string path = resourcesDir + "/" + maps::mapResourcePath(stem);
        if (bCheck) {
            std::string committed;
            if (!eng::readFileString(path, eng::FileKind::Map, committed) || committed != tmx) {
                std::fprintf(stderr, "map_gen: %s differs from its layout\n", path.c_str());
                ++failures;
            }
            continue;
        }
        std::ofstream out(path, std::ios::binary);
        out << tmx;
        if (!out) {
            std::fprintf(stderr, "map_gen: %s: cannot write\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
