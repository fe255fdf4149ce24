// Touch delivery: priority by draw order, claiming, swallowing, menus, keys.
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Transition.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {

// Listeners and buttons all write into one list, so a test can check who was reached and in what
// order with a single comparison.
class TouchTest : public EngineTest {
protected:
    EventDispatcher& events() { return *Director::getInstance()->getEventDispatcher(); }

    // A full-screen layer whose listener records what it hears.
    Layer* listeningLayer(int z, bool claims, bool swallows, const std::string& name) {
        Layer* layer = Layer::create();
        scene()->addChild(layer, z);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        // The lambda copies name and claims but reaches the list through the fixture's this
        // pointer, so it may run only while the fixture exists. Its return value is the claim on
        // the touch.
        l->onTouchBegan = [=](Touch*, Event*) {
            heard.push_back(name + ":began");
            return claims;
        };
        l->onTouchEnded = [=](Touch*, Event*) { heard.push_back(name + ":ended"); };
        events().addEventListenerWithSceneGraphPriority(l, layer);
        return layer;
    }

    MenuItem* buttonAt(int z, float x, float y, const std::string& name) {
        auto* item = MenuItem::create([=](Ref*) { heard.push_back(name + ":fired"); });
        item->setContentSize(Size(100, 100));
        item->setPosition(x, y);
        // Each button gets a menu of its own, and z is the menu's place in the scene. That is what
        // puts the button in front of or behind a listening layer.
        Menu* menu = Menu::create(item);
        scene()->addChild(menu, z);
        return item;
    }

    void tapAt(float x, float y) {
        events().dispatchTouchBegan(0, Vec2(x, y));
        events().dispatchTouchEnded(0, Vec2(x, y));
    }

    std::vector<std::string> heard;
};

TEST_F(TouchTest, TopmostListenerHearsFirstAndSwallowingStopsTheRest) {
    // The lower layer would claim the touch too, so its silence can only come from the upper one
    // swallowing it. It is added first, so z decides the order.
    listeningLayer(1, true, false, "below");
    listeningLayer(5, true, true, "above");
    tapAt(10, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"above:began", "above:ended"}));
}

TEST_F(TouchTest, NonSwallowingClaimLetsLowerListenersClaimToo) {
    listeningLayer(1, true, false, "below");
    listeningLayer(5, true, false, "above");
    tapAt(10, 10);
    // Each event runs through all claimants from top to bottom before the next is sent, hence both
    // began entries ahead of both ended entries.
    EXPECT_EQ(heard, (std::vector<std::string>{"above:began", "below:began", "above:ended", "below:ended"}));
}

TEST_F(TouchTest, MenuAboveASwallowingLayerTakesTapsOnItsItemsOnly) {
    listeningLayer(1, true, true, "layer");
    buttonAt(5, 320, 480, "button");
    // The layer underneath hears nothing of this tap: a touch claimed by a menu item goes no
    // further down.
    tapAt(320, 480);
    EXPECT_EQ(heard, (std::vector<std::string>{"button:fired"}));
    heard.clear();
    tapAt(10, 10);  // misses the item: the menu does not claim it
    EXPECT_EQ(heard, (std::vector<std::string>{"layer:began", "layer:ended"}));
}

TEST_F(TouchTest, SwallowingLayerAboveAMenuBlocksIt) {
    buttonAt(1, 320, 480, "button");
    listeningLayer(5, true, true, "popup");
    // The popup covers the whole screen and swallows the began event, so the item is never pressed
    // and the release has nothing to fire.
    tapAt(320, 480);
    EXPECT_EQ(heard, (std::vector<std::string>{"popup:began", "popup:ended"}));
}

TEST_F(TouchTest, MenuItemFiresOnlyWhenReleasedInsideAndShowsPressedMeanwhile) {
    MenuItem* item = buttonAt(1, 320, 480, "button");
    events().dispatchTouchBegan(0, Vec2(320, 480));
    EXPECT_TRUE(item->isSelected());
    // This point is 280 to the right and 420 up from the item's position, well outside its 100 x
    // 100 size. Leaving drops the pressed look, and a release out there fires nothing.
    events().dispatchTouchMoved(0, Vec2(600, 900));
    EXPECT_FALSE(item->isSelected());
    events().dispatchTouchEnded(0, Vec2(600, 900));
    EXPECT_TRUE(heard.empty());
}

