#include "gameplay/StageSetup.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "gameplay/SceneGame.h"
#include "rules/StageDefs.h"
#include "store/Conversions.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "widgets/Chara.h"
#include "widgets/ScreenParts.h"

namespace {

constexpr int kZPedestal = 3;
constexpr int kZObject = 5;

const char* const kRockFrame = "etc/rock_big.png";
const char* const kPedestalFrame = "etc/pedestal.png";
const char* const kRubbleFrames[] = {"fsm/broken_pillar.png", "fsm/broken_pillar_moss.png",
                                     "fsm/rubble_small.png", "fsm/rubble_big.png"};

// A sprite of the atlas at the centre of cell on the board layer.
eng::Sprite* addBoardSprite(SceneGame& game, const char* frame, const PosEx& cell, int z) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    sprite->setScale(2.0f * scrScale());
    eng::Vec2 pos;
    game.getPosEx2(cell.x, cell.y, pos);
    sprite->setPosition(pos);
    if (sprite->getTexture()) sprite->getTexture()->setAliasTexParameters();
    game.m_pLayerBoard->addChild(sprite, z);
    return sprite;
}

void addObject(SceneGame& game, const char* frame, const PosEx& cell, int32_t lKind) {
    ObjectEx object;
    object.pos = cell;
    object.lKind = lKind;
    object.pSprite = addBoardSprite(game, frame, cell, kZObject);
    game.m_mapObject[cell] = object;
}

// The cells a rule gives on the board as it stands: a fixed rule its cells,
// any other the first lCount of its shuffled candidates. A rule that finds no
// free cell falls back to `fallback` (listCandidates says so in the log).
std::vector<PosEx> drawCells(const SceneGame& game, const CellChoice& choice, const std::vector<PosEx>& fallback) {
    if (choice.rule == CellRule::None) return {};
    if (choice.rule == CellRule::Fixed) return choice.aryCell;
    std::vector<PosEx> cells = listCandidates(choice, game.getTileLayers(), game.getBoardState(), fallback);
    game.randomPosEx(cells, choice.lCount);
    if (choice.rule == CellRule::ManjiList) eng::debugLog("[%ld]", static_cast<long>(cells.size()));
    return cells;
}

int64_t readClearCount(const StageDef& def) {
    if (!def.bReadsCount || !g_pApp) return 0;
    return ss2l(g_pApp->m_dtSav[savGetKeyStr(g_pApp->m_stgNo, "C").c_str()]);
}

}  // namespace

bool initStageScene(SceneGame& game, int32_t lNo) {
    const StageDef* def = stageDef(lNo);
    if (!def) {
        eng::debugLog("%s: %d: no stage %d", __func__, __LINE__, lNo);
        return false;
    }
    return initStageScene(game, *def);
}

bool initStageScene(SceneGame& game, const StageDef& stage) {
    const StageDef* def = &stage;
    const bool bReplay = isReplay(*def, readClearCount(*def));

    game.m_ssMapFile = def->ssMapFile;
    if (!game.SceneGame::init()) return false;
    game.enableHint(stage);

    // The hero: its cell first, so the rocks' choices never take it.
    const std::vector<PosEx> heroCells = drawCells(game, heroChoice(*def, bReplay), {def->posHeroFallback});
    game.m_posYB = heroCells.empty() ? def->posHeroFallback : heroCells.front();
    eng::Vec2 pos;
    game.getPosEx(game.m_posYB.x, game.m_posYB.y, pos);
    game.m_pYB->setPosition(pos);
    if (game.m_pYB->getNumberOfRunningActions() > 0) game.m_pYB->stopAllActions();
    game.setFacingYB(bReplay && def->bDirRandomOnReplay ? game.randomDir() : def->lDirFirst);

    const std::vector<PosEx> rocks = drawCells(game, rockChoice(*def, bReplay), def->aryRockFallback);
    for (const PosEx& cell : rocks) addObject(game, kRockFrame, cell, kObjectKindRock);
    for (const PosEx& cell : listRubbleCells(*def, rocks)) {
        const int index = static_cast<int>(100.0f * eng::randomUniform()) % 4;
        addObject(game, kRubbleFrames[index], cell, kObjectKindRubble);
    }

    if (def->posGoal) game.m_posGoal = *def->posGoal;
    for (const PosEx& cell : def->aryPedestal) addBoardSprite(game, kPedestalFrame, cell, kZPedestal);

    game.placeCoin();
    return true;
}

bool isStageSceneClear(const SceneGame& game, int32_t lNo) {
    const StageDef* def = stageDef(lNo);
    return def && isStageClear(*def, game.getBoardState());
}
