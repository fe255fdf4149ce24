// Pictures of the development stage at the moments worth looking at: a
// straight step at its midpoint, an arc carrying a rock at 45 degrees, a bump
// in the air with its star, and the hero spinning into a pit. Each is drawn
// offscreen at 640 x 960 and written as a PNG into the folder given.
#include <cstdio>
#include <string>

#include "GameplayHarness.h"
#include "desktop/sdl/SdlRenderer.h"
#include "tests/support/Shoot.h"

namespace {

const char* const kTool = "gameplay_shots";

void beginStep(GameplayHarness& h, int32_t code) {
    h.game()->m_lKey = code;
    h.frames(1);
    h.game()->m_lKey = 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gameplay_shots OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    GameplayHarness h;
    std::unique_ptr<desktop::SdlRenderer> renderer = desktop::SdlRenderer::createOffscreen(640, 960);
    if (!renderer) return 1;
    bool ok = true;

    DevStageSetup straight;
    straight.posHero = PosEx(2, 4);
    straight.lDir = kDirRight;
    straight.aryCoin = {PosEx(5, 2), PosEx(6, 6)};
    h.start(straight);
    beginStep(h, 1);
    h.frames(9);
    ok = shoot(*renderer, dir, "gameplay_mid_step.png", kTool) && ok;

    DevStageSetup carrying;
    carrying.posHero = PosEx(2, 3);
    carrying.lDir = kDirUp;
    carrying.aryRock = {PosEx(2, 4)};
    h.start(carrying);
    h.game()->menuCallbackCatch(nullptr);
    h.frames(2);
    beginStep(h, 2);
    h.frames(15);
    ok = shoot(*renderer, dir, "gameplay_mid_arc_carrying.png", kTool) && ok;

    DevStageSetup bump;
    bump.posHero = PosEx(3, 5);
    bump.lDir = kDirRight;  // the wall (4, 5) in front
    h.start(bump);
    beginStep(h, 1);
    h.frames(9 + 5);
    ok = shoot(*renderer, dir, "gameplay_bump.png", kTool) && ok;

    DevStageSetup fall;
    fall.posHero = PosEx(7, 4);
    fall.lDir = kDirUp;  // the pit (7, 5) in front
    h.start(fall);
    beginStep(h, 1);
    h.frames(18 + 10 + 45);
    ok = shoot(*renderer, dir, "gameplay_fall.png", kTool) && ok;
    return ok ? 0 : 1;
}
