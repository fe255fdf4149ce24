#include "stages/SceneStgNormal.h"

#include <cstdio>

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "stages/SceneHome.h"
#include "stages/StageCatalogue.h"
#include "store/Conversions.h"
#include "store/SaveSlots.h"
#include "ui/LayoutGrid.h"
#include "ui/NineSprite.h"
#include "ui/ScrollBar.h"
#include "ui/UiKit.h"

namespace {

const char* const kFont = "fonts/PixelMplus12.fnt";
const char* const kMenuMusic = "sound/BGM034-070512-nonbirimarutagoya.m4a";
const char* const kButtonSound = "sound/strike1.m4a";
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

// Height of the bar under the list, and the top edge of the panel.
float listBottom(float w) { return w / 7.2f; }
float panelTop(float h) { return 3.0f * h / 4.0f - 40.0f; }

// Without the application object each count is 0, which leaves stage 1 new and the others locked.
int32_t clearCountOf(int stageNo) {
    if (!g_pApp) return 0;
    return ss2l(g_pApp->m_dtSav[savGetKeyStr(stageNo, "C").c_str()]);
}

void addMark(eng::Node* parent, const char* frame, const eng::Vec2& pos) {
    eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName(frame);
    mark->setScale(4.0f * menuScale());
    mark->setPosition(pos);
    if (mark->getTexture()) mark->getTexture()->setAliasTexParameters();
    parent->addChild(mark, kZMark);
}

}  // namespace

// The stage's own count is tested first, so a cleared stage stays open whatever the one before it
// says. With (previous, own): (0, 3) is Cleared, (0, 0) is Locked and (2, 0) is New.
StgNormalState stgNormalState(int32_t prevClearCount, int32_t clearCount) {
    if (clearCount > 0) return StgNormalState::Cleared;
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

    const eng::Size win = menuWinSize();
    createButton("←", eng::Vec2(0.1f * win.width, 3.0f * win.height / 4.0f), eng::Size(128, 80), this,
                 [this](eng::Ref* sender) { menuCallbackBack(sender); }, kZBack);

    if (NineSprite* frame = NineSprite::createWithSpriteFrameName("etc/menu_frame.png", 50, 50)) {
        frame->setContentSize(eng::Size(win.width, panelTop(win.height) - listBottom(win.width)));
        frame->setAnchorPoint(eng::Vec2(0, 0));
        frame->setPosition(eng::Vec2(0, listBottom(win.width)));
        addChild(frame, kZFrame);
    }
    if (g_pApp) g_pApp->sndPlayBGM(kMenuMusic, false);
    return true;
}

void SceneStgNormal::initLabel() {
    const eng::Size win = menuWinSize();
    eng::Label* heading = createLabel(kFont, textOfLanguage("ステージ 選択", "STAGE SELECT"),
                                      eng::TextHAlignment::Left, 0, eng::Vec2(0, 0));
    heading->setScale(5.0f * menuScale());
    heading->setPosition(eng::Vec2(0.5f * win.width, 0.85f * win.height));
    addChild(heading, kZHeading);
}

