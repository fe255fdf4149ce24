#include "CardHarness.h"

#include <atomic>
#include <filesystem>

#include <unistd.h>

#include "app/GameApp.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefaults.h"
#include "engine/ui/ScrollView.h"
#include "stages/SceneGameJs.h"
#include "stages/SceneStgJs.h"
#include "store/SaveSlots.h"

namespace {

// The sound manager skips a repeat of one effect within 99 ms of the last;
// the tests count effects on game time.
uint32_t g_lClockMs = 0;
uint32_t gameClock() { return g_lClockMs; }

std::string makeDataDir() {
    static std::atomic<int> counter{0};
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("peta-cards-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace

CardHarness::CardHarness(const std::string& lang) : m_ssDataDir(makeDataDir()) {
    GameHostConfig config;
    config.resourcesDir = PETA_RESOURCES_DIR;
    config.dataDir = m_ssDataDir;
    config.lang = lang;
    config.date = "20150321093015";
    config.seeded = true;
    config.seed = 1;
    auto audio = std::make_unique<eng::RecordingAudioPlayer>();
    m_pAudio = audio.get();
    m_pHost = std::make_unique<GameHost>(config, std::move(audio));
    g_lClockMs = 1000;
    m_pHost->app().m_fnSndClock = gameClock;
    m_pHost->launch();
    g_lClockMs += 1000;
    savChoose(0);
}

CardHarness::~CardHarness() {
    m_pHost.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_ssDataDir, ignored);
}

void CardHarness::show(eng::Scene* scene) {
    eng::Director::getInstance()->replaceScene(scene);
    frames(1);
}

void CardHarness::frames(int n) {
    for (int i = 0; i < n; ++i) {
        m_pHost->advanceFrame();
        g_lClockMs += 17;
    }
}

void CardHarness::tap(eng::Node* node) {
    if (!node) return;
    const eng::Rect box = node->getWorldBoundingBox();
    m_pHost->tap(box.getMidX(), box.getMidY());
    g_lClockMs += 17;
    frames(6);
    settle();
}

void CardHarness::settle() {
    for (int i = 0; i < 120 && eng::Director::getInstance()->isTransitioning(); ++i) frames(1);
}

eng::Node* CardHarness::mainLayer() const {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return scene->getChildren().front();
}

std::string CardHarness::screenName() const {
    eng::Node* layer = mainLayer();
    if (!layer) return "";
    return layer->getClassName();
}

LayerStgJs* CardHarness::listLayer() const {
    std::vector<LayerStgJs*> layers;
    collect(mainLayer(), layers);
    return layers.size() == 1 ? layers.front() : nullptr;
}

SceneGameJs* CardHarness::cardStage() const { return dynamic_cast<SceneGameJs*>(mainLayer()); }

SceneGameJs* CardHarness::startCardStage(int index) {
    if (!startCardStageOfGroup(index)) return nullptr;
    frames(1);
    settle();
    return cardStage();
}

bool CardHarness::step(int code) {
    SceneGameJs* game = cardStage();
    if (!game) return false;
    game->m_lKey = code;
    frames(1);
    game->m_lKey = 0;
    if (!game->isStepRunning()) return false;
    for (int i = 0; i < 600 && game->isStepRunning(); ++i) frames(1);
    return true;
}

std::vector<eng::Sprite*> CardHarness::sprites(eng::Node* root, const std::string& frame) {
    std::vector<eng::Sprite*> all;
    collect(root, all);
    std::vector<eng::Sprite*> found;
    for (eng::Sprite* sprite : all) {
        if (sprite->getSpriteFrameName() == frame) found.push_back(sprite);
    }
    return found;
}

std::string CardHarness::itemText(const eng::MenuItem& item) {
    for (eng::Node* child : item.getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child)) return label->getString();
    }
    return "";
}

std::vector<eng::MenuItem*> CardHarness::buttons(eng::Node* root, const std::string& text) {
    std::vector<eng::MenuItem*> all;
    collect(root, all);
    std::vector<eng::MenuItem*> found;
    for (eng::MenuItem* item : all) {
        if (itemText(*item) == text) found.push_back(item);
    }
    return found;
}

std::string CardHarness::value(const std::string& key) { return app().m_dtSav[key.c_str()]; }

void CardHarness::setValue(const std::string& key, const std::string& text) { app().m_dtSav[key.c_str()] = text; }

std::string CardHarness::stored(const std::string& key) { return m_pHost->userDefaults().getStringForKey(key); }
