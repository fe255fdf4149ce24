#include "host/HostDialog.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SwallowingTouch.h"
#include "engine/ui/FocusRoles.h"
#include "widgets/NineSprite.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

constexpr int kZShade = 1;
constexpr int kZBox = 2;
constexpr int kZText = 3;
constexpr uint8_t kShadeAlpha = 140;
constexpr float kButtonGap = 260;  // centre to centre, design points

}  // namespace

// The buttons' menus are drawn above the shade, so they hear a touch before
// the shade swallows it.
eng::Layer* buildHostDialog(const std::string& text, float textScale, const std::vector<HostDialogButton>& buttons) {
    eng::Layer* dialog = eng::Layer::create();
    const eng::Size size = scrSize();
    const float scale = scrScale();
    dialog->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, kShadeAlpha), size.width, size.height), kZShade);

    const eng::Vec2 centre(size.width / 2, size.height / 2);
    if (eng::Scale9Sprite* box = NineSprite::createWithSpriteFrameName("etc/menu_base_0.png", 50, 50)) {
        box->setContentSize(eng::Size(560 * scale, 300 * scale));
        box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        box->setPosition(centre);
        dialog->addChild(box, kZBox);
    }
    eng::Label* label = scrLabel(text);
    label->setAlignment(eng::TextHAlignment::Center);
    label->setScale(textScale * scale);
    label->setPosition(centre.x, centre.y + 60 * scale);
    dialog->addChild(label, kZText);

    const eng::Size button(220 * scale, 80 * scale);
    const float first = -kButtonGap / 2 * static_cast<float>(buttons.size() - 1);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const std::function<void()> onTap = buttons[i].onTap;
        const eng::Vec2 at(centre.x + (first + kButtonGap * static_cast<float>(i)) * scale, centre.y - 50 * scale);
        eng::MenuItem* item =
            createButton(buttons[i].text.c_str(), at, button, dialog, [onTap](eng::Ref*) { onTap(); }, kZText);
        // Enter has always answered the first button (QUIT), so the focus starts there.
        if (i == 0) eng::addFocusRole(item, eng::kFocusFirst);
    }

    eng::addFocusRole(dialog, eng::kFocusScope);

    eng::addSwallowingTouchListener(
        dialog, [](const eng::Vec2&) { return true; }, [](const eng::Vec2&) {}, [](const eng::Vec2&, bool) {});
    return dialog;
}
