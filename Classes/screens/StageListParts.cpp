#include "screens/StageListParts.h"

#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/FocusRoles.h"
#include "gameplay/SceneGameText.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "widgets/AssetNames.h"
#include "widgets/LayoutGrid.h"
#include "widgets/NineSprite.h"
#include "widgets/ScreenParts.h"
#include "widgets/ScrollBar.h"
#include "widgets/UiKit.h"

namespace {

const char* const kCoinFrame = "item/i_gld.png";
const char* const kBlankFrame = "etc/blank.png";

constexpr int kZCoinBox = 1;
constexpr int kZCoin = 2;

const eng::Size kBackButtonSize(128, 80);

eng::ScrollView* addListView(eng::Node* parent, const eng::Size& size, const eng::Vec2& pos,
                             eng::ScrollViewDelegate* delegate, int z) {
    eng::ScrollView* view = eng::ScrollView::create(size);
    view->setDirection(eng::ScrollView::Direction::Vertical);
    view->setBounceable(true);
    view->setPosition(pos);
    view->setDelegate(delegate);
    parent->addChild(view, z);
    return view;
}

float menuListBottom(const eng::Size& win) { return getGlidSize(win.width, 7) + 5.0f + 2.0f; }

void addTapGuard(eng::Node* parent, const eng::Vec2& anchor, const eng::Vec2& pos,
                 const eng::MenuItem::Callback& callback, int z) {
    const eng::Size win = scrSize();
    NineSprite* normal = NineSprite::createWithSpriteFrameName(kBlankFrame, 50, 50);
    NineSprite* pressed = NineSprite::createWithSpriteFrameName(kBlankFrame, 50, 50);
    if (!normal || !pressed) return;
    normal->setContentSize(win);
    pressed->setContentSize(win);
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(normal, pressed, callback);
    item->setAnchorPoint(anchor);
    item->setPosition(pos);
    eng::Menu* menu = eng::Menu::create(item);
    menu->setPosition(eng::Vec2(0, 0));
    parent->addChild(menu, z);
}

}  // namespace

// ---- ListScrollBarDelegate ------------------------------------------------------

void ListScrollBarDelegate::LaunchScrollBar(ScrollBar* bar) {
    m_pScrollBar = bar;
    if (m_pScrollBar) m_pScrollBar->Refresh();
}

void ListScrollBarDelegate::scrollViewDidScroll(eng::ScrollView*) {
    if (m_pScrollBar) m_pScrollBar->Refresh();
}

void ListScrollBarDelegate::scrollViewDidZoom(eng::ScrollView*) {}

void ListScrollBarDelegate::fillListView(eng::ScrollView* view, eng::Node* content, float viewH) {
    if (content) {
        view->setContainer(content);
        view->setContentOffset(eng::Vec2(0, -(content->getContentSize().height - viewH)), false);
    }
    LaunchScrollBar(ScrollBar::create(view, ScrollBar::kTypeVertical));
}

// ---- The home and ETC list ------------------------------------------------------

float menuListViewHeight(const eng::Size& win) { return (win.height - 100.0f) - menuListBottom(win); }

eng::ScrollView* addMenuListView(eng::Node* parent, eng::ScrollViewDelegate* delegate, int z) {
    const eng::Size win = scrSize();
    return addListView(parent, eng::Size(win.width, menuListViewHeight(win)), eng::Vec2(0, menuListBottom(win)),
                       delegate, z);
}

// ---- The stage lists ------------------------------------------------------------

float stageListBottom(const eng::Size& win) { return win.width / 7.2f; }

float stageListPanelTop(const eng::Size& win) { return 3.0f * win.height / 4.0f - 40.0f; }

float stageListViewHeight(const eng::Size& win) { return stageListPanelTop(win) - stageListBottom(win) - 12.0f; }

eng::ScrollView* addStageListView(eng::Node* parent, eng::ScrollViewDelegate* delegate, int z) {
    const eng::Size win = scrSize();
    return addListView(parent, eng::Size(win.width - 12.0f, stageListViewHeight(win)),
                       eng::Vec2(6.0f, stageListBottom(win) + 6.0f), delegate, z);
}

void addStageListFrame(eng::Node* parent, int z) {
    const eng::Size win = scrSize();
    NineSprite* frame = NineSprite::createWithSpriteFrameName("etc/menu_frame.png", 50, 50);
    if (!frame) return;
    frame->setContentSize(eng::Size(win.width, stageListPanelTop(win) - stageListBottom(win)));
    frame->setAnchorPoint(eng::Vec2(0, 0));
    frame->setPosition(eng::Vec2(0, stageListBottom(win)));
    parent->addChild(frame, z);
}

void addStageListTapGuards(eng::Node* parent, const eng::MenuItem::Callback& callback, int z) {
    const eng::Size win = scrSize();
    addTapGuard(parent, eng::Vec2(0, 0), eng::Vec2(0, stageListPanelTop(win)), callback, z);
    addTapGuard(parent, eng::Vec2(0, 1), eng::Vec2(0, stageListBottom(win)), callback, z);
}

void addStageListBackButton(eng::Node* parent, const eng::MenuItem::Callback& callback, int z) {
    const eng::Size win = scrSize();
    eng::addFocusRole(
        createButton("←", eng::Vec2(0.1f * win.width, 3.0f * win.height / 4.0f), kBackButtonSize, parent, callback, z),
        eng::kFocusBack);
}

// ---- The coin balance panel -----------------------------------------------------

eng::Label* addCoinPanel(eng::Node* parent, eng::Vec2* iconPos) {
    const eng::Size win = scrSize();
    const eng::Vec2 p(getGlidPos2(win.width, 3, 2), getGlidPos2(win.height - 100.0f, 15, 14));

    if (NineSprite* box = NineSprite::createWithSpriteFrameName("etc/menu_base_0.png", 50, 50)) {
        box->setContentSize(eng::Size(win.width / 3.0f, win.width / 15.0f));
        box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        box->setPosition(p);
        parent->addChild(box, kZCoinBox);
    }

    const eng::Vec2 iconCentre(p.x - 85.0f, p.y);
    if (iconPos) *iconPos = iconCentre;
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(kCoinFrame);
    icon->setPosition(iconCentre);
    if (icon->getTexture()) icon->getTexture()->setAliasTexParameters();
    parent->addChild(icon, kZCoin);

    eng::Label* label = createLabel(kFont, "", eng::TextHAlignment::Left, 0, eng::Vec2(0, 0));
    label->setScale(2.0f * scrScale());
    label->setAnchorPoint(eng::Vec2(0.0f, 0.5f));
    label->setPosition(eng::Vec2(p.x - 65.0f, p.y - 3.0f));
    label->setHorizontalAlignment(eng::TextHAlignment::Left);
    parent->addChild(label, kZCoin);
    return label;
}

void showCoinBalance(eng::Label* label) {
    if (!label) return;
    label->setString(formatCoinText(g_pApp ? savGetCoin(g_pApp->m_dtSav) : 0));
}
