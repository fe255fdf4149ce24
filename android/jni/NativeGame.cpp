#include "android/jni/NativeGame.h"

#include <utility>

#include "android/jni/NativeBackends.h"
#include "android/jni/NativeTouches.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/DataFolder.h"
#include "engine/store/UserDefaults.h"
#include "gameplay/SceneGame.h"
#include "platform/AppPlatform.h"
#include "platform/AppPlatformAndroid.h"
#include "platform/JavaBridge.h"
#include "app/GameShell.h"

namespace {

// The activity's static method that shows a message box (or acts on a
// command box such as "ExitAd").
constexpr const char* kShowMessageBoxMethod = "jniShowMessageBox";

// The class name of the running scene's main layer: its first child of one of
// the game's own classes (engine classes are named "eng::...").
std::string mainLayerName(eng::Scene* scene) {
    if (!scene) return "";
    for (eng::Node* child : scene->getChildren()) {
        const std::string name = child->getClassName();
        if (name.rfind("eng::", 0) != 0) return name;
    }
    return "";
}

const char* boolText(bool value) { return value ? "true" : "false"; }

}  // namespace

NativeGame::NativeGame(std::string activityClass) : m_ssActivityClass(std::move(activityClass)) {}

NativeGame::~NativeGame() { unload(); }

bool NativeGame::accepts(const char* call) const {
    if (m_state == State::Running) return true;
    eng::debugLog("[native] %s: ignored, %s", call,
                  m_state == State::Waiting ? "the game is not created yet" : "the library is unloaded");
    return false;
}

bool NativeGame::create(const std::string& resourceRoot, const std::string& dataFolder, const std::string& language) {
    if (m_state != State::Waiting) {
        eng::debugLog("[native] create: ignored, %s",
                      m_state == State::Running ? "the game runs already" : "the library is unloaded");
        return false;
    }
    // Without a folder the store's file would land in the file system's
    // root; the activity can call again once it has its files folder.
    if (dataFolder.empty()) {
        eng::debugLog("[native] create: ignored, no data folder");
        return false;
    }
    eng::debugLog("[native] create: resources %s, data %s, language %s", resourceRoot.c_str(), dataFolder.c_str(),
                  language.c_str());
    eng::Director* director = eng::Director::getInstance();
    director->getFileUtils()->setResourceRoot(resourceRoot);
    eng::createDataFolder(dataFolder);
    m_pUserDefaults = eng::UserDefaults::open(eng::userDefaultsFilePath(dataFolder));
    eng::setCurrentLanguage(eng::languageFromLocaleName(language));
    eng::setScreenCaptureFolder(dataFolder);

    m_pPlatform = std::make_unique<AppPlatformAndroid>(m_ssActivityClass);
    AppPlatform::setBridge(m_pPlatform.get());
    const std::string activity = m_ssActivityClass;
    auto showOnActivity = [activity](const std::string& message, const std::string& title) {
        if (!JavaBridge::callStaticVoidMethod(activity.c_str(), kShowMessageBoxMethod,
                                              "(Ljava/lang/String;Ljava/lang/String;)V", message, title)) {
            eng::debugLog("[MessageBox] %s: %s (the activity has no %s)", title.c_str(), message.c_str(),
                          kShowMessageBoxMethod);
        }
    };
    m_fnPreviousMessageBox = eng::setMessageBoxHandler(showOnActivity);

    m_pAudio = createNativeAudioPlayer();
    m_pRenderer = createNativeRenderer();
    m_pApp = std::make_unique<GameShell>(*m_pUserDefaults, *m_pAudio);
    m_pApp->applicationDidFinishLaunching();
    // The launch set the design area that touches must start on.
    m_pTouches = std::make_unique<NativeTouches>(director->getVisibleSize());
    m_state = State::Running;
    return true;
}

void NativeGame::surfaceSize(int width, int height) {
    if (!accepts("surface size")) return;
    if (width <= 0 || height <= 0) {
        eng::debugLog("[native] surface size %d x %d: ignored, nothing can be shown", width, height);
        return;
    }
    eng::Director::getInstance()->setFrameSize(eng::Size(static_cast<float>(width), static_cast<float>(height)));
}

