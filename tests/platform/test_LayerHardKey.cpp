// The back-key layer, headless: a scene with LayerHardKey screens, key
// releases sent through the event dispatcher, and the log lines and message
// boxes that follow.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/LayerHardKey.h"
#include "tests/support/LogCapture.h"

namespace {

using Boxes = std::vector<std::pair<std::string, std::string>>;  // message, title

// A screen built on the layer, as the title and menu screens are.
class ScreenLayer : public LayerHardKey {
public:
    // init runs before the layer is handed out, so addChild receives a finished layer.
    static ScreenLayer* create() {
        auto* layer = eng::makeAutoreleased<ScreenLayer>();
        layer->init();
        return layer;
    }
};

// Runs an empty scene on the shared director and collects message boxes instead of logging them.
// Tests add layers to the running scene, send keys and compare what was collected.
class LayerHardKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler captures this fixture, so TearDown must put the previous one back before the
        // fixture is destroyed.
        previous_ = eng::setMessageBoxHandler(
            [this](const std::string& message, const std::string& title) { boxes_.emplace_back(message, title); });
        scene_ = eng::Scene::create();
        // The scene is already running when a test adds a layer, which is why the layer enters at
        // once and logs [ON ENTER] straight after addChild.
        eng::Director::getInstance()->runWithScene(scene_);
    }
    void TearDown() override {
        eng::Director::destroyInstance();
        eng::setMessageBoxHandler(previous_);
    }
    // Takes a plain number so that the cases can also send codes for which the layer has no
    // special treatment.
    void release(int keyCode) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchKeyReleased(static_cast<eng::KeyCode>(keyCode));
    }
    void press(int keyCode) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchKeyPressed(static_cast<eng::KeyCode>(keyCode));
    }

    eng::Scene* scene_ = nullptr;
    Boxes boxes_;
    eng::MessageBoxHandler previous_;
};

TEST_F(LayerHardKeyTest, EnteringLogsAndKeysAreHandledOnRelease) {
    LogCapture log;
    scene_->addChild(ScreenLayer::create());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"[ON ENTER]"});

    struct Case {
        int keyCode;
        std::string line;
        Boxes boxes;
    };
    // Codes 6 and 18 get their own log lines, and only 6 also raises a box. The other codes are
    // logged with their number.
    const std::vector<Case> cases = {
        {6, "[key BACK]", {{"ExitAd", "command"}}},
        {18, "[key MENU]", {}},
        {0, "[key else (0)]", {}},
        {4, "[key else (4)]", {}},
        {140, "[key else (140)]", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyCode);
        // Removes the entering line and the results of the previous case, so that the checks see
        // only this key.
        log.clear();
        boxes_.clear();
        press(c.keyCode);
        EXPECT_TRUE(log.lines().empty());
        EXPECT_TRUE(boxes_.empty());
        release(c.keyCode);
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
        EXPECT_EQ(boxes_, c.boxes);
    }
}

// Each layer answers by itself and none stops the event. A screen with a content layer inside
// therefore raises the command twice, and whoever receives it must cope with repeats.
TEST_F(LayerHardKeyTest, EveryLayerOnScreenRaisesTheCommand) {
    struct Case {
        const char* name;
        std::function<void(eng::Scene*)> build;
        size_t commands;
    };
    const std::vector<Case> cases = {
        {"one screen (title)", [](eng::Scene* s) { s->addChild(ScreenLayer::create()); }, 1},
        {"screen with a content layer (home)",
         [](eng::Scene* s) {
             auto* screen = ScreenLayer::create();
             screen->addChild(LayerHardKey::create());
             s->addChild(screen);
         },
         2},
        {"plain layers (gameplay, save slots)",
         [](eng::Scene* s) {
             auto* layer = eng::Layer::create();
             layer->addChild(eng::Layer::create());
             s->addChild(layer);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Scene* scene = eng::Scene::create();
        c.build(scene);
        // The replaced scene must stop listening before the next key. If the title screen of the
        // first case were still active, the second case would give three commands instead of two.
        eng::Director::getInstance()->replaceScene(scene);
        boxes_.clear();
        release(6);
        // Parentheses select the constructor that makes that many copies; a count of 0 gives an
        // empty list.
        EXPECT_EQ(boxes_, Boxes(c.commands, {"ExitAd", "command"}));
    }
}

TEST_F(LayerHardKeyTest, ALayerThatLeftTheSceneIsSilent) {
    auto* layer = ScreenLayer::create();
    scene_->addChild(layer);
    layer->removeFromParent();
    // Capturing starts after the removal, so the line logged on entering is not counted.
    LogCapture log;
    release(6);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
