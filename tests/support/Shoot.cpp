/*
 * Draws the running scene before saving it, so the PNG shows its current state; paths go to stdout
 * and failures to stderr, keeping the picture list clean.
 */
#include "tests/support/Shoot.h"

#include <cstdio>

#include "desktop/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"

bool shoot(desktop::SdlRenderer& renderer, const std::string& dir, const std::string& name, const char* tool) {
    eng::Director::getInstance()->drawScene(renderer);
    const std::string path = dir + "/" + name;
    if (!renderer.savePng(path)) {
        std::fprintf(stderr, "%s: cannot write %s\n", tool, path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}
