// [RESULT] of SceneGame: what happens when a stage is won or lost. The win
// bookkeeping raises the stage's clear count and commits the slot; the win
// presentation jumps the hero to the middle of the board, slides in the
// banner and "COMPLETE", and brings up the result buttons (HOME, STAGE
// SELECT, NEXT; or OK into the ending, or HOME and STAGE SELECT after the
// last stage). The loss presentation lays the hero on its side, slides in
// "GAME OVER" and offers HOME, STAGE SELECT and RETRY.
#include "gameplay/SceneGame.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/TmxTiledMap.h"
#include "engine/ui/FocusRoles.h"
#include "gameplay/StageCatalogue.h"
#include "platform/AppPlatform.h"
#include "store/Conversions.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "widgets/AssetNames.h"
#include "widgets/Chara.h"
#include "widgets/LayoutGrid.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

const char* const kBannerMap = "image/clear_red.tmx";
const char* const kFanfare = "sound/ME011-090610-fanfare02-wav.m4a";
const char* const kGameOverMusic = "sound/bgm_gameover_1.m4a";
const char* const kClickSound = kSoundStrike;

constexpr int kZCompleteBanner = 2;
constexpr int kZGameOverBanner = 13;
constexpr int kZTitle = 14;
constexpr int kZResultButton = 7;

constexpr float kSlideTime = 1.5f;
constexpr float kButtonJumpTime = 0.5f;
constexpr float kButtonY = 110.0f;
const eng::Size kButtonSize(200, 150);

// Adds one to a clear count kept as decimal text, stopping at the largest
// value. A damaged negative count becomes 1: a stored 0 would read as never
// cleared and lose the clear just won.
void raiseCount(std::string& text) {
    const int32_t count = ss2l(text);
    if (count < 1) {
        text = l2ss(1);
        return;
    }
    text = l2ss(count < std::numeric_limits<int32_t>::max() ? count + 1 : count);
}

}  // namespace

// ---- Bookkeeping -------------------------------------------------------------

void SceneGame::eventComplete() {
    if (!g_pApp) return;
    raiseCount(g_pApp->m_dtSav[savGetKeyStr(g_pApp->m_stgNo, "C").c_str()]);
    savCommit();
}

// ---- Win ---------------------------------------------------------------------

void SceneGame::effectComplete() {
    beginResult(kFanfare);

    const eng::Size visible = scrSize();
    if (m_pYB->getNumberOfRunningActions() > 0) m_pYB->stopAllActions();
    m_pYB->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.2f),
        eng::JumpTo::create(0.5f, eng::Vec2(0.5f * visible.width, 0.35f * visible.width), 0.1f * visible.height, 1),
        eng::CallFunc::create([this] { setFacingYB(kDirDown); })));

    addResultBanner(scrText("クリア", "COMPLETE"), kZCompleteBanner);

    const int32_t lStage = g_pApp ? g_pApp->m_stgNo : 0;
    if (lStage >= 1 && lStage < kStageCount) {
        effectComplete1();
    } else if (!g_pApp || ss2ul(g_pApp->m_dtSav["ALLCLEA"]) == 0) {
        effectComplete2();
    } else {
        effectComplete3();
    }
}

void SceneGame::effectComplete1() {
    addHomeAndSelectButtons(3, 0.6f, 1.0f, [this](eng::Ref* s) { buttonCallbackSelect(s); });
    addResultButton(scrText("つぎへ", "NEXT"), 3, 2, 1.4f, [this](eng::Ref* s) { buttonCallbackNext(s); });
}

void SceneGame::effectComplete2() {
    addResultButton("OK", 3, 1, 1.4f, [this](eng::Ref* s) { buttonCallbackNext(s); });
}

void SceneGame::effectComplete3() {
    addHomeAndSelectButtons(2, 1.0f, 1.4f, [this](eng::Ref* s) { buttonCallbackSelect(s); });
}

// ---- Loss --------------------------------------------------------------------

void SceneGame::effectGameOver() {
    presentGameOver([this](eng::Ref* s) { buttonCallbackSelect(s); }, [this](eng::Ref* s) { buttonCallbackRetry(s); });
}

