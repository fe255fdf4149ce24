// Pictures of the title, the save list, the delete confirmation, the
// settings popup and the pause screen, in English and Japanese, drawn
// offscreen at 640 x 960 and written as PNGs into the folder given.
#include <cstdio>
#include <string>

#include "ScreenHarness.h"
#include "desktop/sdl/SdlRenderer.h"
#include "engine/scene/Menu.h"
#include "gameplay/StageCatalogue.h"
#include "screens/SceneSaveDel.h"
#include "screens/SceneSaveList.h"
#include "screens/SceneTitle.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "tests/support/Shoot.h"

namespace {

const char* const kTool = "title_shots";

// Takes the five pictures for one language in a harness of its own. A failed picture makes the
// result false but does not stop the later ones.
bool shootLanguage(desktop::SdlRenderer& renderer, const std::string& dir, const char* lang) {
    ScreenHarness h(lang);
    const std::string suffix = std::string("_") + lang + ".png";
    bool ok = true;

    h.show(SceneTitle::createScene());
    h.frames(10);
    // shoot stands on the left of && so that it runs even when ok is already false; the other way
    // round, one failure would skip every later picture.
    ok = shoot(renderer, dir, "title" + suffix, kTool) && ok;

    h.tapNode(ScreenHarness::findButton(h.mainLayer(), lang[0] == 'j' ? "設定" : "SETTING"));
    h.frames(2);
    ok = shoot(renderer, dir, "setting" + suffix, kTool) && ok;

    // Stores slot 1 with 120 coins, so the list has a used row to draw and the confirmation has a
    // slot to ask about.
    savChoose(1);
    h.app().m_dtSav["COIN"] = "120";
    savCommit();
    h.show(SceneSaveList::createScene());
    h.frames(2);
    ok = shoot(renderer, dir, "save_list" + suffix, kTool) && ok;

    // The confirmation shows the slot that m_savIdx names.
    h.app().m_savIdx = 1;
    h.show(SceneSaveDel::createScene());
    h.frames(2);
    ok = shoot(renderer, dir, "save_delete" + suffix, kTool) && ok;

    h.app().m_stgType = 1;
    changeSceneGame(1);
    h.passFade();
    // The tap lands on the stage's pause button, which opens the pause screen.
    h.tapAt(576, 160);
    h.frames(2);
    ok = shoot(renderer, dir, "pause" + suffix, kTool) && ok;
    return ok;
}

}  // namespace

// Exit code 0 means every picture succeeded, 1 that the renderer or a picture failed, and 2 a
// wrong argument count.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: title_shots OUTPUT_DIR\n");
        return 2;
    }
    std::unique_ptr<desktop::SdlRenderer> renderer = desktop::SdlRenderer::createOffscreen(640, 960);
    if (!renderer) return 1;
    bool ok = shootLanguage(*renderer, argv[1], "en");
    ok = shootLanguage(*renderer, argv[1], "ja") && ok;
    return ok ? 0 : 1;
}
