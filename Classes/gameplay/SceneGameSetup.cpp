// [SETUP] of SceneGame: construction and registration with the application
// object, the set-up steps in their order (layers, buttons, map, HUD, hero,
// music, touch listener, per-frame callback) and the board queries the stage
// set-ups use. What runs frame by frame is SceneGameFrame.cpp.
#include "gameplay/SceneGame.h"

#include <cmath>

#include "engine/action/Action.h"
#include "engine/assets/TmxData.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/ui/FocusRoles.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TmxTiledMap.h"
#include "gameplay/BoardGeometry.h"
#include "gameplay/HintSession.h"
#include "gameplay/PadSeam.h"
#include "platform/AppPlatform.h"
#include "rules/BoardRandom.h"
#include "rules/BoardRules.h"
#include "store/GameApp.h"
#include "widgets/AssetNames.h"
#include "widgets/Chara.h"
#include "widgets/LayoutGrid.h"
#include "widgets/NineSprite.h"
#include "widgets/ScreenParts.h"

namespace {

const char* const kBgm = "sound/BGM/rave001.m4a";

// Draw order of the scene's children.
constexpr int kZLayer = 2;
constexpr int kZFrame = 6;
constexpr int kZButtonLayer = 7;
// Draw order on the board layer and the button layer.
constexpr int kZMap = 1;
constexpr int kZHero = 8;
constexpr int kZButton = 7;

const eng::Vec2 kBoardOrigin(0, 220);
const PosEx kHeroFirstCell(1, 1);

// The six arrows in the order their presses run: the last held one decides.
struct ArrowDef {
    const char* off;
    const char* on;
    int column;
    int row;
    const char* name;
    PadMove move;
};
const ArrowDef kArrows[] = {
    {"etc/arrow_fl_0.png", "etc/arrow_fl_1.png", 0, 1, "ショット", PadMove::LFront},
    {"etc/arrow_f_0.png", "etc/arrow_f_1.png", 1, 1, "ブレード", PadMove::Front},
    {"etc/arrow_fr_0.png", "etc/arrow_fr_1.png", 2, 1, "ブレード", PadMove::RFront},
    {"etc/arrow_bl_0.png", "etc/arrow_bl_1.png", 0, 0, "ショット", PadMove::LBack},
    {"etc/arrow_b_0.png", "etc/arrow_b_1.png", 1, 0, "ブレード", PadMove::Back},
    {"etc/arrow_br_0.png", "etc/arrow_br_1.png", 2, 0, "ブレード", PadMove::RBack},
};

void setAliased(eng::Sprite* sprite) {
    if (sprite && sprite->getTexture()) sprite->getTexture()->setAliasTexParameters();
}

// A red nine-slice button picture, or an empty one when the atlas lacks it.
eng::Node* redButton(const char* frame, const eng::Size& size) {
    eng::Scale9Sprite* picture = NineSprite::createWithSpriteFrameName(frame, 50, 50);
    if (!picture) picture = eng::Scale9Sprite::create();
    picture->setContentSize(size);
    return picture;
}

}  // namespace

SceneGame::SceneGame() { setRunning(true); }

SceneGame::~SceneGame() { setRunning(false); }

void SceneGame::setRunning(bool bRunning) {
    if (!g_pApp) return;
    if (bRunning) {
        g_pApp->m_pSceneGame = this;
        if (g_pApp->m_pPadSeam) g_pApp->m_pPadSeam->plugIn(m_pad);
        return;
    }
    if (g_pApp->m_pSceneGame == this) g_pApp->m_pSceneGame = nullptr;
    if (g_pApp->m_pPadSeam) g_pApp->m_pPadSeam->unplug(m_pad);
}

float SceneGame::getVisibleWidth() const { return eng::Director::getInstance()->getVisibleSize().width; }

// ---- Virtual operations ----------------------------------------------------

bool SceneGame::isClear() { return isClearBase(getBoardState()); }

bool SceneGame::isGameStatus(int status) { return m_lStatus == status; }

// effectComplete, effectGameOver and eventComplete: SceneGameResult.cpp.

// ---- Set-up ----------------------------------------------------------------

