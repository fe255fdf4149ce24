#include "screens/SceneStgNormal.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/FocusRoles.h"
#include "gameplay/StageCatalogue.h"
#include "screens/StageListParts.h"
#include "store/Conversions.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "widgets/AssetNames.h"
#include "widgets/LayoutGrid.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

const char* const kMenuMusic = "sound/BGM034-070512-nonbirimarutagoya.m4a";
const char* const kButtonSound = kSoundStrike;
const char* const kLockSound = "sound/PocketSound/key3.m4a";

// Screen z-orders.
constexpr int kZFrame = 1;
constexpr int kZList = 6;
constexpr int kZGuard = 8;
constexpr int kZBack = 9;
constexpr int kZHeading = 11;
// Content z-orders.
constexpr int kZStage = 7;
constexpr int kZMark = 9;

constexpr int kSlotsPerRow = 6;
const eng::Color3B kBadgeColor(255, 255, 0);

int32_t clearCountOf(int stageNo) {
    if (!g_pApp) return 0;
    return ss2l(g_pApp->m_dtSav[savGetKeyStr(stageNo, "C").c_str()]);
}

void addMark(eng::Node* parent, const char* frame, const eng::Vec2& pos) {
    eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName(frame);
    mark->setScale(4.0f * scrScale());
    mark->setPosition(pos);
    if (mark->getTexture()) mark->getTexture()->setAliasTexParameters();
    parent->addChild(mark, kZMark);
}

}  // namespace

StgNormalState stgNormalState(int32_t prevClearCount, int32_t clearCount) {
    if (clearCount != 0) return StgNormalState::Cleared;
    if (prevClearCount == 0) return StgNormalState::Locked;
    return StgNormalState::New;
}

// ---- SceneStgNormal --------------------------------------------------------

eng::Scene* SceneStgNormal::createScene() { return createSceneHolding<SceneStgNormal>(); }

SceneStgNormal* SceneStgNormal::create() { return createInitialised<SceneStgNormal>(); }

bool SceneStgNormal::init() {
    if (!SceneBase::init()) return false;
    initMap();
    initLabel();
    initScroll();
    initButton();

    addStageListBackButton(this, [this](eng::Ref* sender) { menuCallbackBack(sender); }, kZBack);
    addStageListFrame(this, kZFrame);
    if (g_pApp) g_pApp->sndPlayBGM(kMenuMusic, false);
    return true;
}

void SceneStgNormal::initLabel() {
    const eng::Size win = scrSize();
    eng::Label* heading = createLabel(kFont, scrText("ステージ 選択", "STAGE SELECT"),
                                      eng::TextHAlignment::Left, 0, eng::Vec2(0, 0));
    heading->setScale(5.0f * scrScale());
    heading->setPosition(eng::Vec2(0.5f * win.width, 0.85f * win.height));
    addChild(heading, kZHeading);
}

void SceneStgNormal::initScroll() {
    const float viewH = stageListViewHeight(scrSize());
    eng::ScrollView* view = addStageListView(this, this, kZList);

    LayerStgNormal* content = LayerStgNormal::create();
    content->m_fViewH = viewH;
    fillListView(view, content, viewH);

    addStageListTapGuards(this, [this](eng::Ref* sender) { menuCallbackDummy(sender); }, kZGuard);
}

void SceneStgNormal::menuCallbackBack(eng::Ref*) {
    scrFadeTo(createHomeScene());
    if (g_pApp) g_pApp->sndPlaySnd(kButtonSound);
}

void SceneStgNormal::menuCallbackDummy(eng::Ref*) { eng::debugLog("処理なし"); }

// ---- LayerStgNormal --------------------------------------------------------

LayerStgNormal* LayerStgNormal::create() { return createInitialised<LayerStgNormal>(); }

bool LayerStgNormal::init() {
    if (!SceneBase::init()) return false;
    initLayer();
    return true;
}

void LayerStgNormal::initLayer() {
    const float winW = scrSize().width;
    const float w = winW - 12.0f;
    const float cellW = getGlidSize(w, 6);
    const float cellH = getGlidSize(w, 7);
    m_sizeContent = eng::Size(winW, 4.0f * (winW - 6.0f) / 7.2f + 18.0f);
    setContentSize(m_sizeContent);

    // Rows of six slots use slots 1 to 4 only: 1-4, 5-8, 9-12, 13-14.
    int slot = 0;
    int32_t prevCount = 1;  // stage 1 is always open
    // The focus opens on the first stage not cleared yet, else on the last.
    eng::MenuItem* firstFocus = nullptr;
    for (int n = 1; n <= kStageCount; ++n) {
        if (slot % kSlotsPerRow == 0) {
            slot += 1;
        } else if (slot % kSlotsPerRow == 5) {
            slot += 2;
        }
        const eng::Vec2 centre(getGlidPos2(w, 6, slot % kSlotsPerRow),
                               m_sizeContent.height - getGlidPos2(w, 7, slot / kSlotsPerRow));
        const int32_t count = clearCountOf(n);
        const StgNormalState state = stgNormalState(prevCount, count);

        if (state == StgNormalState::Locked) {
            eng::MenuItem* locked = createButton("", centre, eng::Size(cellW, cellH), this,
                                                 [this](eng::Ref* sender) { menuCallbackStgLock(sender); }, kZStage);
            locked->setTag(n);  // names the locked stage to the focus; its press reads no tag
            addMark(this, "etc/lock.png", centre);
        } else {
            char number[16];
            std::snprintf(number, sizeof number, "%d", n);
            eng::MenuItem* item = createButton(number, centre, eng::Size(cellW, cellH), this,
                                               [this](eng::Ref* sender) { menuCallbackStg(sender); }, kZStage);
            item->setTag(n);
            if (state == StgNormalState::New && !firstFocus) firstFocus = item;
            if (n == kStageCount && !firstFocus) firstFocus = item;
            if (state == StgNormalState::New) {
                eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName("etc/new.png");
                badge->setScale(4.0f * scrScale());
                badge->setColor(kBadgeColor);
                badge->setPosition(eng::Vec2(centre.x, centre.y - 25.0f));
                if (badge->getTexture()) badge->getTexture()->setAliasTexParameters();
                addChild(badge, kZMark);
            }
        }
        slot += 1;
        prevCount = count;
    }
    eng::addFocusRole(firstFocus, eng::kFocusFirst);
}

void LayerStgNormal::menuCallbackStg(eng::Ref* sender) {
    if (!g_pApp) return;
    g_pApp->sndPlaySnd(kButtonSound);
    const auto* item = dynamic_cast<eng::Node*>(sender);
    const int n = item ? item->getTag() : 0;
    if (n < 1 || n > kStageCount) return;
    g_pApp->m_stgType = 1;
    changeSceneGame(n);
}

void LayerStgNormal::menuCallbackStgLock(eng::Ref*) {
    if (g_pApp) g_pApp->sndPlaySnd(kLockSound);
}
