// Pictures of the card-stage family, in English and Japanese: the card list
// of the blue group with a mix of locked, bought and cleared stages, the red
// group, a card stage just after its set-up, and a card stage won (title,
// reward line and result buttons). Each is drawn offscreen at 640 x 960 and
// written as a PNG into the folder given.
#include <cstdio>
#include <string>

#include "CardHarness.h"
#include "desktop/sdl/SdlRenderer.h"
#include "gameplay/SceneGameJs.h"
#include "rules/BoardState.h"
#include "rules/StepTable.h"
#include "screens/SceneStgJs.h"
#include "tests/support/Shoot.h"
#include "widgets/Chara.h"

namespace {

const char* const kTool = "card_shots";

// Puts every piece home but the one of (5, 4), which the hero then carries in.
void finishPicture(CardHarness& h) {
    SceneGameJs* game = h.cardStage();
    if (!game) return;
    std::map<PosEx, ObjectEx> moved;
    for (auto& entry : game->m_mapObject) {
        ObjectEx object = entry.second;
        object.pos = object.posHome == PosEx(5, 4) ? PosEx(5, 3) : object.posHome;
        eng::Vec2 pos;
        game->getPosEx2(object.pos.x, object.pos.y, pos);
        object.pSprite->setPosition(pos);
        moved[object.pos] = object;
    }
    game->m_mapObject = moved;
    game->m_posYB = PosEx(5, 2);
    eng::Vec2 pos;
    game->getPosEx(5, 2, pos);
    game->m_pYB->setPosition(pos);
    game->setFacingYB(kDirUp);
    game->menuCallbackCatch(nullptr);
    h.step(static_cast<int>(PadMove::Front));
}

bool shootLanguage(const std::string& dir, const std::string& lang) {
    std::unique_ptr<desktop::SdlRenderer> renderer = desktop::SdlRenderer::createOffscreen(640, 960);
    if (!renderer) return false;
    bool ok = true;
    CardHarness h(lang);
    h.setValue("COIN", "1234");
    h.setValue("js_b_01:UL", "1");
    h.setValue("js_b_01:CC", "2");
    h.setValue("js_b_03:UL", "1");
    h.setValue("js_b_05:CC", "1");
    h.show(SceneStgJs::createScene());
    ok = shoot(*renderer, dir, "card_list_" + lang + ".png", kTool) && ok;
    h.setValue("TP", "R");
    h.show(SceneStgJs::createScene());
    ok = shoot(*renderer, dir, "card_list_red_" + lang + ".png", kTool) && ok;

    h.setValue("TP", "B");
    h.startCardStage(2);
    h.seconds(0.5);
    ok = shoot(*renderer, dir, "card_stage_" + lang + ".png", kTool) && ok;
    finishPicture(h);
    h.seconds(4.5);
    ok = shoot(*renderer, dir, "card_stage_won_" + lang + ".png", kTool) && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: card_shots OUTPUT_DIR\n");
        return 2;
    }
    bool ok = shootLanguage(argv[1], "en");
    ok = shootLanguage(argv[1], "ja") && ok;
    return ok ? 0 : 1;
}
