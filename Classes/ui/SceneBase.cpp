#include "ui/SceneBase.h"

#include "app/GameApp.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/scene/Director.h"
#include "engine/scene/TmxTiledMap.h"
#include "stages/HomeLinks.h"
#include "stages/SceneHome.h"
#include "ui/LayoutGrid.h"
#include "ui/SceneEtc.h"
#include "ui/ScreenParts.h"
#include "ui/UiKit.h"

namespace {

constexpr int kZMap = 1;
constexpr int kZBar = 9;
const char* const kBackdropMap = "image/title.tmx";
const char* const kButtonSound = "sound/strike1.m4a";

void playButtonSound() {
    if (g_pApp) g_pApp->sndPlaySnd(kButtonSound);
}

}  // namespace

const char* textOfLanguage(const char* ja, const char* en) {
    return eng::getCurrentLanguage() == eng::LanguageType::Japanese ? ja : en;
}

eng::Size menuWinSize() { return eng::Director::getInstance()->getVisibleSize(); }

float menuScale() { return g_pApp ? g_pApp->m_fScale : 1.0f; }

bool SceneBase::init() { return LayerHardKey::init(); }

void SceneBase::initMap() {
    eng::TMXTiledMap* map = eng::TMXTiledMap::create(kBackdropMap);
    if (!map) return;  // the map's loader has logged why
    map->setScale(2.0f * menuScale());
    for (eng::TMXLayer* layer : map->getLayers()) layer->setAliasTexParameters();
    addChild(map, kZMap);
}

void SceneBase::initButton() {
    const float w = menuWinSize().width;
    const eng::Size size(w / 3.0f, w / 7.2f);
    const float y = getGlidPos2(w, 7, 0);
    createButton(textOfLanguage("ﾎｰﾑ", "HOME"), eng::Vec2(getGlidPos2(w, 3, 0), y), size, this,
                 [this](eng::Ref* sender) { menuCallbackHome(sender); }, kZBar);
    createButton(textOfLanguage("その他", "ETC"), eng::Vec2(getGlidPos2(w, 3, 1), y), size, this,
                 [this](eng::Ref* sender) { menuCallbackEtc(sender); }, kZBar);
    createButton(textOfLanguage("ﾀｲﾄﾙ", "TITLE"), eng::Vec2(getGlidPos2(w, 3, 2), y), size, this,
                 [this](eng::Ref* sender) { menuCallbackTitle(sender); }, kZBar);
}

void SceneBase::menuCallbackHome(eng::Ref*) {
    playButtonSound();
    scrFadeTo(SceneHome::createScene());
}

void SceneBase::menuCallbackEtc(eng::Ref*) {
    playButtonSound();
    scrFadeTo(SceneEtc::createScene());
}

void SceneBase::menuCallbackTitle(eng::Ref*) {
    playButtonSound();
    scrFadeTo(linkTitleScene());
}
