#include "DevStage.h"

#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "store/GameApp.h"
#include "widgets/Chara.h"

namespace {

eng::Sprite* boardSprite(SceneGame& game, const char* frame, const PosEx& cell, float scale, int z) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    eng::Vec2 pos;
    game.getPosEx2(cell.x, cell.y, pos);
    sprite->setPosition(pos);
    sprite->setScale(scale * g_pApp->m_fScale);
    if (sprite->getTexture()) sprite->getTexture()->setAliasTexParameters();
    game.m_pLayerBoard->addChild(sprite, z);
    return sprite;
}

}  // namespace

std::string devMapPath() { return std::string(PETA_TEST_DATA_DIR) + "/gameplay/dev.tmx"; }
std::string crossMapPath() { return std::string(PETA_TEST_DATA_DIR) + "/gameplay/cross.tmx"; }

eng::Scene* SceneGameDev::createScene(const DevStageSetup& setup, SceneGameDev** out) {
    auto* stage = new SceneGameDev(setup);
    // Autorelease comes before init, so a stage whose init fails needs no delete on the early
    // return.
    stage->autorelease();
    if (!stage->init()) return nullptr;
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(stage);
    if (out) *out = stage;
    return scene;
}

bool SceneGameDev::init() {
    m_ssMapFile = m_setup.ssMapFile.empty() ? devMapPath() : m_setup.ssMapFile;
    if (!SceneGame::init()) return false;

    // The hero sprite and the board layer are used from here on, so this part has to follow the
    // base init.
    m_posYB = m_setup.posHero;
    eng::Vec2 pos;
    getPosEx(m_posYB.x, m_posYB.y, pos);
    m_pYB->setPosition(pos);
    setFacingYB(m_setup.lDir);

    m_posGoal = m_setup.posGoal;
    boardSprite(*this, "etc/pedestal.png", m_posGoal, 2, 3);
    for (const PosEx& cell : m_setup.aryRock) {
        ObjectEx rock;
        rock.pos = cell;
        rock.pSprite = boardSprite(*this, "etc/rock_big.png", cell, 2, 5);
        m_mapObject[cell] = rock;
    }
    for (const PosEx& cell : m_setup.aryCoin) {
        ObjectEx coin;
        coin.pos = cell;
        coin.pSprite = boardSprite(*this, "item/i_gld.png", cell, 2, 4);
        m_mapCoin[cell] = coin;
    }
    return true;
}
