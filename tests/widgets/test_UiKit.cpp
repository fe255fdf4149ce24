// Labels, buttons and nine-slice frames of the widget kit.
#include <memory>

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Texture.h"
#include "engine/scene/Menu.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/store/UserDefaults.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/SilentGameApp.h"
#include "tests/engine/EngineFixture.h"
#include "widgets/NineSprite.h"
#include "widgets/UiKit.h"

namespace {

class UiKitTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store_ = eng::UserDefaults::open("");
        app_ = std::make_unique<SilentGameApp>(*store_, audio_);
        app_->m_fScale = 0.5f;
        texture_ = new eng::Texture("atlas.png", 64, 64);
    }
    void TearDown() override {
        EngineTest::TearDown();
        texture_->release();
        app_.reset();
    }
    void addFrame(const std::string& name, const eng::Rect& rect) {
        eng::Director::getInstance()->getSpriteFrameCache()->addSpriteFrame(
            eng::SpriteFrame::createWithTexture(texture_, rect), name);
    }
    void addButtonFrames() {
        addFrame("etc/menu_base_0.png", eng::Rect(0, 0, 16, 16));
        addFrame("etc/menu_base_1.png", eng::Rect(16, 0, 16, 16));
    }

    eng::RecordingAudioPlayer audio_;
    std::unique_ptr<eng::UserDefaults> store_;
    std::unique_ptr<GameApp> app_;
    eng::Texture* texture_ = nullptr;
};

eng::Label* findLabel(eng::Node* node) {
    for (eng::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child)) return label;
    }
    return nullptr;
}

TEST_F(UiKitTest, LabelIsWhiteWithBlackGlowAndShadow) {
    eng::Label* label = createLabel("fonts/none.fnt", "abc", eng::TextHAlignment::Left, 0, eng::Vec2());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "abc");
    EXPECT_TRUE(label->hasGlow());
    EXPECT_TRUE(label->hasShadow());
    EXPECT_EQ(label->getShadowOffset(), eng::Size(2, -2));
}

TEST_F(UiKitTest, NineSpriteInsetsArePercentOfTheFrame) {
    struct Case {
        eng::Rect frame;
        float px, py;
        eng::Rect insets;
    };
    const Case cases[] = {
        {eng::Rect(0, 0, 4, 4), 50, 50, eng::Rect(2, 2, 1, 1)},
        {eng::Rect(0, 0, 40, 20), 25, 10, eng::Rect(10, 2, 20, 16)},
        {eng::Rect(8, 8, 30, 30), 50, 50, eng::Rect(15, 15, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame.size.width);
        addFrame("etc/f.png", c.frame);
        NineSprite* sprite = NineSprite::createWithSpriteFrameName("etc/f.png", c.px, c.py);
        ASSERT_NE(sprite, nullptr);
        const eng::Rect& insets = sprite->getCapInsets();
        EXPECT_FLOAT_EQ(insets.origin.x, c.insets.origin.x);
        EXPECT_FLOAT_EQ(insets.origin.y, c.insets.origin.y);
        EXPECT_FLOAT_EQ(insets.size.width, c.insets.size.width);
        EXPECT_FLOAT_EQ(insets.size.height, c.insets.size.height);
    }
    EXPECT_EQ(NineSprite::createWithSpriteFrameName("etc/missing.png", 50, 50), nullptr);
}

TEST_F(UiKitTest, ButtonWithoutTextOrZHasNoLabelAndDefaultOrder) {
    addButtonFrames();
    eng::Layer* parent = eng::Layer::create();
    scene()->addChild(parent);
    int taps = 0;
    eng::MenuItem* item = createButton("", eng::Vec2(100, 200), eng::Size(128, 80), parent,
                                       [&](eng::Ref*) { ++taps; }, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(findLabel(item), nullptr);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    eng::Node* menu = parent->getChildren()[0];
    EXPECT_EQ(menu->getLocalZOrder(), 0);
    EXPECT_EQ(menu->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(item->getParent(), menu);
    EXPECT_EQ(item->getPosition(), eng::Vec2(100, 200));
    EXPECT_EQ(item->getContentSize(), eng::Size(128, 80));

    auto& events = *eng::Director::getInstance()->getEventDispatcher();
    events.dispatchTouchBegan(0, eng::Vec2(100, 200));
    events.dispatchTouchEnded(0, eng::Vec2(100, 200));
    EXPECT_EQ(taps, 1);
}

TEST_F(UiKitTest, ButtonTextSitsCentredAtThreeTimesTheScreenScale) {
    addButtonFrames();
    eng::Layer* parent = eng::Layer::create();
    eng::MenuItem* item = createButton("OK", eng::Vec2(50, 60), eng::Size(160, 90), parent, nullptr, 7);
    EXPECT_EQ(parent->getChildren()[0]->getLocalZOrder(), 7);
    eng::Label* label = findLabel(item);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "OK");
    EXPECT_EQ(label->getLocalZOrder(), 7);
    EXPECT_FLOAT_EQ(label->getScaleX(), 1.5f);
    EXPECT_EQ(label->getPosition(), eng::Vec2(80, 45));
    auto* sprite = dynamic_cast<eng::MenuItemSprite*>(item);
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(dynamic_cast<NineSprite*>(sprite->getNormalImage()), nullptr);
    EXPECT_NE(dynamic_cast<NineSprite*>(sprite->getSelectedImage()), nullptr);
}

TEST_F(UiKitTest, ButtonWithoutItsFramesStillWorks) {
    eng::Layer* parent = eng::Layer::create();
    eng::MenuItem* item = createButton("X", eng::Vec2(10, 10), eng::Size(80, 80), parent, nullptr, 0);
    auto* sprite = dynamic_cast<eng::MenuItemSprite*>(item);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getNormalImage(), nullptr);
    EXPECT_EQ(sprite->getNormalImage()->getContentSize(), eng::Size(80, 80));
    EXPECT_EQ(item->getContentSize(), eng::Size(80, 80));
}

TEST_F(UiKitTest, TextButtonIsAControlButtonOnAnEmptyBackground) {
    eng::Label* label = eng::Label::createWithBMFont("fonts/none.fnt", "SHARE");
    eng::ControlButton* button = createBtn(eng::Vec2(128, 648), label);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), eng::Vec2(128, 648));
    EXPECT_EQ(button->getTitleLabel(), label);
    EXPECT_TRUE(label->hasGlow());
    EXPECT_EQ(label->getShadowOffset(), eng::Size(2, -2));
    ASSERT_NE(button->getBackgroundSprite(), nullptr);
    EXPECT_EQ(button->getBackgroundSprite()->getSpriteFrame(), nullptr);
    EXPECT_STREQ(button->getNodeKind(), "button");
}

}  // namespace
