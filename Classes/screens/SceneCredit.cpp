#include "screens/SceneCredit.h"

#include <list>
#include <string>

#include "engine/ui/FocusRoles.h"

#include "screens/Credits.h"
#include "screens/SceneEtc.h"
#include "widgets/AssetNames.h"
#include "widgets/LayoutGrid.h"
#include "widgets/NineSprite.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

constexpr int kZFrame = 1;
constexpr int kZList = 6;
constexpr int kZBack = 7;
constexpr int kZLine = 11;
constexpr int kZHeading = 11;

// The panel spans from the bar to a quarter of the height below the top.
double panelHeight(const eng::Size& win) {
    return (double(win.height) * 3.0 / 4.0 - 40.0) - double(win.width) / 7.2;
}

}  // namespace

// ---- SceneCredit -----------------------------------------------------------

eng::Scene* SceneCredit::createScene() { return createSceneHolding<SceneCredit>(); }

SceneCredit* SceneCredit::create() { return createInitialised<SceneCredit>(); }

bool SceneCredit::init() {
    if (!SceneBase::init()) return false;
    const eng::Size win = scrSize();
    initMap();

    eng::Label* heading =
        createLabel(kFont, scrText("クレジット", "CREDIT"), eng::TextHAlignment::Left, 0, eng::Vec2(0, 0));
    heading->setScale(5.0f * scrScale());
    heading->setPosition(eng::Vec2(win.width * 0.5f, win.height * 0.85f));
    addChild(heading, kZHeading);

    initButton();

    const float viewW = win.width / 1.0f - 12.0f;
    const float viewH = static_cast<float>(panelHeight(win) - 12.0);
    eng::ScrollView* view = eng::ScrollView::create(eng::Size(viewW, viewH));
    view->setDirection(eng::ScrollView::Direction::Vertical);
    view->setBounceable(true);
    view->setPosition(eng::Vec2(6.0f, win.width / 7.2f + 6.0f));
    view->setDelegate(this);
    addChild(view, kZList);
    LayerCredit* content = LayerCredit::create();
    if (content) content->m_fViewH = viewH;
    fillListView(view, content, viewH);

    eng::MenuItem* back = createButton("←", eng::Vec2(win.width * 0.1f, win.height * 3.0f / 4.0f), eng::Size(128, 80),
                                       this, [this](eng::Ref* sender) { menuCallbackBack(sender); }, kZBack);
    eng::addFocusRole(back, eng::kFocusBack);
    eng::addFocusRole(back, eng::kFocusFirst);

    if (NineSprite* frame = NineSprite::createWithSpriteFrameName("etc/menu_base_0.png", 50, 50)) {
        frame->setContentSize(eng::Size(win.width, static_cast<float>(panelHeight(win))));
        frame->setAnchorPoint(eng::Vec2(0, 0));
        frame->setPosition(eng::Vec2(0, win.width / 7.2f));
        addChild(frame, kZFrame);
    }
    return true;
}

void SceneCredit::menuCallbackBack(eng::Ref*) {
    scrFadeTo(SceneEtc::createScene());
    scrPlayClick();
}

// ---- LayerCredit -----------------------------------------------------------

LayerCredit* LayerCredit::create() { return createInitialised<LayerCredit>(); }

bool LayerCredit::init() {
    if (!SceneBase::init()) return false;
    std::list<std::string> lines;
    setCredit(lines);
    lines.push_front("");
    lines.push_back("");
    lines.push_back(creditBuildLine());

    const float w = scrSize().width;
    m_sizeContent = eng::Size(w, (w - 6.0f) / 25.0f * static_cast<float>(lines.size()) + 18.0f);
    setContentSize(m_sizeContent);
    int i = 0;
    for (const std::string& line : lines) {
        eng::Label* label = createLabel(kFont, line, eng::TextHAlignment::Left, 0, eng::Vec2(0, 0));
        label->setScale(1.8f * scrScale());
        label->setPosition(eng::Vec2(w / 2.0f, m_sizeContent.height - getGlidPos2(w - 12.0f, 25, i)));
        addChild(label, kZLine);
        ++i;
    }
    return true;
}