bool SceneGame::init() {
    if (!eng::Layer::init()) return false;
    m_lStatus = kStatusPlaying;
    initLayer();
    initButton();
    initMap(m_ssMapFile.c_str());
    initCoin();
    initLife();
    initYB();
    if (!m_pYB) return false;
    if (g_pApp) g_pApp->sndPlayBGM(kBgm, true);

    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    scheduleUpdate();
    AppPlatform::hideAdIcons();
    return true;
}

void SceneGame::initLayer() {
    setRunning(true);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();

    m_pLayerOverlay = eng::Layer::create();
    addChild(m_pLayerOverlay, kZLayer);
    m_pLayerBoard = eng::Layer::create();
    m_pLayerBoard->setPosition(kBoardOrigin);
    addChild(m_pLayerBoard, kZLayer);
    m_pLayerBtn = eng::Layer::create();
    addChild(m_pLayerBtn, kZButtonLayer);

    eng::Sprite* header = eng::Sprite::createWithSpriteFrameName("etc/bg_header_16.png");
    header->setScale(4.0f * scrScale());
    header->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    header->setPosition(visible.width / 2, visible.height);
    setAliased(header);
    addChild(header, kZFrame);

    eng::Sprite* footer = eng::Sprite::createWithSpriteFrameName("etc/bg_footer_16.png");
    footer->setScale(4.0f * scrScale());
    footer->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
    footer->setPosition(visible.width / 2, 0);
    setAliased(footer);
    addChild(footer, kZFrame);
}

void SceneGame::initButton() {
    const float w = getVisibleWidth();
    g_lTileLen = computeTileLen(w);

    eng::MenuItemSprite* catchItem =
        eng::MenuItemSprite::create(redButton("etc/red_button_0.png", eng::Size(125, 125)),
                                    redButton("etc/red_button_1.png", eng::Size(125, 125)),
                                    [this](eng::Ref* sender) { menuCallbackCatch(sender); });
    catchItem->setPosition(getGlidPos(w, 5, 3), 110);
    m_pCatchButton = catchItem;
    eng::Menu* catchMenu = eng::Menu::create(catchItem);
    catchMenu->setPosition(0, 0);
    m_pLayerBtn->addChild(catchMenu, kZButton);

    eng::MenuItemSprite* pauseItem =
        eng::MenuItemSprite::create(redButton("etc/red_button_0.png", eng::Size(100, 100)),
                                    redButton("etc/red_button_1.png", eng::Size(100, 100)),
                                    [this](eng::Ref* sender) { menuCallbackPause(sender); });
    pauseItem->setPosition(getGlidPos(w, 5, 4), getGlidPos(w, 6, 1));
    eng::Sprite* pauseIcon = eng::Sprite::createWithSpriteFrameName("etc/pause_120x120.png");
    pauseIcon->setScale(4.0f * scrScale());
    pauseIcon->setPosition(50, 55);
    setAliased(pauseIcon);
    pauseItem->addChild(pauseIcon, kZButton);
    eng::Menu* pauseMenu = eng::Menu::create(pauseItem);
    pauseMenu->setPosition(0, 0);
    m_pLayerBtn->addChild(pauseMenu, kZButton);
    m_pad.setItems(catchItem, pauseItem);
    // The keys play the stage through the pad, so these take no focus frame.
    eng::addFocusRole(catchItem, eng::kFocusSkip);
    eng::addFocusRole(pauseItem, eng::kFocusSkip);

    m_listButton.clear();
    for (const ArrowDef& def : kArrows) {
        PushButton button;
        button.ssName = def.name;
        button.ssImgOff = def.off;
        button.ssImgOn = def.on;
        button.fnOn = m_pad.pressFunction(def.move);
        button.fnOff = m_pad.releaseFunction();
        button.pSprite = eng::Sprite::createWithSpriteFrameName(def.off);
        // Both coordinates of the grid are cut from the width.
        button.pSprite->setPosition(getGlidPos(w, 5, def.column), getGlidPos(w, 6, def.row));
        m_pLayerBtn->addChild(button.pSprite, kZButton);
        m_listButton.push_back(button);
    }
}

