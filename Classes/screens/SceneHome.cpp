#include "screens/SceneHome.h"

#include <algorithm>
#include <cstdio>

#include "engine/action/CompositeActions.h"
#include "engine/action/EaseActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/FocusRoles.h"
#include "gameplay/SceneGameText.h"
#include "platform/AppPlatform.h"
#include "screens/StageListParts.h"
#include "store/Conversions.h"
#include "store/GameApp.h"
#include "store/LoginBonus.h"
#include "store/SaveSlots.h"
#include "widgets/AssetNames.h"
#include "widgets/Chara.h"
#include "widgets/LayoutGrid.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

const char* const kMenuMusic = "sound/BGM034-070512-nonbirimarutagoya.m4a";
const char* const kButtonSound = kSoundStrike;
const char* const kLockSound = "sound/PocketSound/key3.m4a";
const char* const kCoinSound = "sound/se_coinget_1.m4a";
const char* const kCoinFrame = "item/i_gld.png";
const char* const kLockFrame = "etc/lock.png";

// Screen z-orders.
constexpr int kZList = 6;
constexpr int kZFlyingCoin = 10;
constexpr int kZMessage = 14;
// Content z-orders.
constexpr int kZRowLabel = 2;
constexpr int kZHero = 2;
constexpr int kZButton = 7;
constexpr int kZLock = 9;

// The sliding message and the bonus coin.
constexpr float kSlideTime = 1.0f;
constexpr float kSlideRate = 1.5f;
constexpr float kMessageRest = 1.5f;
constexpr float kBonusHalfRest = 0.5f;
constexpr float kCoinSpeed = 500.0f;
constexpr float kCoinMinTime = 0.5f;
constexpr float kCoinJumpHeight = 200.0f;
const eng::Color3B kMessageColor(255, 255, 0);

void setNearest(eng::Sprite* sprite) {
    if (sprite && sprite->getTexture()) sprite->getTexture()->setAliasTexParameters();
}

DataMgr* slotStore() { return g_pApp ? &g_pApp->m_dtSav : nullptr; }

bool allNormalStagesCleared() {
    DataMgr* sav = slotStore();
    return sav && ss2ul((*sav)["ALLCLEA"]) != 0;
}

// The yellow message label, parked outside the window on the right.
eng::Label* createMessageLabel(const std::string& text) {
    const eng::Size win = scrSize();
    eng::Label* label = createLabel(kFont, text, eng::TextHAlignment::Left, 0, eng::Vec2(0, 0));
    label->setScale(3.0f * scrScale());
    label->setPosition(eng::Vec2(1.5f * win.width, win.height / 4.0f));
    label->setColor(kMessageColor);
    return label;
}

eng::FiniteTimeAction* slideIn() {
    const eng::Size win = scrSize();
    return eng::EaseOut::create(eng::MoveTo::create(kSlideTime, eng::Vec2(0.5f * win.width, win.height / 4.0f)),
                                kSlideRate);
}

eng::FiniteTimeAction* slideOut() {
    const eng::Size win = scrSize();
    return eng::EaseIn::create(eng::MoveTo::create(kSlideTime, eng::Vec2(-0.5f * win.width, win.height / 4.0f)),
                               kSlideRate);
}

}  // namespace

// ---- SceneHome -------------------------------------------------------------

eng::Scene* SceneHome::createScene() { return createSceneHolding<SceneHome>(); }

SceneHome* SceneHome::create() { return createInitialised<SceneHome>(); }

bool SceneHome::init() {
    m_pLblMsg = nullptr;
    if (!SceneBase::init()) return false;
    initMap();
    initButton();
    // The counter first shows the total before the bonus; the bonus coin
    // brings the new total when it lands.
    initCoin();
    initScroll();
    loginBonus();
    if (g_pApp) g_pApp->sndPlayBGM(kMenuMusic, false);
    AppPlatform::hideAdIcons();
    return true;
}

void SceneHome::initCoin() {
    m_pLblCoin = addCoinPanel(this, &m_posCoin);
    updateCoin();
}

