#include "host/GameHost.h"

#include <cmath>

#include "engine/assets/FileUtils.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Random.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/scene/Director.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/store/DataFolder.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/UserDefaults.h"
#include "host/AlreadyRunning.h"
#include "host/QuitQuestion.h"
#include "platform/AppPlatform.h"
#include "rules/BoardRandom.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"

namespace {

// Under a seed, every shuffle's generator starts from the seed instead of the
// wall clock's seconds, so a seeded run lays out each stage the same way.
int64_t g_pinnedClockSeconds = 0;
int64_t pinnedClock() { return g_pinnedClockSeconds; }

// Frames advanced by the host, the game's clock for the sound manager of a
// headless run. One host runs at a time.
uint64_t g_framesAdvanced = 0;
uint32_t gameClockMs() { return static_cast<uint32_t>(g_framesAdvanced * 1000 / 60); }

}  // namespace

GameHost::GameHost(const GameHostConfig& config, std::unique_ptr<HostPlatform> platform,
                   std::unique_ptr<eng::AudioPlayer> audio)
    : config_(config), audio_(std::move(audio)), platform_(std::move(platform)) {
    if (!audio_) audio_ = std::make_unique<eng::RecordingAudioPlayer>();
    eng::Director* director = eng::Director::getInstance();
    director->getFileUtils()->setResourceRoot(config_.resourcesDir);
    if (config_.homeMissing) {
        // Making the folder would make up a home; the title says why nothing is saved.
        userDefaults_ = eng::UserDefaults::openUnsaved(eng::userDefaultsFilePath(config_.dataDir),
                                                       eng::StoreFault::noHome);
    } else if (config_.memoryStore) {
        // SQLite's in-memory database: the store works as usual and nothing reaches the disk.
        userDefaults_ = eng::UserDefaults::open(":memory:");
    } else {
        eng::createDataFolder(config_.dataDir);
        // Two games on one folder would each write back what they read at
        // start and drop the other's progress: the second one touches no save.
        dataFolderLock_ = std::make_unique<eng::DataFolderLock>();
        anotherGameRuns_ = dataFolderLock_->take(config_.dataDir) == eng::DataFolderLock::Result::heldByAnother;
        userDefaults_ = eng::UserDefaults::open(anotherGameRuns_ ? ":memory:"
                                                                 : eng::userDefaultsFilePath(config_.dataDir));
    }
    if (config_.seeded) reseed(config_.seed);
    eng::setCurrentLanguage(config_.lang.empty() ? platform_->deviceLanguage()
                                                 : eng::languageFromLocaleName(config_.lang));
    eng::setScreenCaptureFolder(config_.dataDir);
    platform_->setDate(config_.date);
    AppPlatform::setBridge(&platform_->bridge());
    quitQuestion_ = std::make_unique<QuitQuestion>([this] { quitWithSave(); });
    platform_->setExitAdHandler([this] { quitQuestion_->open(); });
    app_ = std::make_unique<GameApp>(*userDefaults_, *audio_);
    focus_ = std::make_unique<eng::FocusNavigator>();
    g_framesAdvanced = 0;
    if (config_.gameClockSounds) app_->m_fnSndClock = gameClockMs;
}

GameHost::~GameHost() {
    // Scenes reach into the application object while they close, so the
    // engine goes first.
    focus_.reset();
    quitQuestion_.reset();
    eng::Director::destroyInstance();
    app_.reset();
    AppPlatform::setBridge(nullptr);
    if (config_.seeded) setRandomClock(nullptr);
}

void GameHost::launch() { app_->applicationDidFinishLaunching(); }

void GameHost::showAlreadyRunning() {
    eng::Director::getInstance()->replaceScene(createAlreadyRunningScene([this] { platform_->requestQuit(); }));
}

void GameHost::advanceFrame() {
    if (followQuitSignal()) return;
    ++g_framesAdvanced;
    eng::Director::getInstance()->mainLoop(static_cast<float>(kFrameSeconds));
    eng::processScreenCaptures();
    quitQuestion_->followRunningScene();
    focus_->follow();
    if (frameListener_) frameListener_();
}

void GameHost::advanceFrames(int count) {
    // A game that is closing plays no more frames.
    for (int i = 0; i < count && !quitRequested(); ++i) advanceFrame();
}

void GameHost::advanceSeconds(double seconds) {
    advanceFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void GameHost::touchDown(int id, float x, float y) {
    eng::Director::getInstance()->getEventDispatcher()->dispatchTouchBegan(id, eng::Vec2(x, y));
}

void GameHost::touchMove(int id, float x, float y) {
    eng::Director::getInstance()->getEventDispatcher()->dispatchTouchMoved(id, eng::Vec2(x, y));
}

void GameHost::touchUp(int id, float x, float y) {
    eng::Director::getInstance()->getEventDispatcher()->dispatchTouchEnded(id, eng::Vec2(x, y));
}

void GameHost::tap(float x, float y) {
    touchDown(0, x, y);
    advanceFrame();
    touchUp(0, x, y);
}

void GameHost::keyRelease(eng::KeyCode code) {
    eng::Director::getInstance()->getEventDispatcher()->dispatchKeyReleased(code);
}

void GameHost::enterBackground() { app_->applicationDidEnterBackground(); }
void GameHost::enterForeground() { app_->applicationWillEnterForeground(); }

void GameHost::setDate(const std::string& date) {
    config_.date = date;
    platform_->setDate(date);
}

void GameHost::reseed(unsigned seed) {
    config_.seeded = true;
    config_.seed = seed;
    eng::seedAllRandom(seed);
    g_pinnedClockSeconds = seed;
    setRandomClock(&pinnedClock);
}

uint32_t GameHost::gameMilliseconds() const { return gameClockMs(); }

std::string GameHost::language() const {
    return eng::getCurrentLanguage() == eng::LanguageType::Japanese ? "ja" : "en";
}

bool GameHost::quitRequested() const { return platform_->quitRequested(); }

bool GameHost::followQuitSignal() {
    if (!platform_->quitSignalled()) return false;
    if (!quitRequested()) {
        eng::debugLog("[QUIT] signal");
        quitWithSave();
    }
    return true;
}

void GameHost::quitWithSave() {
    if (quitRequested()) return;
    const SavList* slot = app_->m_curSav;
    if (slot && !slot->ID.empty()) {
        // A commit, as a clear makes: the slot list's coins and date go with
        // the store, so the save list agrees with the game at the next start.
        savCommit();
        // The store writes on a thread of its own; the game is about to end,
        // so wait for the disk and log what this last write did (an earlier
        // failure is written again with it).
        const bool written = userDefaults_->isPersistent() && userDefaults_->waitUntilWritten();
        if (written) {
            eng::debugLog("[QUIT] saved %s", slot->ID.c_str());
        } else {
            eng::debugLog("%s: %d: the save of %s failed; quitting anyway", __func__, __LINE__, slot->ID.c_str());
        }
    }
    platform_->requestQuit();
}
