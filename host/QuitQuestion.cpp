#include "host/QuitQuestion.h"

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/SwallowingTouch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FocusRoles.h"
#include "widgets/NineSprite.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

// Above everything a screen puts on itself.
constexpr int kZDialog = 10000;
constexpr int kZShade = 1;
constexpr int kZBox = 2;
constexpr int kZText = 3;
constexpr uint8_t kShadeAlpha = 140;

// The dialog: a shade that takes every touch, a box, the question and the
// two buttons. The buttons' menus are drawn above the shade, so they hear a
// touch before the shade swallows it.
eng::Layer* buildDialog(const std::function<void()>& onQuit, const std::function<void()>& onCancel) {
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
    eng::Label* question = scrLabel(scrText("ゲームを終わりますか？", "Quit Peta's Relay?"));
    question->setScale(3 * scale);
    question->setPosition(centre.x, centre.y + 60 * scale);
    dialog->addChild(question, kZText);

    const eng::Size button(220 * scale, 80 * scale);
    // Enter has always answered QUIT, so the focus starts there.
    eng::addFocusRole(createButton(scrText("終わる", "QUIT"), eng::Vec2(centre.x - 130 * scale, centre.y - 50 * scale),
                                   button, dialog, [onQuit](eng::Ref*) { onQuit(); }, kZText),
                      eng::kFocusFirst);
    createButton(scrText("キャンセル", "CANCEL"), eng::Vec2(centre.x + 130 * scale, centre.y - 50 * scale), button,
                 dialog, [onCancel](eng::Ref*) { onCancel(); }, kZText);

    eng::addFocusRole(dialog, eng::kFocusScope);
    eng::addSwallowingTouchListener(
        dialog, [](const eng::Vec2&) { return true; }, [](const eng::Vec2&) {}, [](const eng::Vec2&, bool) {});
    return dialog;
}

}  // namespace

QuitQuestion::QuitQuestion(std::function<void()> onQuit) : m_fnOnQuit(std::move(onQuit)) {}

QuitQuestion::~QuitQuestion() {
    if (m_pDialog) m_pDialog->removeFromParent();
}

void QuitQuestion::open() {
    if (m_bOpen) return;
    eng::debugLog("[QUIT] asking");
    m_bOpen = true;
    m_pDialog = buildDialog([this] { confirm(); }, [this] { cancel(); });
    attach();
}

void QuitQuestion::attach() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!m_pDialog || !scene || m_pDialog->getParent() == scene) return;
    m_pDialog->removeFromParentAndCleanup(false);
    scene->addChild(m_pDialog.get(), kZDialog);
}

void QuitQuestion::followRunningScene() {
    if (m_bOpen) attach();
}

void QuitQuestion::cancel() {
    if (!m_bOpen) return;
    eng::debugLog("[QUIT] cancelled");
    m_bOpen = false;
    // The button's own handler may be running: keep the dialog until it is done.
    eng::RefPtr<eng::Layer> hold = m_pDialog;
    m_pDialog->removeFromParent();
    m_pDialog = eng::RefPtr<eng::Layer>();
    scrPlayClick();
}

void QuitQuestion::confirm() {
    if (!m_bOpen) return;
    eng::debugLog("[QUIT] quitting");
    m_bOpen = false;
    eng::RefPtr<eng::Layer> hold = m_pDialog;
    m_pDialog->removeFromParent();
    m_pDialog = eng::RefPtr<eng::Layer>();
    if (m_fnOnQuit) m_fnOnQuit();
}
