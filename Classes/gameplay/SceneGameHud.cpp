// [HUD] of SceneGame: the coin counter and the life bar, two boxes on the
// board layer, each with an icon and a pixel-font counter; and on the
// desktop, the stage's goal in one line over the top of the board for the
// first seconds of play.
#include "gameplay/SceneGame.h"

#include <cstdio>

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "gameplay/SceneGameText.h"
#include "platform/AppPlatform.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "widgets/AssetNames.h"
#include "widgets/LayoutGrid.h"
#include "widgets/NineSprite.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

constexpr int kZHud = 12;
// The goal line: with the header and footer (6), added after them, so
// above the board (2) and under the button layer (7); on the top wall row,
// under the header.
constexpr int kZGoalLine = 6;
constexpr float kGoalLineBelowTop = 100;
constexpr float kGoalLineHeight = 40;
constexpr float kGoalLineShown = 3.0f;  // seconds before it fades
constexpr float kGoalLineFade = 0.5f;
const char* const kIdeographicSpace = "\xE3\x80\x80";  // U+3000
const char* const kLifeSquare = "\xE2\x96\xA0";        // U+25A0

// One HUD box in column `column` of three: frame, icon and counter.
eng::Label* addHudBox(eng::Node* board, int column, const char* iconFrame) {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const float w = visible.width;
    const eng::Vec2 p(getGlidPos2(w, 3, column), getGlidPos2(visible.height - 100, 15, 0));

    if (NineSprite* box = NineSprite::createWithSpriteFrameName("etc/menu_base_0.png", 50, 50)) {
        box->setContentSize(eng::Size(w / 3, w / 15));
        box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        box->setPosition(p);
        board->addChild(box, kZHud);
    }

    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(iconFrame);
    icon->setPosition(p.x - 85, p.y);
    if (icon->getTexture()) icon->getTexture()->setAliasTexParameters();
    board->addChild(icon, kZHud);

    eng::Label* label = createLabel(kFont, "", eng::TextHAlignment::Left, 0, eng::Vec2(0, 0));
    label->setScale(2.0f * scrScale());
    label->setAnchorPoint(eng::Vec2(0.0f, 0.5f));
    label->setPosition(p.x - 65, p.y - 3);
    label->setAlignment(eng::TextHAlignment::Left);
    board->addChild(label, kZHud);
    return label;
}

}  // namespace

std::string formatCoinText(uint32_t coins) {
    char text[32];
    std::snprintf(text, sizeof(text), "%9luG", static_cast<unsigned long>(coins));
    return text;
}

std::string formatLifeText(int32_t lives) {
    const int32_t shown = lives < 0 ? 0 : (lives > kLivesAtStart ? kLivesAtStart : lives);
    std::string bar;
    for (int32_t i = shown; i < kLivesAtStart; ++i) bar += kIdeographicSpace;
    for (int32_t i = 0; i < shown; ++i) bar += kLifeSquare;
    return bar;
}

const char* goalText(StageGoal goal) {
    switch (goal) {
        case StageGoal::ReachRing: return scrText("きんいろの わまで いこう", "Reach the gold ring");
        case StageGoal::RocksOnPedestals:
            return scrText("すべての だいざに 岩を のせよう", "Put a rock on every pedestal");
        case StageGoal::PiecesHome:
            return scrText("ピースを ぜんぶ もとの いちへ はこぼう", "Carry every piece home");
    }
    return "";
}

StageGoal SceneGame::getStageGoal() const {
    // Stages without rocks are won on the goal; the others on the pedestals.
    return m_mapObject.empty() ? StageGoal::ReachRing : StageGoal::RocksOnPedestals;
}

void SceneGame::showGoalLine() {
    // Only where there is a keyboard: the phone's screen stays as it is.
    if (!AppPlatform::hasKeyboard()) return;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const float y = visible.height - kGoalLineBelowTop;

    eng::Layer* holder = eng::Layer::create();
    holder->setCascadeOpacityEnabled(true);
    // A dim strip behind the words, so they read on any wall.
    eng::LayerColor* strip = eng::LayerColor::create(eng::Color4B(0, 0, 0, 140), visible.width, kGoalLineHeight);
    strip->setPosition(0, y - kGoalLineHeight / 2);
    holder->addChild(strip);
    eng::Label* line = scrLabel(goalText(getStageGoal()));
    line->setScale(2.0f * scrScale());
    line->setPosition(visible.width / 2, y);
    holder->addChild(line);
    addChild(holder, kZGoalLine);
    holder->runAction(eng::Sequence::create(eng::DelayTime::create(kGoalLineShown),
                                            eng::FadeOut::create(kGoalLineFade),
                                            eng::CallFunc::create([this] { m_pGoalLine = nullptr; }),
                                            eng::RemoveSelf::create()));
    m_pGoalLine = holder;
}

void SceneGame::hideGoalLine() {
    if (!m_pGoalLine) return;
    m_pGoalLine->removeFromParent();
    m_pGoalLine = nullptr;
}

void SceneGame::initCoin() {
    m_pLblCoin = addHudBox(m_pLayerBoard, 0, "item/i_gld.png");
    updateCoin();
}

void SceneGame::initLife() {
    m_pLblLife = addHudBox(m_pLayerBoard, 1, "item/sticon3b-3.png");
    m_lLife = kLivesAtStart;
    updateLife();
}

void SceneGame::updateCoin() {
    if (!m_pLblCoin) return;
    const uint32_t coins = g_pApp ? savGetCoin(g_pApp->m_dtSav) : 0;
    m_pLblCoin->setString(formatCoinText(coins));
}

void SceneGame::updateLife() {
    if (!m_pLblLife) return;
    m_pLblLife->setString(formatLifeText(m_lLife));
}
