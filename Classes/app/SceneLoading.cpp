#include "app/SceneLoading.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "platform/AppPlatform.h"
#include "screens/SceneTitle.h"

eng::Scene* SceneLoading::createScene() {
    eng::Scene* scene = eng::Scene::create();
    // When the layer fails to initialise, the caller still gets a scene, just an empty one.
    if (SceneLoading* layer = create()) scene->addChild(layer);
    return scene;
}

SceneLoading* SceneLoading::create() {
    auto* layer = new SceneLoading();
    if (!layer->init()) {
        // The object from new starts with one reference, so this release destroys it; on success
        // autorelease gives that reference up later.
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SceneLoading::init() {
    if (!LayerHardKey::init()) return false;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::Sprite* picture = eng::Sprite::create("Default@2x.png");
    picture->setPosition(visible.width / 2, visible.height / 2);
    addChild(picture, 1);
    scheduleOnce([this](float dt) { updateStart(dt); }, 3.0f, "updateStart");
    AppPlatform::hideAdIcons();
    return true;
}

void SceneLoading::updateStart(float) {
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(0.5f, SceneTitle::createScene()));
}
