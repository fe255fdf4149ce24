#include "HomeHarness.h"

#include <atomic>
#include <filesystem>

#include <unistd.h>

#include "app/GameApp.h"
#include "desktop/platform/AppPlatformDesktop.h"
#include "platform/AppPlatform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefaults.h"
#include "store/SaveSlots.h"

namespace {

// The sound manager skips a repeat of one effect within 99 ms of the last;
// the tests count effects on game time.
uint32_t g_lClockMs = 0;
uint32_t gameClock() { return g_lClockMs; }

std::string makeDataDir() {
    static std::atomic<int> counter{0};
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("peta-home-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace

HomeHarness::HomeHarness(const std::string& lang, const std::string& date) : m_ssDataDir(makeDataDir()) {
    GameHostConfig config;
    config.resourcesDir = PETA_RESOURCES_DIR;
    config.dataDir = m_ssDataDir;
    config.lang = lang;
    config.date = date;
    config.seeded = true;
    config.seed = 1;
    auto audio = std::make_unique<eng::RecordingAudioPlayer>();
    m_audio = audio.get();
    m_host = std::make_unique<GameHost>(config, std::move(audio));
    g_lClockMs = 1000;
    m_host->app().m_fnSndClock = gameClock;
    m_host->launch();
    g_lClockMs += 1000;
    savChoose(0);
}

HomeHarness::~HomeHarness() {
    m_host.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_ssDataDir, ignored);
}

void HomeHarness::show(eng::Scene* scene) {
    eng::Director::getInstance()->replaceScene(scene);
    frames(1);
}

void HomeHarness::frames(int n) {
    for (int i = 0; i < n; ++i) {
        m_host->advanceFrame();
        g_lClockMs += 17;
    }
}

void HomeHarness::tap(eng::Node* node) {
    if (!node) return;
    const eng::Rect box = node->getWorldBoundingBox();
    m_host->tap(box.getMidX(), box.getMidY());
    g_lClockMs += 17;
    // A human tap takes longer than the sound manager's repeat guard.
    frames(6);
    settle();
}

void HomeHarness::settle() {
    for (int i = 0; i < 120 && eng::Director::getInstance()->isTransitioning(); ++i) frames(1);
}

eng::Node* HomeHarness::mainLayer() const {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return scene->getChildren().front();
}

std::string HomeHarness::screenName() const {
    eng::Node* layer = mainLayer();
    if (!layer) return "";
    return layer->getClassName();
}

std::string HomeHarness::itemText(const eng::MenuItem& item) {
    for (eng::Node* child : item.getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child)) return label->getString();
    }
    return "";
}

std::vector<eng::MenuItem*> HomeHarness::buttons(eng::Node* root, const std::string& text) {
    std::vector<eng::MenuItem*> all;
    collect(root, all);
    std::vector<eng::MenuItem*> found;
    for (eng::MenuItem* item : all) {
        if (itemText(*item) == text) found.push_back(item);
    }
    return found;
}

eng::MenuItem* HomeHarness::button(const std::string& text) const {
    const std::vector<eng::MenuItem*> found = buttons(mainLayer(), text);
    return found.size() == 1 ? found.front() : nullptr;
}

std::vector<eng::Label*> HomeHarness::labels(eng::Node* root, const std::string& text) {
    std::vector<eng::Label*> all;
    collect(root, all);
    std::vector<eng::Label*> found;
    for (eng::Label* label : all) {
        if (label->getString() == text) found.push_back(label);
    }
    return found;
}

std::string HomeHarness::value(const std::string& key) { return app().m_dtSav[key.c_str()]; }

void HomeHarness::setValue(const std::string& key, const std::string& text) { app().m_dtSav[key.c_str()] = text; }

std::string HomeHarness::stored(const std::string& key) { return m_host->userDefaults().getStringForKey(key); }

void HomeHarness::usePlatform(PlatformBridge* bridge) { AppPlatform::setBridge(bridge); }

void HomeHarness::restorePlatform() { AppPlatform::setBridge(&m_host->platform()); }
