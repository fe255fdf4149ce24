/*
 * Builds an empty scene that carries a screen's name; createScene still returns the scene, without
 * a layer, when create fails to initialise one.
 */
#include "stages/ScenePlaceholder.h"

eng::Scene* ScenePlaceholder::createScene(const char* screen) {
    eng::Scene* scene = eng::Scene::create();
    if (ScenePlaceholder* layer = create(screen)) scene->addChild(layer);
    return scene;
}

ScenePlaceholder* ScenePlaceholder::create(const char* screen) {
    auto* layer = new ScenePlaceholder();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->m_ssScreen = screen ? screen : "";
    layer->autorelease();
    return layer;
}
