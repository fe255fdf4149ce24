#include "screens/SceneTitle.h"

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/TmxTiledMap.h"
#include "engine/ui/FocusRoles.h"
#include "platform/AppPlatform.h"
#include "screens/SceneSaveList.h"
#include "screens/SceneSetting.h"
#include "store/GameApp.h"
#include "widgets/Chara.h"
#include "widgets/SaveNotice.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

const char* const kTitleTune = "sound/BGM034-070512-nonbirimarutagoya.m4a";

// A text button of the title: the label at `scale` x the screen scale on the
// engine's control button, added to the button layer.
eng::ControlButton* addTextButton(eng::Node* layer, const char* text, float scale, const eng::Vec2& pos) {
    eng::Label* label = scrLabel(text);
    label->setScale(scale * scrScale());
    eng::ControlButton* button = createBtn(pos, label);
    layer->addChild(button);
    return button;
}

}  // namespace

SceneTitle* g_pSceneTitle = nullptr;

eng::Scene* SceneTitle::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (SceneTitle* layer = create()) scene->addChild(layer);
    return scene;
}

SceneTitle* SceneTitle::create() {
    auto* layer = new SceneTitle();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

SceneTitle::SceneTitle() { g_pSceneTitle = this; }

SceneTitle::~SceneTitle() {
    if (g_pSceneTitle == this) g_pSceneTitle = nullptr;
}

bool SceneTitle::init() {
    if (!LayerHardKey::init()) return false;
    m_pMap = scrAddTitleMap(this);
    initButton();
    initChara();
    if (g_pApp) g_pApp->sndPlayBGM(kTitleTune, false);
    AppPlatform::hideAdIcons();
    saveNoticeShowIfDue(this);
    return true;
}

void SceneTitle::initButton() {
    const eng::Size size = scrSize();
    const float w = size.width;
    const float h = size.height;
    m_pLayerBtn = eng::Layer::create();
    addChild(m_pLayerBtn, kZButtonLayer);

    using Event = eng::ControlButton::EventType;
    if (scrIsJapanese()) {
        // A line of the title's name, which does nothing: no stop for the focus.
        eng::addFocusRole(addTextButton(m_pLayerBtn, "ペタくんの", 3.0f, eng::Vec2(w * 0.4f, h * 0.88f)),
                          eng::kFocusSkip);
    }
    addTextButton(m_pLayerBtn, scrText("岩盤リレー", "Peta's\r\nRelay"), 7.0f, eng::Vec2(w * 0.5f, h * 0.8f))
        ->addTargetWithActionForControlEvents(
            [this](eng::Ref* sender, Event event) { menuCallbackReview(sender, event); }, Event::TouchUpInside);
    addTextButton(m_pLayerBtn, scrText("他のアプリ", "MORE APPS"), 3.0f, eng::Vec2(w * 4.0f / 5.0f, h * 0.675f))
        ->addTargetWithActionForControlEvents(
            [this](eng::Ref* sender, Event event) { menuCallbackMoreApp(sender, event); }, Event::TouchUpInside);
    addTextButton(m_pLayerBtn, scrText("シェア", "SHARE"), 3.0f, eng::Vec2(w / 5.0f, h * 0.675f))
        ->addTargetWithActionForControlEvents(
            [this](eng::Ref* sender, Event event) { menuCallbackShare(sender, event); }, Event::TouchUpInside);

    const eng::Size rowSize(w * 0.75f, h * 0.1f);
    eng::addFocusRole(createButton(scrText("スタート", "START"), eng::Vec2(w * 0.5f, h * (0.6f - 0.1f * 0)), rowSize,
                                   m_pLayerBtn, [this](eng::Ref* sender) { menuCallbackStart(sender); }, kZMenu),
                      eng::kFocusFirst);
    createButton(scrText("設定", "SETTING"), eng::Vec2(w * 0.5f, h * (0.6f - 0.1f * 1)), rowSize, m_pLayerBtn,
                 [this](eng::Ref* sender) { menuCallbackSetting(sender); }, kZMenu);
}

void SceneTitle::initChara() {
    const eng::Size size = scrSize();
    CharaYB* hero = CharaYB::create();
    if (!hero) return;
    hero->setPosition(size.width * 0.18f, size.height * 0.8f);
    addChild(hero, kZHero);
    hero->runAction(hero->steping(0, 0));
}

void SceneTitle::menuCallbackReview(eng::Ref*, eng::ControlButton::EventType) {
    AppPlatform::jumpUrlReview();
    scrPlayClick();
}

void SceneTitle::menuCallbackMoreApp(eng::Ref*, eng::ControlButton::EventType) {
    eng::debugLog("[MORE APP]");
    AppPlatform::jumpUrlAllApp();
}

void SceneTitle::menuCallbackShare(eng::Ref*, eng::ControlButton::EventType) { AppPlatform::sclShare(nullptr, false); }

void SceneTitle::menuCallbackStart(eng::Ref*) {
    scrFadeTo(SceneSaveList::createScene());
    scrPlayClick();
}

void SceneTitle::menuCallbackSetting(eng::Ref*) {
    SceneSetting* setting = SceneSetting::create();
    if (!setting) return;
    setting->m_fnClose = backToSceneTitle;
    addChild(setting, kZPopup);
    m_pLayerBtn->setVisible(false);
    scrPlayClick();
}

void backToSceneTitle() {
    if (!g_pSceneTitle) return;
    if (eng::Layer* buttons = g_pSceneTitle->getButtonLayer()) buttons->setVisible(true);
    AppPlatform::hideAdIcons();
}