void NativeGame::frame() {
    if (!accepts("frame")) return;
    eng::Director* director = eng::Director::getInstance();
    director->mainLoop(static_cast<float>(director->getAnimationInterval()));
    director->drawScene(*m_pRenderer);
    eng::processScreenCaptures();
}

void NativeGame::touchDown(int id, float x, float y) {
    if (!accepts("touch down")) return;
    m_pTouches->down(id, eng::Vec2(x, y), *eng::Director::getInstance()->getEventDispatcher());
}

void NativeGame::touchMove(int id, float x, float y) {
    if (!accepts("touch move")) return;
    m_pTouches->move(id, eng::Vec2(x, y), *eng::Director::getInstance()->getEventDispatcher());
}

void NativeGame::touchUp(int id, float x, float y) {
    if (!accepts("touch up")) return;
    m_pTouches->up(id, eng::Vec2(x, y), *eng::Director::getInstance()->getEventDispatcher());
}

eng::KeyCode NativeGame::engineKeyCode(int androidKeyCode) {
    if (androidKeyCode == kAndroidKeyBack) return eng::KeyCode::Back;
    if (androidKeyCode == kAndroidKeyMenu) return eng::KeyCode::Menu;
    // Any other key keeps Android's own code, so the log names it; the two
    // Android codes that equal the engine's back and menu codes go as the
    // unknown key (0) instead of passing for those keys.
    const auto code = static_cast<eng::KeyCode>(androidKeyCode);
    if (code == eng::KeyCode::Back || code == eng::KeyCode::Menu) return eng::KeyCode::None;
    return code;
}

void NativeGame::keyUp(int androidKeyCode) {
    if (!accepts("key")) return;
    // Every key reaches the back-key layers, which log the ones they do not act on.
    eng::Director::getInstance()->getEventDispatcher()->dispatchKeyReleased(engineKeyCode(androidKeyCode));
}

void NativeGame::pause() {
    if (!accepts("pause")) return;
    if (m_bPaused) return;  // the activity may report it twice
    m_bPaused = true;
    m_pTouches->cancelAll(*eng::Director::getInstance()->getEventDispatcher());
    m_pApp->applicationDidEnterBackground();
}

void NativeGame::resume() {
    if (!accepts("resume")) return;
    if (!m_bPaused) return;
    m_bPaused = false;
    m_pApp->applicationWillEnterForeground();
}

void NativeGame::messageBoxAnswer(int button) {
    if (!accepts("message box answer")) return;
    eng::debugLog("[MessageBox] answered with button %d", button);
    // Fingers that went up on the box never reached the game's view.
    m_pTouches->cancelAll(*eng::Director::getInstance()->getEventDispatcher());
}

std::string NativeGame::describe() const {
    if (!accepts("describe")) return "{}";
    eng::Director* director = eng::Director::getInstance();
    std::string music = "stopped";
    if (m_pAudio->isBackgroundMusicPlaying()) music = "playing";
    else if (m_pApp->m_bBgmPause) music = "paused";
    std::string json = "{\"scene\":\"" + mainLayerName(director->getRunningScene()) + "\"";
    json += std::string(",\"fading\":") + boolText(director->isTransitioning());
    json += std::string(",\"animating\":") + boolText(director->isAnimating() && !director->isPaused());
    json += ",\"music\":\"" + music + "\"";
    if (const SceneGame* game = m_pApp->m_pSceneGame) {
        json += ",\"status\":" + std::to_string(game->m_lStatus);
        json += std::string(",\"pause\":") + boolText(game->m_bPause);
        json += ",\"lives\":" + std::to_string(game->m_lLife);
    }
    return json + "}";
}

void NativeGame::unload() {
    if (m_state != State::Running) {
        m_state = State::Unloaded;
        return;
    }
    eng::debugLog("[native] unload: the game ends");
    m_state = State::Unloaded;
    // Scenes reach into the application object while they close, so the
    // engine goes first.
    eng::Director::destroyInstance();
    m_pApp.reset();
    eng::setMessageBoxHandler(std::move(m_fnPreviousMessageBox));
    AppPlatform::setBridge(nullptr);
    m_pPlatform.reset();
    m_pTouches.reset();
    m_pRenderer.reset();
    m_pAudio.reset();
    m_pUserDefaults.reset();
}