TEST_F(TouchTest, ALatchedSpriteItemStaysDrawnPressedThroughTapsAndStillFires) {
    Node* normal = Node::create();
    Node* pressed = Node::create();
    normal->setContentSize(Size(100, 100));
    auto* item = MenuItemSprite::create(normal, pressed, [this](Ref*) { heard.push_back("fired"); });
    item->setPosition(320, 480);
    scene()->addChild(Menu::create(item), 1);
    item->setLatched(true);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    tapAt(320, 480);  // the tap's release unselects the item
    EXPECT_EQ(heard, (std::vector<std::string>{"fired"}));
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    item->setLatched(false);
    EXPECT_FALSE(pressed->isVisible());
    EXPECT_TRUE(normal->isVisible());
}

TEST_F(TouchTest, HiddenOrDisabledItemsAndHiddenLayersHearNothing) {
    MenuItem* item = buttonAt(1, 320, 480, "button");
    // One cause is tested at a time: the item is enabled again before it is hidden, so the second
    // tap fails through visibility alone. In the third tap the item is still hidden, and the
    // hidden layer lies above it.
    item->setEnabled(false);
    tapAt(320, 480);
    item->setEnabled(true);
    item->setVisible(false);
    tapAt(320, 480);
    Layer* layer = listeningLayer(2, true, true, "layer");
    layer->setVisible(false);
    tapAt(320, 480);
    EXPECT_TRUE(heard.empty());
}

TEST_F(TouchTest, TwoFingersAreSeparateTouches) {
    MenuItem* left = buttonAt(1, 100, 100, "left");
    MenuItem* right = buttonAt(1, 500, 100, "right");
    // The touch ids differ, so each press is tracked separately. Releasing id 2 fires the right
    // button and must leave the left one pressed by id 1.
    events().dispatchTouchBegan(1, Vec2(100, 100));
    events().dispatchTouchBegan(2, Vec2(500, 100));
    EXPECT_TRUE(left->isSelected());
    EXPECT_TRUE(right->isSelected());
    events().dispatchTouchEnded(2, Vec2(500, 100));
    EXPECT_EQ(heard, std::vector<std::string>{"right:fired"});
    EXPECT_TRUE(left->isSelected());
}

TEST_F(TouchTest, TouchesAreIgnoredWhileAFadeRuns) {
    Scene* next = Scene::create();
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("next:began");
        return true;
    };
    Layer* layer = Layer::create();
    next->addChild(layer);
    events().addEventListenerWithSceneGraphPriority(l, layer);
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, next));
    // The incoming scene has already entered when the fade starts, so its listener is live and
    // only the running fade holds this tap back. After 30 frames, 0.5 s, the same tap arrives.
    tapAt(10, 10);
    EXPECT_TRUE(heard.empty());
    tick(30);
    tapAt(10, 10);
    EXPECT_EQ(heard, std::vector<std::string>{"next:began"});
}

TEST_F(TouchTest, EveryKeyboardListenerHearsEveryKey) {
    std::vector<int> codes;
    for (int i = 0; i < 2; ++i) {
        Layer* layer = Layer::create();
        scene()->addChild(layer, i);
        auto* k = EventListenerKeyboard::create();
        k->onKeyReleased = [&codes](KeyCode code, Event* e) {
            codes.push_back(static_cast<int>(code));
            e->stopPropagation();  // keys go to everyone regardless
        };
        events().addEventListenerWithSceneGraphPriority(k, layer);
    }
    events().dispatchKeyReleased(KeyCode::Back);
    events().dispatchKeyReleased(KeyCode::Menu);
    // Each key reaches both layers before the next key is sent, so the codes come in pairs: 6 for
    // Back, then 18 for Menu.
    EXPECT_EQ(codes, (std::vector<int>{6, 6, 18, 18}));
}

}  // namespace
