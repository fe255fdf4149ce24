#include "tests/support/GameHarness.h"

#include <atomic>
#include <filesystem>

#include <unistd.h>

#include "desktop/host/DesktopHostPlatform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefaults.h"
#include "gameplay/SceneGame.h"
#include "app/GameShell.h"

namespace {

// The sound manager skips a repeat of one effect within 99 ms of the last;
// the tests count effects on game time, a frame being 17 ms.
uint32_t g_lClockMs = 0;
uint32_t gameClock() { return g_lClockMs; }

// Names look like "peta-game-4242-0": the process id separates test programs running side by side,
// the counter separates harnesses within one. remove_all clears a folder left by an earlier
// process that had the same id.
std::string makeDataDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("peta-" + tag + "-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace

GameHarness::GameHarness(const GameHarnessSetup& setup)
    : m_log(setup.logLimit), m_ssDataDir(makeDataDir(setup.tag)) {
    GameHostConfig config;
    config.resourcesDir = PETA_RESOURCES_DIR;
    config.dataDir = m_ssDataDir;
    config.lang = setup.lang;
    config.date = setup.date;
    config.seeded = true;
    config.seed = 1;
    auto audio = std::make_unique<eng::RecordingAudioPlayer>();
    m_pAudio = audio.get();
    m_pHost = std::make_unique<GameHost>(config, makeDesktopHostPlatform(config.dataDir), std::move(audio));
    GameShell& a = m_pHost->shell();
    g_lClockMs = 1000;
    a.m_fnSndClock = gameClock;
    if (setup.launch) {
        m_pHost->launch();
    } else {
        eng::Director::getInstance()->setDesignResolutionSize(640, 960, eng::ResolutionPolicy::ShowAll);
        a.m_lWinW = 640;
        a.m_fScale = 1.0f;
        a.datInit();
        a.imgInit();
        a.sndLoad();
    }
    g_lClockMs += 1000;  // out of the repeat guard of the sounds' load time
}

GameHarness::~GameHarness() {
    // The host goes first, so it is not still using the folder when that is deleted. The
    // error_code overload keeps a failed removal from throwing out of the destructor.
    m_pHost.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_ssDataDir, ignored);
}

void GameHarness::show(eng::Scene* scene) {
    eng::Director::getInstance()->replaceScene(scene);
    frames(1);
}

void GameHarness::frames(int n) {
    for (int i = 0; i < n; ++i) {
        // The clock moves before the frame runs. Effects five frames apart (85 ms) still fall
        // within the 99 ms guard; six frames (102 ms) clear it.
        g_lClockMs += 17;
        m_pHost->advanceFrame();
    }
}

void GameHarness::passFade() {
    // Gives up after 120 frames, so a fade that never ends cannot hang the test.
    for (int i = 0; i < 120 && fading(); ++i) frames(1);
}

bool GameHarness::fading() const { return eng::Director::getInstance()->isTransitioning(); }

void GameHarness::tapAt(float x, float y) {
    g_lClockMs += 17;
    m_pHost->tap(x, y);
    g_lClockMs += 200;
}

void GameHarness::tap(const eng::Node* node) {
    if (!node) return;
    // The centre is worked out before the tap and node is not touched again, since the tap may
    // replace its scene.
    const eng::Vec2 centre = centreOf(*node);
    tapAt(centre.x, centre.y);
    // passFade returns at once when no fade is running, so these frames give the tap time to start
    // one.
    frames(6);
    passFade();
}

eng::Vec2 GameHarness::centreOf(const eng::Node& node) {
    const eng::Rect box = node.getWorldBoundingBox();
    return eng::Vec2(box.getMidX(), box.getMidY());
}

eng::Node* GameHarness::mainLayer() const {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return scene->getChildren().front();
}

std::string GameHarness::screenName() const {
    eng::Node* layer = mainLayer();
    return layer ? layer->getClassName() : "";
}

std::string GameHarness::itemText(const eng::MenuItem& item) {
    for (eng::Node* child : item.getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child)) return label->getString();
    }
    return "";
}

std::vector<eng::MenuItem*> GameHarness::buttons(eng::Node* root, const std::string& text) {
    std::vector<eng::MenuItem*> all;
    collect(root, all);
    std::vector<eng::MenuItem*> found;
    for (eng::MenuItem* item : all) {
        if (itemText(*item) == text) found.push_back(item);
    }
    return found;
}

eng::MenuItem* GameHarness::findButton(eng::Node* root, const std::string& text) {
    const std::vector<eng::MenuItem*> found = buttons(root, text);
    return found.empty() ? nullptr : found.front();
}

eng::MenuItem* GameHarness::button(const std::string& text) const {
    const std::vector<eng::MenuItem*> found = buttons(mainLayer(), text);
    // Null for a duplicate as well as a missing text. tap ignores null, so check the result where
    // the tap matters.
    return found.size() == 1 ? found.front() : nullptr;
}

std::vector<eng::Label*> GameHarness::labels(eng::Node* root, const std::string& text) {
    std::vector<eng::Label*> all;
    collect(root, all);
    std::vector<eng::Label*> found;
    for (eng::Label* label : all) {
        if (label->getString() == text) found.push_back(label);
    }
    return found;
}

bool GameHarness::playStep(SceneGame* game, int32_t code) {
    if (!game) return false;
    game->m_lKey = code;
    frames(1);
    // The pad is released before the wait, so the code is held for one frame only. True means a
    // step started; the wait ends after 600 frames at most.
    game->m_lKey = 0;
    if (!game->isStepRunning()) return false;
    for (int i = 0; i < 600 && game->isStepRunning(); ++i) frames(1);
    return true;
}

std::string GameHarness::value(const std::string& key) { return app().m_dtSav[key.c_str()]; }

void GameHarness::setValue(const std::string& key, const std::string& text) { app().m_dtSav[key.c_str()] = text; }

std::string GameHarness::stored(const std::string& key) { return m_pHost->userDefaults().getStringForKey(key); }