void SceneGame::initMap(const char* file) {
    m_layers = TileLayers();
    m_pMap = eng::TMXTiledMap::create(file ? file : "");
    if (!m_pMap) {
        // Without a map every cell reads as a wall: the hero can only bump.
        eng::debugLog("%s: %d: no map %s", __func__, __LINE__, file ? file : "");
        return;
    }
    const float w = getVisibleWidth();
    m_pMap->setPosition(static_cast<float>(static_cast<int>(-w / 20)), static_cast<float>(static_cast<int>(-w / 20)));
    m_pMap->setScale(2.0f * scrScale());
    m_pLayerBoard->addChild(m_pMap, kZMap);
    for (eng::TMXLayer* layer : m_pMap->getLayers()) layer->setAliasTexParameters();

    const eng::TmxMapData& data = m_pMap->getData();
    m_layers.lWidth = data.width;
    m_layers.lHeight = data.height;
    for (const eng::TmxLayer& layer : data.layers) {
        if (m_layers.mapLayer.count(layer.name) == 0) m_layers.setLayer(layer.name, layer.gids);
    }
}

void SceneGame::initYB() {
    m_pYB = CharaYB::create();
    if (!m_pYB) {
        eng::debugLog("%s: %d: no hero", __func__, __LINE__);
        return;
    }
    m_pYB->setPosition(getVisibleWidth() / 2, 0);
    m_pLayerBoard->addChild(m_pYB, kZHero);
    m_posYB = kHeroFirstCell;
    eng::Vec2 pos;
    getPosEx(m_posYB.x, m_posYB.y, pos);
    m_pYB->setPosition(pos);
    m_pYB->stopAllActions();
    setFacingYB(kDirRight);
    m_pCatch = nullptr;
}

void SceneGame::setFacingYB(int32_t lDir) {
    if (!m_pYB) return;
    m_pYB->stopActionByTag(kTagWalk);
    m_pYB->m_lDir = lDir;
    eng::Action* walk = m_pYB->steping(0, 0);
    walk->setTag(kTagWalk);
    m_pYB->runAction(walk);
}

// ---- Board queries ---------------------------------------------------------

PosEx SceneGame::getPosFront(int32_t, int32_t) const {
    return ::getPosFront(m_posYB, m_pYB ? m_pYB->m_lDir : kDirRight);
}

uint32_t SceneGame::getGID(PosEx pos, const char* layer) const { return ::getGID(m_layers, pos, layer); }

bool SceneGame::isMoveOkPlayer(int32_t x, int32_t y) const {
    return ::isMoveOkPlayer(m_layers, getBoardState(), x, y);
}

void SceneGame::getMovableTile(int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax,
                               std::vector<PosEx>& out) const {
    ::getMovableTile(m_layers, getBoardState(), xMin, xMax, yMin, yMax, out);
}

void SceneGame::getPosEx(int32_t x, int32_t y, eng::Vec2& out) const { out = ::getPosEx(getVisibleWidth(), x, y); }

void SceneGame::getPosEx2(int32_t x, int32_t y, eng::Vec2& out) const {
    out = ::getPosEx2(getVisibleWidth(), x, y);
}

void SceneGame::randomPosEx(std::vector<PosEx>& list, int32_t n) const { ::randomPosEx(list, n); }

int32_t SceneGame::randomDir() const { return ::randomDir(); }

BoardState SceneGame::getBoardState() const {
    BoardState state;
    state.mapObject = m_mapObject;
    state.mapCoin = m_mapCoin;
    state.posYB = m_posYB;
    state.lDir = m_pYB ? m_pYB->m_lDir : kDirRight;
    if (m_pCatch) state.posCatch = m_pCatch->pos;
    state.posGoal = m_posGoal;
    state.lLife = m_lLife;
    state.lStatus = m_lStatus;
    return state;
}

void SceneGame::applyBoardState(const BoardState& state) {
    m_mapObject = state.mapObject;
    m_mapCoin = state.mapCoin;
    m_posYB = state.posYB;
    if (m_pYB && m_pYB->m_lDir != state.lDir) setFacingYB(state.lDir);
    m_pCatch = nullptr;
    if (state.posCatch) {
        const auto it = m_mapObject.find(*state.posCatch);
        if (it != m_mapObject.end()) m_pCatch = &it->second;
    }
    m_posGoal = state.posGoal;
    m_lLife = state.lLife;
    m_lStatus = state.lStatus;
}
