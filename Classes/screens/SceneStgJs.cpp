#include "screens/SceneStgJs.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Menu.h"
#include "gameplay/SceneGameJs.h"
#include "gameplay/SceneGameText.h"
#include "screens/StageListParts.h"
#include "store/GameApp.h"
#include "store/JsMaster.h"
#include "store/JsProgress.h"
#include "store/SaveSlots.h"
#include "widgets/AssetNames.h"
#include "engine/ui/FocusRoles.h"
#include "widgets/LayoutGrid.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

const char* const kMenuMusic = "sound/BGM034-070512-nonbirimarutagoya.m4a";
const char* const kButtonSound = kSoundStrike;
const char* const kLockSound = "sound/PocketSound/key3.m4a";
const char* const kUnlockSound = "sound/PocketSound/doornob2.m4a";
const char* const kLockFrame = "etc/lock.png";
const char* const kNewFrame = "etc/new.png";

// Screen z-orders.
constexpr int kZFrame = 1;
constexpr int kZList = 6;
constexpr int kZGuard = 8;
constexpr int kZButton = 9;
constexpr int kZTitle = 11;
// Content z-orders.
constexpr int kZStageButton = 7;
constexpr int kZDecoration = 9;

const eng::Size kTopButtonSize(128, 80);
const eng::Color3B kYellow(255, 255, 0);

void setNearest(eng::Sprite* sprite) {
    if (sprite && sprite->getTexture()) sprite->getTexture()->setAliasTexParameters();
}

void playSound(const char* file) {
    if (g_pApp) g_pApp->sndPlaySnd(file);
}

DataMgr* slotStore() { return g_pApp ? &g_pApp->m_dtSav : nullptr; }

}  // namespace

// ---- SceneStgJs ------------------------------------------------------------

eng::Scene* SceneStgJs::createScene() { return createSceneHolding<SceneStgJs>(); }

SceneStgJs* SceneStgJs::create() { return createInitialised<SceneStgJs>(); }

bool SceneStgJs::init() {
    if (!SceneBase::init()) return false;
    initMap();
    initLabel();
    initScroll();
    initButton();
    initCoin();
    initBackButton();
    initTabs();
    initFrame();
    if (g_pApp) g_pApp->sndPlayBGM(kMenuMusic, false);
    return true;
}

void SceneStgJs::initLabel() {
    const eng::Size win = scrSize();
    eng::Label* label = createLabel(kFont, scrText("ステージ 選択", "STAGE SELECT"), eng::TextHAlignment::Left,
                                    0, eng::Vec2(0, 0));
    label->setScale(3.0f * scrScale());
    label->setPosition(eng::Vec2(0.5f * win.width, 0.815f * win.height));
    addChild(label, kZTitle);
}

void SceneStgJs::initScroll() {
    const float viewH = stageListViewHeight(scrSize());
    eng::ScrollView* view = addStageListView(this, this, kZList);

    LayerStgJs* content = LayerStgJs::create();
    if (content) {
        content->m_pScene = this;
        content->m_fViewH = viewH;
    }
    fillListView(view, content, viewH);

    addStageListTapGuards(this, [this](eng::Ref* sender) { menuCallbackDummy(sender); }, kZGuard);
}

void SceneStgJs::initCoin() {
    m_pLblCoin = addCoinPanel(this, nullptr);
    showCoin();
}

void SceneStgJs::showCoin() { showCoinBalance(m_pLblCoin); }

void SceneStgJs::initBackButton() {
    addStageListBackButton(this, [this](eng::Ref* sender) { menuCallbackBack(sender); }, kZButton);
}

