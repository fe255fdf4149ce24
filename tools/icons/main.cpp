// icon_gen: the desktop icons of the game, drawn from its pixel art. The
// 16 x 16 source assets/art/desktop/icon.art is enlarged by whole numbers
// (nearest neighbour) to every size a desktop asks for, so no size blurs.
//
//   icon_gen ART_DIR OUT_DIR NAME
//
// writes OUT_DIR/SIZExSIZE/apps/NAME.png for SIZE 16, 32, 48, 64, 128, 256, 512.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/atlas/ArtLibrary.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon_gen ART_DIR OUT_DIR NAME\n");
        return 2;
    }
    const std::string outDir = argv[2];
    const std::string name = argv[3];
    art::ArtLibrary library;
    std::string error;
    const art::Canvas* icon = library.openLibrary(argv[1], error) ? library.renderSource("desktop/icon", error) : nullptr;
    if (!icon) {
        std::fprintf(stderr, "icon_gen: %s\n", error.c_str());
        return 1;
    }
    for (int size : {16, 32, 48, 64, 128, 256, 512}) {
        if (size % icon->width != 0 || icon->width != icon->height) {
            std::fprintf(stderr, "icon_gen: the icon must be square and divide %d\n", size);
            return 1;
        }
        art::Canvas scaled = *icon;
        scaled.scale = size / icon->width;
        const std::string folder = outDir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::filesystem::create_directories(folder);
        if (!tools::writePng(folder + "/" + name + ".png", scaled.toImage())) return 1;
    }
    return 0;
}