void SceneStgNormal::initScroll() {
    const eng::Size win = menuWinSize();
    const float bottom = listBottom(win.width);
    const float viewH = panelTop(win.height) - bottom - 12.0f;

    eng::ScrollView* view = eng::ScrollView::create(eng::Size(win.width - 12.0f, viewH));
    view->setDirection(eng::ScrollView::Direction::Vertical);
    view->setBounceable(true);
    view->setPosition(eng::Vec2(6.0f, bottom + 6.0f));
    view->setDelegate(this);
    addChild(view, kZList);

    LayerStgNormal* content = LayerStgNormal::create();
    content->m_fViewH = viewH;
    view->setContainer(content);
    view->setContentOffset(eng::Vec2(0, -(content->getContentSize().height - viewH)), false);

    LaunchScrollBar(ScrollBar::create(view, ScrollBar::kTypeVertical));

    // Buttons of the list scrolled outside the panel are still in the content;
    // a transparent item above and one below the panel take those touches.
    const eng::Size guardSize(win.width, win.height);
    const auto addGuard = [&](const eng::Vec2& anchor, const eng::Vec2& pos) {
        NineSprite* normal = NineSprite::createWithSpriteFrameName("etc/blank.png", 50, 50);
        NineSprite* pressed = NineSprite::createWithSpriteFrameName("etc/blank.png", 50, 50);
        if (!normal || !pressed) return;
        normal->setContentSize(guardSize);
        pressed->setContentSize(guardSize);
        eng::MenuItemSprite* item =
            eng::MenuItemSprite::create(normal, pressed, [this](eng::Ref* sender) { menuCallbackDummy(sender); });
        item->setAnchorPoint(anchor);
        item->setPosition(pos);
        eng::Menu* menu = eng::Menu::create(item);
        menu->setPosition(eng::Vec2(0, 0));
        addChild(menu, kZGuard);
    };
    addGuard(eng::Vec2(0, 0), eng::Vec2(0, panelTop(win.height)));
    addGuard(eng::Vec2(0, 1), eng::Vec2(0, bottom));
}

void SceneStgNormal::LaunchScrollBar(ScrollBar* bar) {
    m_pScrollBar = bar;
    if (m_pScrollBar) m_pScrollBar->Refresh();
}

void SceneStgNormal::scrollViewDidScroll(eng::ScrollView*) {
    if (m_pScrollBar) m_pScrollBar->Refresh();
}

void SceneStgNormal::scrollViewDidZoom(eng::ScrollView*) {}

void SceneStgNormal::menuCallbackBack(eng::Ref*) {
    changeSceneFade(SceneHome::createScene());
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
    const float winW = menuWinSize().width;
    const float w = winW - 12.0f;
    const float cellW = getGlidSize(w, 6);
    const float cellH = getGlidSize(w, 7);
    m_sizeContent = eng::Size(winW, 4.0f * (winW - 6.0f) / 7.2f + 18.0f);
    setContentSize(m_sizeContent);

    // Rows of six slots use slots 1 to 4 only: 1-4, 5-8, 9-12, 13-14.
    int slot = 0;
    int32_t prevCount = 1;  // stage 1 is always open
    for (int n = 1; n <= kStageCatalogueSize; ++n) {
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
            createButton("", centre, eng::Size(cellW, cellH), this,
                         [this](eng::Ref* sender) { menuCallbackStgLock(sender); }, kZStage);
            addMark(this, "etc/lock.png", centre);
        } else {
            char number[16];
            std::snprintf(number, sizeof number, "%d", n);
            eng::MenuItem* item = createButton(number, centre, eng::Size(cellW, cellH), this,
                                               [this](eng::Ref* sender) { menuCallbackStg(sender); }, kZStage);
            item->setTag(n);
            if (state == StgNormalState::New) {
                eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName("etc/new.png");
                badge->setScale(4.0f * menuScale());
                badge->setColor(kBadgeColor);
                badge->setPosition(eng::Vec2(centre.x, centre.y - 25.0f));
                if (badge->getTexture()) badge->getTexture()->setAliasTexParameters();
                addChild(badge, kZMark);
            }
        }
        slot += 1;
        prevCount = count;
    }
}

void LayerStgNormal::menuCallbackStg(eng::Ref* sender) {
    if (!g_pApp) return;
    g_pApp->sndPlaySnd(kButtonSound);
    const auto* item = dynamic_cast<eng::Node*>(sender);
    const int n = item ? item->getTag() : 0;
    // changeSceneGame treats a number outside the catalogue as a pass into the ending and counts
    // it, so a sender without a valid tag must stop here. The click has already sounded by then.
    if (n < 1 || n > kStageCatalogueSize) return;
    // Set before changeSceneGame, which builds the stage's scene straight away.
    g_pApp->m_stgType = 1;
    changeSceneGame(n);
}

void LayerStgNormal::menuCallbackStgLock(eng::Ref*) {
    if (g_pApp) g_pApp->sndPlaySnd(kLockSound);
}
