#include "widgets/ScreenParts.h"

#include "engine/platform/DeviceLanguage.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/TmxTiledMap.h"
#include "engine/scene/Transition.h"
#include "store/GameApp.h"
#include "widgets/AssetNames.h"
#include "widgets/UiKit.h"

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kZMap = 1;
const char* const kClickSound = kSoundStrike;
const char* const kTitleMap = "image/title.tmx";

}  // namespace

bool scrIsJapanese() { return eng::getCurrentLanguage() == eng::LanguageType::Japanese; }

const char* scrText(const char* ja, const char* en) { return scrIsJapanese() ? ja : en; }

void scrPlayClick() {
    if (g_pApp) g_pApp->sndPlaySnd(kClickSound);
}

void scrFadeTo(eng::Scene* scene) {
    if (!scene) return;
    eng::Director* director = eng::Director::getInstance();
    if (!director->getRunningScene()) {
        director->runWithScene(scene);
        return;
    }
    director->replaceScene(eng::TransitionFade::create(kFadeSeconds, scene));
}

eng::Size scrSize() { return eng::Director::getInstance()->getVisibleSize(); }

float scrScale() { return g_pApp ? g_pApp->m_fScale : 1.0f; }

eng::Label* scrLabel(const std::string& text) {
    return createLabel(kFont, text, eng::TextHAlignment::Left, 0, eng::Vec2(0, 0));
}

eng::TMXTiledMap* scrAddTitleMap(eng::Node* parent) {
    eng::TMXTiledMap* map = eng::TMXTiledMap::create(kTitleMap);
    if (!map) return nullptr;  // the loader has logged why
    map->setScale(2.0f * scrScale());
    for (eng::TMXLayer* layer : map->getLayers()) layer->setAliasTexParameters();
    if (parent) parent->addChild(map, kZMap);
    return map;
}
