#include "platform/LayerHardKey.h"

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Director.h"

namespace {

void onHardKeyReleased(eng::KeyCode keyCode) {
    switch (keyCode) {
    case eng::KeyCode::Back:
        eng::debugLog("[key BACK]");
        eng::showMessageBox("ExitAd", "command");
        break;
    case eng::KeyCode::Menu:
        eng::debugLog("[key MENU]");
        break;
    default:
        eng::debugLog("[key else (%d)]", static_cast<int>(keyCode));
        break;
    }
}

}  // namespace

LayerHardKey* LayerHardKey::create() {
    auto* layer = eng::makeAutoreleased<LayerHardKey>();
    layer->init();
    return layer;
}

void LayerHardKey::onEnter() {
    eng::debugLog("[ON ENTER]");
    eng::Layer::onEnter();
    // Key releases reach every listener, so nothing needs switching on; the
    // listener is bound to this node and falls silent when it leaves the scene.
    auto* listener = eng::EventListenerKeyboard::create();
    listener->onKeyReleased = [](eng::KeyCode keyCode, eng::Event*) { onHardKeyReleased(keyCode); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}