void SceneStgJs::initTabs() {
    struct Tab {
        const char* frame;
        void (SceneStgJs::*handler)(eng::Ref*);
    };
    struct TabOf {
        const char* type;
        Tab tab;
    };
    static const TabOf kTabs[] = {
        {"B", {"etc/mark_b_rs.png", &SceneStgJs::menuCallbackStgB}},
        {"R", {"etc/mark_r_rs.png", &SceneStgJs::menuCallbackStgR}},
        {"Y", {"etc/mark_y_rs.png", &SceneStgJs::menuCallbackStgY}},
        {"D", {"etc/mark_d_rs.png", &SceneStgJs::menuCallbackStgD}},
    };
    DataMgr* sav = slotStore();
    const std::string current = sav ? jsCurrentType(*sav) : std::string();
    const eng::Size win = scrSize();
    int k = 1;
    for (const TabOf& entry : kTabs) {
        const Tab& tab = entry.tab;
        auto handler = tab.handler;
        eng::MenuItem* item =
            createButton("", eng::Vec2(getGlidPos2(win.width, 5, k), 3.0f * win.height / 4.0f), kTopButtonSize, this,
                         [this, handler](eng::Ref* sender) { (this->*handler)(sender); }, kZButton);
        eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName(tab.frame);
        mark->setPosition(eng::Vec2(kTopButtonSize.width / 2.0f, kTopButtonSize.height / 2.0f));
        setNearest(mark);
        item->addChild(mark, kZButton);
        // Page Up and Page Down (the shoulder buttons) go from tab to tab.
        eng::addFocusRole(item, eng::kFocusTab);
        if (current == entry.type) eng::addFocusRole(item, eng::kFocusCurrentTab);
        ++k;
    }
}

void SceneStgJs::initFrame() { addStageListFrame(this, kZFrame); }

void SceneStgJs::changeType() {
    playSound(kButtonSound);
    scrFadeTo(SceneStgJs::createScene());
}

void SceneStgJs::selectType(const char* type) {
    if (DataMgr* sav = slotStore()) jsSetType(*sav, type);
    changeType();
}

void SceneStgJs::menuCallbackBack(eng::Ref*) {
    scrFadeTo(createHomeScene());
    playSound(kButtonSound);
}

void SceneStgJs::menuCallbackDummy(eng::Ref*) { eng::debugLog("処理なし"); }

void SceneStgJs::menuCallbackStgB(eng::Ref*) { selectType("B"); }
void SceneStgJs::menuCallbackStgR(eng::Ref*) { selectType("R"); }
void SceneStgJs::menuCallbackStgY(eng::Ref*) { selectType("Y"); }
void SceneStgJs::menuCallbackStgD(eng::Ref*) { selectType("D"); }

// ---- LayerStgJs ------------------------------------------------------------

LayerStgJs* LayerStgJs::create() { return createInitialised<LayerStgJs>(); }

bool LayerStgJs::init() {
    if (!SceneBase::init()) return false;
    initLayer();
    return true;
}