void SceneHome::updateCoin() { showCoinBalance(m_pLblCoin); }

void SceneHome::initScroll() {
    const float viewH = menuListViewHeight(scrSize());
    eng::ScrollView* view = addMenuListView(this, this, kZList);

    LayerHome* content = LayerHome::create();
    content->m_pScene = this;
    content->m_fViewH = viewH;
    fillListView(view, content, viewH);
}

void SceneHome::showMsg(const std::string& message) {
    if (m_pLblMsg) return;
    m_pLblMsg = createMessageLabel(message);
    addChild(m_pLblMsg, kZMessage);
    // The label stays parked outside the window on the left afterwards.
    m_pLblMsg->runAction(eng::Sequence::create(slideIn(), eng::DelayTime::create(kMessageRest), slideOut(),
                                               eng::CallFunc::create([this] { m_pLblMsg = nullptr; })));
}

void SceneHome::loginBonus() {
    DataMgr* sav = slotStore();
    if (!sav) return;
    std::string now;
    savNowDateTime(now);
    std::string& last = (*sav)["LOGINBONUS"];

    const LoginBonusDecision decision = decideLoginBonus(now, last);
    switch (decision.kind) {
    case LoginBonusDecision::Kind::BadDate:
        // Keep the last grant until the platform gives a date that exists.
        eng::debugLog("%s: %d: the platform's date \"%s\" does not exist; the bonus waits", __func__, __LINE__,
                      now.c_str());
        return;
    case LoginBonusDecision::Kind::FirstVisit:
        eng::debugLog("[初回プレイ]");
        last = now;
        if (!sav->save()) eng::debugLog("%s: %d: Err m_dtSav.save()", __func__, __LINE__);
        return;
    case LoginBonusDecision::Kind::Damaged:
        eng::debugLog("%s: %d: unreadable LOGINBONUS \"%s\"; counting from today", __func__, __LINE__,
                      last.c_str());
        last = now;
        if (!sav->save()) eng::debugLog("%s: %d: Err m_dtSav.save()", __func__, __LINE__);
        return;
    case LoginBonusDecision::Kind::NoChange:
        return;
    case LoginBonusDecision::Kind::Grant:
        eng::debugLog("new  [%ld]", decision.dayNow);
        eng::debugLog("logb [%ld]", decision.dayLast);
        eng::debugLog("diff [%ld]", decision.dayNow - decision.dayLast);
        last = now;
        loginBonusEffect1(decision.days);
        return;
    }
}

void SceneHome::loginBonusEffect1(unsigned long days) {
    DataMgr* sav = slotStore();
    if (!sav) return;
    const unsigned long bonus = loginBonusCoins(days);
    savAddCoin(*sav, static_cast<uint32_t>(bonus));
    // The commit also stores the new "LOGINBONUS".
    savCommit();

    char text[160];
    if (eng::getCurrentLanguage() == eng::LanguageType::Japanese) {
        std::snprintf(text, sizeof text, "ログインボーナス”\n%luコインを獲得!", bonus);
    } else {
        std::snprintf(text, sizeof text, "Login Bonus!”\n%3lu Coin Get!", bonus);
    }
    eng::Label* label = createMessageLabel(text);
    addChild(label, kZMessage);
    label->runAction(eng::Sequence::create(slideIn(), eng::DelayTime::create(kBonusHalfRest),
                                           eng::CallFunc::create([this, days] { loginBonusEffect2(days); }),
                                           eng::DelayTime::create(kBonusHalfRest), slideOut()));
}

void SceneHome::loginBonusEffect2(unsigned long) {
    if (g_pApp) g_pApp->sndPlaySnd(kCoinSound);
    const eng::Size win = scrSize();
    const eng::Vec2 from(0.5f * win.width, win.height / 4.0f);
    const float time = std::max(Chara::getDur(from.distance(m_posCoin), kCoinSpeed), kCoinMinTime);

    eng::Sprite* coin = eng::Sprite::createWithSpriteFrameName(kCoinFrame);
    coin->setScale(2.0f * scrScale());
    coin->setPosition(from);
    setNearest(coin);
    addChild(coin, kZFlyingCoin);
    coin->runAction(eng::Sequence::create(eng::JumpTo::create(time, m_posCoin, kCoinJumpHeight, 1),
                                          eng::CallFunc::create([this, coin] {
                                              coin->removeFromParent();
                                              updateCoin();
                                          })));
}

