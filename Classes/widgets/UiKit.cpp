#include "widgets/UiKit.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "widgets/AssetNames.h"
#include "widgets/NineSprite.h"
#include "widgets/ScreenParts.h"

namespace {

const eng::Color4B kBlack{0, 0, 0, 255};
const eng::Size kShadowOffset{2, -2};

// The button frame, or an empty nine-slice when the atlas lacks it, so that a
// missing picture leaves an invisible but working button instead of a crash.
eng::Node* buttonFrame(const char* frameName, const eng::Size& size) {
    eng::Scale9Sprite* frame = NineSprite::createWithSpriteFrameName(frameName, 50, 50);
    if (!frame) frame = eng::Scale9Sprite::create();
    frame->setContentSize(size);
    return frame;
}


}  // namespace

eng::Label* createLabel(const char* fontFile, const std::string& str, eng::TextHAlignment align,
                        int maxLineWidth, const eng::Vec2& imageOffset) {
    eng::Label* label = eng::Label::createWithBMFont(fontFile ? fontFile : "", str, align, maxLineWidth, imageOffset);
    label->setAliasTexParameters();
    label->setTextColor(eng::Color4B(255, 255, 255, 255));
    label->enableGlow(kBlack);
    label->enableShadow(kBlack, kShadowOffset, 0);
    return label;
}

eng::ControlButton* createBtn(const eng::Vec2& pos, eng::Label* label) {
    label->enableGlow(kBlack);
    label->enableShadow(kBlack, kShadowOffset, 0);
    eng::Scale9Sprite* background = eng::Scale9Sprite::create();
    eng::ControlButton* button = eng::ControlButton::create(label, background);
    button->setPosition(pos);
    return button;
}

eng::MenuItem* createButton(const char* str, const eng::Vec2& pos, const eng::Size& size, eng::Node* parent,
                            const std::function<void(eng::Ref*)>& callback, int z) {
    eng::Node* normal = buttonFrame("etc/menu_base_0.png", size);
    eng::Node* pressed = buttonFrame("etc/menu_base_1.png", size);
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(normal, pressed, callback);
    item->setPosition(pos);

    eng::Menu* menu = eng::Menu::create(item);
    menu->setPosition(eng::Vec2(0, 0));
    if (parent) {
        if (z != 0) {
            parent->addChild(menu, z);
        } else {
            parent->addChild(menu);
        }
    }

    if (str && *str) {
        eng::Label* label = createLabel(kFont, str, eng::TextHAlignment::Left, 0, eng::Vec2(0, 0));
        label->setScale(3.0f * scrScale());
        label->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
        if (z != 0) {
            item->addChild(label, z);
        } else {
            item->addChild(label);
        }
    }
    return item;
}