void LayerStgJs::initLayer() {
    m_listIcoInf.clear();
    const eng::Size win = scrSize();
    const float scale = scrScale();
    DataMgr* sav = slotStore();

    std::vector<Js> empty;
    std::vector<Js>& list = g_pApp ? g_pApp->m_jsList : empty;
    list.clear();
    if (g_pApp && sav) jsBuildList(g_pApp->m_jsMaster, jsCurrentType(*sav), list);
    const int n = static_cast<int>(list.size());

    // Four stages a row, and one spare row below the last.
    const int rows = (n + 3) / 4 + 1;
    m_sizeContent = eng::Size(win.width, static_cast<float>(rows) * (win.width - 6.0f) / 7.2f + 18.0f);
    setContentSize(m_sizeContent);

    const float w = win.width - 12.0f;
    const eng::Size cell(getGlidSize(w, 6), getGlidSize(w, 7));
    eng::MenuItem* firstFocus = nullptr;
    int s = 0;
    for (int i = 0; i < n; ++i) {
        // Each row of six slots uses slots 1 to 4.
        if (s % 6 == 0) {
            s += 1;
        } else if (s % 6 == 5) {
            s += 2;
        }
        const Js& js = list[static_cast<size_t>(i)];
        const eng::Vec2 centre(getGlidPos2(w, 6, s % 6), m_sizeContent.height - getGlidPos2(w, 7, s / 6));
        const eng::Vec2 badgePos(centre.x, centre.y - 25.0f);

        eng::MenuItem* button = createButton("", centre, cell, this,
                                             [this](eng::Ref* sender) { menuCallbackStg(sender); }, kZStageButton);
        button->setTag(i);

        eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("icon/" + js.id + ".png");
        icon->setScale(1.2f * scale);
        icon->setPosition(centre);
        setNearest(icon);
        addChild(icon, kZDecoration);

        if (sav && jsClearCount(*sav, js) == 0) {
            // The focus opens on the first card stage not cleared yet.
            if (!firstFocus) {
                firstFocus = button;
                eng::addFocusRole(button, eng::kFocusFirst);
            }
            eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName(kNewFrame);
            badge->setScale(4.0f * scale);
            badge->setColor(kYellow);
            badge->setPosition(badgePos);
            setNearest(badge);
            addChild(badge, kZDecoration);
        }

        JsIcoInf inf;
        if (sav && !jsIsUnlocked(*sav, js)) {
            inf.pLock = eng::Sprite::createWithSpriteFrameName(kLockFrame);
            inf.pLock->setScale(4.0f * scale);
            inf.pLock->setPosition(centre);
            setNearest(inf.pLock);
            addChild(inf.pLock, kZDecoration);

            inf.pPrice = eng::Sprite::createWithSpriteFrameName(getCoinSpByClass(js.cls.c_str()));
            inf.pPrice->setScale(4.0f * scale);
            inf.pPrice->setPosition(badgePos);
            setNearest(inf.pPrice);
            addChild(inf.pPrice, kZDecoration);
        }
        m_listIcoInf.push_back(inf);
        s += 1;
    }
}

void LayerStgJs::menuCallbackStg(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    DataMgr* sav = slotStore();
    if (!button || !g_pApp || !sav) return;
    const int i = button->getTag();
    if (i < 0 || static_cast<size_t>(i) >= g_pApp->m_jsList.size() || static_cast<size_t>(i) >= m_listIcoInf.size()) {
        eng::debugLog("%s: %d: no card stage %d in the list", __func__, __LINE__, i);
        return;
    }
    g_pApp->m_stgNo = i;
    const Js& js = g_pApp->m_jsList[static_cast<size_t>(i)];

    if (!jsIsUnlocked(*sav, js)) {
        if (!jsBuy(*sav, js)) {
            eng::debugLog("コインが不足しています");
            playSound(kLockSound);
            return;
        }
        m_bUnlocked = true;
        saveInfo();
        JsIcoInf& inf = m_listIcoInf[static_cast<size_t>(i)];
        if (inf.pLock) inf.pLock->removeFromParent();
        if (inf.pPrice) inf.pPrice->removeFromParent();
        inf.init();
        if (m_pScene) m_pScene->showCoin();
        playSound(kUnlockSound);
        return;
    }

    playSound(kButtonSound);
    g_pApp->m_stgType = kStageTypeCard;
    scrFadeTo(SceneGameJs::createScene());
}

void LayerStgJs::saveInfo() {
    if (m_bUnlocked) savCommit();
}

// ---- Starting a stage of the group ------------------------------------------

bool startCardStageOfGroup(int32_t lIndex) {
    if (!g_pApp) return false;
    jsBuildList(g_pApp->m_jsMaster, jsCurrentType(g_pApp->m_dtSav), g_pApp->m_jsList);
    if (lIndex < 0 || static_cast<size_t>(lIndex) >= g_pApp->m_jsList.size()) return false;
    g_pApp->m_stgNo = lIndex;
    g_pApp->m_stgType = kStageTypeCard;
    scrFadeTo(SceneGameJs::createScene());
    return true;
}
