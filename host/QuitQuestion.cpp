#include "host/QuitQuestion.h"

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/HostDialog.h"
#include "widgets/ScreenParts.h"

namespace {

// Above everything a screen puts on itself.
constexpr int kZDialog = 10000;

eng::Layer* buildDialog(const std::function<void()>& onQuit, const std::function<void()>& onCancel) {
    return buildHostDialog(scrText("ゲームを終わりますか？", "Quit Peta's Relay?"), 3,
                           {{scrText("終わる", "QUIT"), onQuit}, {scrText("キャンセル", "CANCEL"), onCancel}});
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
