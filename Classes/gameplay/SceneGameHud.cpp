// [HUD] of SceneGame: the coin counter and the life bar, two boxes on the
// board layer, each with an icon and a pixel-font counter.
#include "gameplay/SceneGame.h"

#include <cstdio>

#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "gameplay/SceneGameText.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "widgets/AssetNames.h"
#include "widgets/LayoutGrid.h"
#include "widgets/NineSprite.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

constexpr int kZHud = 12;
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