void SceneGame::effectGameOverYB() {
    eng::Vec2 centre;
    getPosEx2(m_posYB.x, m_posYB.y, centre);
    m_pYB->runAction(eng::Sequence::create(eng::JumpTo::create(0.2f, centre, 48.0f, 1), eng::CallFunc::create([this] {
                                               m_pYB->stopAllActions();
                                               m_pYB->m_lDir = kDirDown;
                                               m_pYB->updateImage();
                                               m_pYB->setRotation(-90.0f);
                                           })));
    // Every other loss, on average, shows an interstitial.
    const float r = eng::randomUniform();
    if (static_cast<int>(100.0f * r) % 2 == 0) AppPlatform::showAdInterStitial();
}

// ---- Shared pieces of the presentations ------------------------------------------

void SceneGame::beginResult(const char* music) {
    m_pLayerOverlay->setVisible(false);
    m_pLayerBtn->setVisible(false);
    if (g_pApp) {
        g_pApp->sndStopBGM();
        g_pApp->sndPlaySnd(music);
    }
}

void SceneGame::addResultBanner(const char* title, int bannerZ) {
    const eng::Size visible = scrSize();
    const eng::Vec2 start(1.5f * visible.width, 2.0f * visible.height / 3.0f);
    const eng::Vec2 end(0.5f * visible.width, 2.0f * visible.height / 3.0f);

    if (eng::TMXTiledMap* banner = eng::TMXTiledMap::create(kBannerMap)) {
        banner->setScale(2.0f * scrScale());
        banner->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        addChild(banner, bannerZ);
        for (eng::TMXLayer* layer : banner->getLayers()) layer->setAliasTexParameters();
        banner->setPosition(start);
        banner->runAction(eng::MoveTo::create(kSlideTime, end));
    }

    eng::Label* label = createLabel(kFont, title, eng::TextHAlignment::Left, 0, eng::Vec2(0, 0));
    label->setScale(5.0f * scrScale());
    addChild(label, kZTitle);
    label->setPosition(start);
    label->runAction(eng::MoveTo::create(kSlideTime, end));
}

void SceneGame::addResultButton(const char* text, int columns, int column, float delay,
                                const std::function<void(eng::Ref*)>& callback) {
    const eng::Size visible = scrSize();
    const float x = getGlidPos(visible.width, columns, column);
    eng::MenuItem* item =
        createButton(text, eng::Vec2(x, -0.1f * visible.height), kButtonSize, this, callback, kZResultButton);
    if (!item) return;
    // The buttons come in one by one, the likeliest choice last (NEXT, RETRY,
    // OK): each takes the focus as it comes, so the last one keeps it.
    eng::addFocusRole(item, eng::kFocusFirst);
    item->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay),
        eng::JumpTo::create(kButtonJumpTime, eng::Vec2(x, kButtonY), 0.1f * visible.height, 1)));
}

void SceneGame::addHomeAndSelectButtons(int columns, float homeDelay, float selectDelay,
                                        const std::function<void(eng::Ref*)>& onSelect) {
    addResultButton(scrText("ホーム", "HOME"), columns, 0, homeDelay,
                    [this](eng::Ref* s) { buttonCallbackHome(s); });
    addResultButton(scrText("ステージ\r\nセレクト", "STAGE\r\nSELECT"), columns, 1, selectDelay, onSelect);
}

void SceneGame::presentGameOver(const std::function<void(eng::Ref*)>& onSelect,
                                const std::function<void(eng::Ref*)>& onRetry) {
    beginResult(kGameOverMusic);
    effectGameOverYB();
    addResultBanner("GAME OVER", kZGameOverBanner);
    addHomeAndSelectButtons(3, 0.6f, 0.7f, onSelect);
    addResultButton(scrText("リトライ", "RETRY"), 3, 2, 0.8f, onRetry);
}

// ---- Result buttons ------------------------------------------------------------

void SceneGame::buttonCallbackHome(eng::Ref*) {
    savCommit();
    scrFadeTo(createHomeScene());
    if (g_pApp) g_pApp->sndPlaySnd(kClickSound);
}

void SceneGame::buttonCallbackSelect(eng::Ref*) {
    savCommit();
    scrFadeTo(createStageSelectScene());
    if (g_pApp) g_pApp->sndPlaySnd(kClickSound);
}

void SceneGame::buttonCallbackRetry(eng::Ref*) {
    if (!g_pApp) return;
    changeSceneGame(g_pApp->m_stgNo);
    g_pApp->sndPlaySnd(kClickSound);
}

void SceneGame::buttonCallbackNext(eng::Ref*) {
    if (!g_pApp) return;
    g_pApp->m_stgNo += 1;
    changeSceneGame(g_pApp->m_stgNo);
    g_pApp->sndPlaySnd(kClickSound);
}
