// Pictures of the home family of screens, in English and Japanese: the home
// screen with the login-bonus message and its coin in flight, the normal
// stage list of a slot part-way through, the ETC screen, the credits and the
// ending with its closing words and buttons. Each is drawn offscreen at
// 640 x 960 and written as a PNG into the folder given.
#include <cstdio>
#include <list>
#include <string>

#include "HomeHarness.h"
#include "desktop/sdl/SdlRenderer.h"
#include "screens/Credits.h"
#include "screens/SceneCredit.h"
#include "screens/SceneEnding.h"
#include "screens/SceneEtc.h"
#include "screens/SceneHome.h"
#include "screens/SceneStgNormal.h"
#include "store/SaveSlots.h"
#include "tests/support/Shoot.h"

namespace {

const char* const kTool = "home_shots";

bool shootLanguage(const std::string& dir, const std::string& lang) {
    std::unique_ptr<desktop::SdlRenderer> renderer = desktop::SdlRenderer::createOffscreen(640, 960);
    if (!renderer) return false;
    bool ok = true;
    {
        HomeHarness h(lang, "20150324080000");
        h.setValue("COIN", "1234");
        h.setValue("LOGINBONUS", "20150321093015");
        h.show(SceneHome::createScene());
        h.seconds(1.2);
        ok = shoot(*renderer, dir, "home_bonus_" + lang + ".png", kTool) && ok;
        h.seconds(1.0);
        ok = shoot(*renderer, dir, "home_coin_" + lang + ".png", kTool) && ok;
        h.seconds(3.0);
        ok = shoot(*renderer, dir, "home_" + lang + ".png", kTool) && ok;

        for (int n : {1, 2, 3, 5}) h.setValue(savGetKeyStr(n, "C"), "1");
        h.show(SceneStgNormal::createScene());
        ok = shoot(*renderer, dir, "stage_list_" + lang + ".png", kTool) && ok;
        h.show(SceneEtc::createScene());
        ok = shoot(*renderer, dir, "etc_" + lang + ".png", kTool) && ok;
        h.show(SceneCredit::createScene());
        ok = shoot(*renderer, dir, "credit_" + lang + ".png", kTool) && ok;

        h.show(SceneEnding::createScene());
        h.seconds(12.0);
        ok = shoot(*renderer, dir, "ending_roll_" + lang + ".png", kTool) && ok;
        std::list<std::string> lines;
        setCredit(lines);
        h.seconds((lines.size() + 6 + 25) * 0.5 + 12.8 - 12.0 + 2.0);
        ok = shoot(*renderer, dir, "ending_" + lang + ".png", kTool) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: home_shots OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = shootLanguage(dir, "en");
    ok = shootLanguage(dir, "ja") && ok;
    return ok ? 0 : 1;
}
