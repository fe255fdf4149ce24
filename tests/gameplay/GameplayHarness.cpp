#include "GameplayHarness.h"

#include <atomic>
#include <cstdlib>
#include <algorithm>
#include <filesystem>

#include <unistd.h>

#include "app/GameApp.h"
#include "chara/Chara.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The sound manager skips a repeat of one effect within 99 ms; tests run on
// game time, a frame being 17 ms.
uint32_t g_lFrameClockMs = 0;
uint32_t frameClock() { return g_lFrameClockMs; }

std::string makeDataDir() {
    static std::atomic<int> counter{0};
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("peta-gameplay-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

bool boardMoving(const SceneGame& game) {
    for (eng::Node* child : game.m_pLayerBoard->getChildren()) {
        if (child == game.m_pYB) continue;
        if (child->getNumberOfRunningActions() > 0) return true;
    }
    // The hero always walks in place (one action); more means it is moving.
    return game.m_pYB->getNumberOfRunningActions() > 1;
}

}  // namespace

GameplayHarness::GameplayHarness() : m_ssDataDir(makeDataDir()) {
    eng::setLogSink([this](const std::string& line) {
        // Tile queries log a line each; keep the newest lines only.
        if (m_log.size() > 100000) m_log.erase(m_log.begin(), m_log.begin() + 50000);
        m_log.push_back(line);
    });
    GameHostConfig config;
    config.resourcesDir = PETA_RESOURCES_DIR;
    config.dataDir = m_ssDataDir;
    config.lang = "en";
    config.seeded = true;
    config.seed = 1;
    auto audio = std::make_unique<eng::RecordingAudioPlayer>();
    m_audio = audio.get();
    m_host = std::make_unique<GameHost>(config, std::move(audio));
    GameApp& a = m_host->app();
    eng::Director::getInstance()->setDesignResolutionSize(640, 960, eng::ResolutionPolicy::ShowAll);
    a.m_lWinW = 640;
    a.m_fScale = 1.0f;
    g_lFrameClockMs = 1000;
    a.m_fnSndClock = frameClock;
    a.datInit();
    a.imgInit();
    a.sndLoad();
    g_lFrameClockMs += 1000;  // out of the repeat guard of the table's load time
    a.m_dtSav.init("SAV_000", {"COIN"});
}

GameplayHarness::~GameplayHarness() {
    m_host.reset();
    eng::setLogSink(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(m_ssDataDir, ignored);
}

SceneGameDev* GameplayHarness::start(const DevStageSetup& setup) {
    SceneGameDev* game = nullptr;
    eng::Scene* scene = SceneGameDev::createScene(setup, &game);
    if (!scene) return nullptr;
    eng::Director* director = eng::Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    m_pGame = game;
    frames(1);
    return game;
}

void GameplayHarness::frames(int n) {
    for (int i = 0; i < n; ++i) {
        g_lFrameClockMs += 17;
        m_host->advanceFrame();
    }
}

void GameplayHarness::seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

bool GameplayHarness::step(int32_t code) {
    m_pGame->m_lKey = code;
    frames(1);
    m_pGame->m_lKey = 0;
    if (!m_pGame->isStepRunning()) return false;
    for (int i = 0; i < 600 && m_pGame->isStepRunning(); ++i) frames(1);
    return true;
}

void GameplayHarness::settle(double limit) {
    const int maxFrames = static_cast<int>(limit * 60.0);
    for (int i = 0; i < maxFrames && boardMoving(*m_pGame); ++i) frames(1);
}

size_t GameplayHarness::countLog(const std::string& line) const {
    return static_cast<size_t>(std::count(m_log.begin(), m_log.end(), line));
}
