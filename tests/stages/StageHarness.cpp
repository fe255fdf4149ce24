#include "StageHarness.h"

#include <atomic>
#include <filesystem>

#include <unistd.h>

#include "app/GameApp.h"
#include "board/BoardRandom.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefaults.h"
#include "stages/StageCatalogue.h"
#include "store/SaveSlots.h"

namespace {

// The sound manager skips a repeat of one effect within 99 ms; tests run on
// game time.
uint32_t g_lFrameClockMs = 0;
uint32_t frameClock() { return g_lFrameClockMs; }

int64_t g_lPinnedSeconds = 0;
int64_t pinnedClock() { return g_lPinnedSeconds; }

std::string makeDataDir() {
    static std::atomic<int> counter{0};
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("peta-stages-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

eng::Node* mainLayer() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return scene->getChildren().front();
}

void collectItems(eng::Node& node, std::vector<eng::MenuItem*>& out) {
    for (eng::Node* child : node.getChildren()) {
        if (auto* item = dynamic_cast<eng::MenuItem*>(child)) out.push_back(item);
        collectItems(*child, out);
    }
}

}  // namespace

StageHarness::StageHarness() : m_ssDataDir(makeDataDir()) {
    eng::setLogSink([this](const std::string& line) {
        if (m_log.size() > 200000) m_log.erase(m_log.begin(), m_log.begin() + 100000);
        m_log.push_back(line);
    });
    GameHostConfig config;
    config.resourcesDir = PETA_RESOURCES_DIR;
    config.dataDir = m_ssDataDir;
    config.lang = "en";
    config.date = "20240102030405";
    config.seeded = true;
    config.seed = 1;
    m_host = std::make_unique<GameHost>(config);
    setRandomClock(&pinnedClock);
    GameApp& a = m_host->app();
    eng::Director::getInstance()->setDesignResolutionSize(640, 960, eng::ResolutionPolicy::ShowAll);
    a.m_lWinW = 640;
    a.m_fScale = 1.0f;
    g_lFrameClockMs = 1000;
    a.m_fnSndClock = frameClock;
    a.datInit();
    a.imgInit();
    a.sndLoad();
    g_lFrameClockMs += 1000;
    savChoose(0);
    // Something must run for the stage switch to fade from.
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    frames(1);
}

StageHarness::~StageHarness() {
    m_host.reset();
    setRandomClock(nullptr);
    eng::setLogSink(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(m_ssDataDir, ignored);
}

void StageHarness::pinClock(int64_t seconds) { g_lPinnedSeconds = seconds; }

void StageHarness::seedUniform(uint32_t seed) { eng::seedUniform(seed); }

SceneGame* StageHarness::start(int n) {
    app().m_stgType = 1;
    changeSceneGame(n);
    frames(40);  // the 0.5 s fade
    return game();
}

SceneGame* StageHarness::game() const { return dynamic_cast<SceneGame*>(mainLayer()); }

std::string StageHarness::runningLayerName() const {
    eng::Node* layer = mainLayer();
    return layer ? layer->getClassName() : "";
}

std::string StageHarness::screenName() const {
    return runningLayerName();
}

void StageHarness::frames(int n) {
    for (int i = 0; i < n; ++i) {
        g_lFrameClockMs += 17;
        m_host->advanceFrame();
    }
}

bool StageHarness::step(int32_t code) {
    SceneGame* g = game();
    if (!g) return false;
    g->m_lKey = code;
    frames(1);
    g->m_lKey = 0;
    if (!g->isStepRunning()) return false;
    for (int i = 0; i < 600 && g->isStepRunning(); ++i) frames(1);
    return true;
}

std::string StageHarness::value(const std::string& key) { return app().m_dtSav[key.c_str()]; }

void StageHarness::setValue(const std::string& key, const std::string& text) { app().m_dtSav[key.c_str()] = text; }

std::string StageHarness::stored(const std::string& key) { return m_host->userDefaults().getStringForKey(key); }

std::vector<eng::MenuItem*> StageHarness::buttons() const {
    std::vector<eng::MenuItem*> items;
    eng::Node* layer = mainLayer();
    if (!layer) return items;
    // Only the result buttons sit on the stage layer itself; the pad's catch
    // and pause buttons live on the button layer.
    for (eng::Node* child : layer->getChildren()) {
        if (dynamic_cast<eng::Menu*>(child)) collectItems(*child, items);
    }
    return items;
}

std::string StageHarness::buttonText(const eng::MenuItem& item) {
    for (eng::Node* child : item.getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child)) return label->getString();
    }
    return "";
}

size_t StageHarness::countLog(const std::string& line) const {
    size_t n = 0;
    for (const std::string& l : m_log) n += l == line ? 1 : 0;
    return n;
}

std::vector<std::string> StageHarness::logMatching(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : m_log) {
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    }
    return out;
}