// ---- LayerHome -------------------------------------------------------------

LayerHome* LayerHome::create() { return createInitialised<LayerHome>(); }

bool LayerHome::init() {
    if (!SceneBase::init()) return false;
    initLayer();
    return true;
}

float LayerHome::rowY(int row) const {
    return m_sizeContent.height - getGlidPos2(scrSize().width, 7, row) + 2.0f;
}

void LayerHome::addEmptyRowLabel(int row) {
    eng::Label* label = createLabel(kFont, "", eng::TextHAlignment::Left, 0, eng::Vec2(0, 0));
    label->setScale(2.0f * scrScale());
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setPosition(eng::Vec2(scrSize().width / 2.0f, rowY(row)));
    addChild(label, kZRowLabel);
}

void LayerHome::initLayer() {
    const float w = scrSize().width;
    const eng::Size buttonSize(static_cast<float>(double(w) * 4.0 / 5.0), (w - 5.0f) / 7.2f - 5.0f);
    m_sizeContent = eng::Size(w, (w - 5.0f) / 7.2f * 5.0f);
    setContentSize(m_sizeContent);

    int row = 0;
    initAppName(row);
    initChara(row);

    eng::MenuItem* normal =
        createButton(scrText("ノーマルステージ", "NORMAL STAGE"), eng::Vec2(getGlidPos2(w, 1, 0), rowY(row)),
                     buttonSize, this, [this](eng::Ref* sender) { menuCallbackStgNormal(sender); }, kZButton);
    ++row;

    const eng::Vec2 cardButtonPos(w / 2.0f, rowY(row));
    eng::MenuItem* cards = createButton(scrText("zazorazazeｽﾃｰｼﾞ", "DORUDOVODIZ STAGE"), cardButtonPos, buttonSize,
                                        this, [this](eng::Ref* sender) { menuCallbackStgJS(sender); }, kZButton);
    ++row;
    // The focus opens on the stages still to play: the card stages once
    // every normal stage is cleared.
    eng::addFocusRole(allNormalStagesCleared() ? cards : normal, eng::kFocusFirst);
    if (!allNormalStagesCleared()) {
        eng::Sprite* lock = eng::Sprite::createWithSpriteFrameName(kLockFrame);
        lock->setScale(4.0f * scrScale());
        lock->setPosition(cardButtonPos);
        setNearest(lock);
        addChild(lock, kZLock);
    }
}

void LayerHome::initAppName(int& row) {
    addEmptyRowLabel(row);
    ++row;
}

void LayerHome::initChara(int& row) {
    CharaYB* hero = CharaYB::create();
    if (hero) {
        hero->setPosition(eng::Vec2(scrSize().width / 2.0f, rowY(row)));
        addChild(hero, kZHero);
        hero->runAction(hero->steping(0, 0));
    }
    ++row;
    addEmptyRowLabel(row);
    ++row;
}

void LayerHome::menuCallbackStgNormal(eng::Ref*) {
    if (g_pApp) g_pApp->sndPlaySnd(kButtonSound);
    scrFadeTo(createStageSelectScene());
}

void LayerHome::menuCallbackStgJS(eng::Ref*) {
    if (!allNormalStagesCleared()) {
        if (g_pApp) g_pApp->sndPlaySnd(kLockSound);
        eng::debugLog("ステージが解放されていません");
        if (m_pScene) {
            m_pScene->showMsg(scrText("ノーマルステージクリアで\n解放します", "UNLOCK IF NORMAL STAGE\r\nIS COMPLETED."));
        }
        return;
    }
    if (g_pApp) g_pApp->sndPlaySnd(kButtonSound);
    scrFadeTo(createCardStageListScene());
}
