// The game as the Java activity runs it: what each native method of the
// activity does. create() sets the game up over the activity's folders and
// runs the launch; after that, frames, touches, keys and the lifecycle reach
// the same GameApp and engine the desktop runs. Frames are drawn through the
// engine's render interface, by the renderer NativeBackends.h provides.
//
// Calls before create() or after unload() change nothing and write one log
// line each, so a late call from the activity is visible but harmless.
#pragma once

#include <memory>
#include <string>

#include "engine/input/Touch.h"
#include "engine/platform/MessageBox.h"

namespace eng {
class AudioPlayer;
class Renderer;
class UserDefaults;
}  // namespace eng

class AppPlatformAndroid;
class GameShell;
class NativeTouches;

class NativeGame {
public:
    // Android's key codes of the two keys the game reacts to.
    static constexpr int kAndroidKeyBack = 4;
    static constexpr int kAndroidKeyMenu = 82;

    // activityClass: JNI class path of the activity serving the bridge and
    // the message boxes.
    explicit NativeGame(std::string activityClass);
    ~NativeGame();
    NativeGame(const NativeGame&) = delete;
    NativeGame& operator=(const NativeGame&) = delete;

    // resourceRoot: where the game's files are unpacked; dataFolder: the
    // activity's writable folder (the store and the screenshot go there);
    // language: a locale name such as "ja" or "en_US". False, with a log
    // line, when the game runs already or was unloaded, or when the data
    // folder is empty (the game is not created then, and create may come
    // again).
    bool create(const std::string& resourceRoot, const std::string& dataFolder, const std::string& language);
    // The drawing surface in pixels; sizes of zero or less are ignored.
    void surfaceSize(int width, int height);
    // One tick of the engine's frame interval, then the frame is drawn.
    void frame();
    // Touches in design points (640 x 960, origin bottom left).
    void touchDown(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchUp(int id, float x, float y);
    // A key released, by Android key code: every key reaches the game's
    // back-key layers, back and menu under the engine's codes for them.
    void keyUp(int androidKeyCode);
    static eng::KeyCode engineKeyCode(int androidKeyCode);
    // The activity went to the background / came back.
    void pause();
    void resume();
    // The activity closed a message box it showed for the game; button is
    // the one the player chose. The box had the fingers meanwhile.
    void messageBoxAnswer(int button);
    // One JSON object saying what the game shows: the screen's main layer,
    // whether a fade runs, whether the frame loop runs, the music, and while
    // a stage runs its status and pause flag.
    std::string describe() const;
    // Ends the game and frees the engine; later calls only log.
    void unload();

    bool isRunning() const { return m_state == State::Running; }

private:
    enum class State { Waiting, Running, Unloaded };

    // True when the game runs; otherwise logs that `call` was ignored.
    bool accepts(const char* call) const;

    std::string m_ssActivityClass;
    State m_state = State::Waiting;
    bool m_bPaused = false;
    std::unique_ptr<eng::UserDefaults> m_pUserDefaults;
    std::unique_ptr<eng::AudioPlayer> m_pAudio;
    std::unique_ptr<AppPlatformAndroid> m_pPlatform;
    std::unique_ptr<NativeTouches> m_pTouches;
    std::unique_ptr<eng::Renderer> m_pRenderer;
    std::unique_ptr<GameShell> m_pApp;
    eng::MessageBoxHandler m_fnPreviousMessageBox;
};
