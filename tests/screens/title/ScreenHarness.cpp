#include "ScreenHarness.h"

#include <atomic>
#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"

namespace {

// The sound manager drops a repeat of one effect within 99 ms; the tests run
// on game time, 17 ms a frame.
uint32_t g_lFrameClockMs = 0;
uint32_t frameClock() { return g_lFrameClockMs; }

std::string makeDataDir() {
    static std::atomic<int> counter{0};
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("peta-screens-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

const eng::Label* labelOf(const eng::Node* item) {
    for (const eng::Node* child : item->getChildren()) {
        if (auto* label = dynamic_cast<const eng::Label*>(child)) return label;
    }
    return nullptr;
}

void collectLabels(const eng::Node* node, std::vector<std::string>& out) {
    for (const eng::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<const eng::Label*>(child)) out.push_back(label->getString());
        collectLabels(child, out);
    }
}

}  // namespace

ScreenHarness::ScreenHarness(const char* lang) : m_ssDataDir(makeDataDir()) {
    GameHostConfig config;
    config.resourcesDir = PETA_RESOURCES_DIR;
    config.dataDir = m_ssDataDir;
    config.lang = lang;
    config.date = kDate;
    config.seeded = true;
    config.seed = 1;
    auto audio = std::make_unique<eng::RecordingAudioPlayer>();
    m_audio = audio.get();
    m_host = std::make_unique<GameHost>(config, std::move(audio));
    g_lFrameClockMs = 1000;
    m_host->app().m_fnSndClock = frameClock;
    m_host->launch();
    g_lFrameClockMs += 1000;
}

ScreenHarness::~ScreenHarness() {
    m_host.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_ssDataDir, ignored);
}

void ScreenHarness::show(eng::Scene* scene) {
    eng::Director::getInstance()->replaceScene(scene);
    frames(1);
}

void ScreenHarness::frames(int n) {
    for (int i = 0; i < n; ++i) {
        g_lFrameClockMs += 17;
        m_host->advanceFrame();
    }
}

void ScreenHarness::tapNode(const eng::Node* node) {
    if (!node) {
        ADD_FAILURE() << "nothing to tap";
        return;
    }
    const eng::Size size = node->getContentSize();
    const eng::Vec2 world = node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    tap(world.x, world.y);
}

void ScreenHarness::tap(float x, float y) {
    g_lFrameClockMs += 17;
    m_host->tap(x, y);
    // A click right after another of the same effect would be dropped.
    g_lFrameClockMs += 200;
}

eng::Node* ScreenHarness::mainLayer() const {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return scene->getChildren().front();
}

std::string ScreenHarness::screenName() const {
    eng::Node* layer = mainLayer();
    if (!layer) return "";
    return layer->getClassName();
}

bool ScreenHarness::fading() const { return eng::Director::getInstance()->isTransitioning(); }

const eng::Node* ScreenHarness::findFirst(const eng::Node* root, bool (*match)(const eng::Node*)) {
    if (!root) return nullptr;
    for (const eng::Node* child : root->getChildren()) {
        if (match(child)) return child;
        if (const eng::Node* found = findFirst(child, match)) return found;
    }
    return nullptr;
}

eng::MenuItem* ScreenHarness::findButton(const eng::Node* root, const std::string& text) {
    if (!root) return nullptr;
    for (eng::Node* child : root->getChildren()) {
        if (auto* item = dynamic_cast<eng::MenuItem*>(child)) {
            const eng::Label* label = labelOf(item);
            if (label && label->getString() == text) return item;
        }
        if (eng::MenuItem* found = findButton(child, text)) return found;
    }
    return nullptr;
}

eng::ControlButton* ScreenHarness::findTextButton(const eng::Node* root, const std::string& text) {
    if (!root) return nullptr;
    for (eng::Node* child : root->getChildren()) {
        if (auto* button = dynamic_cast<eng::ControlButton*>(child)) {
            if (button->getTitleString() == text) return button;
        }
        if (eng::ControlButton* found = findTextButton(child, text)) return found;
    }
    return nullptr;
}

std::vector<std::string> ScreenHarness::labelTexts(const eng::Node* root) {
    std::vector<std::string> out;
    if (root) collectLabels(root, out);
    return out;
}

bool ScreenHarness::hasLabel(const eng::Node* root, const std::string& text) {
    for (const std::string& s : labelTexts(root)) {
        if (s == text) return true;
    }
    return false;
}

size_t ScreenHarness::played(const std::string& effect) const { return m_audio->count("playEffect", effect); }

std::string ScreenHarness::stored(const std::string& key) { return m_host->userDefaults().getStringForKey(key); }

std::string ScreenHarness::storedSetting(const std::string& key) {
    // The settings store keeps one "key TAB value" line per key.
    const std::string text = stored("DT_MGR");
    const std::string head = key + "\t";
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        if (line.rfind(head, 0) == 0) return line.substr(head.size());
        pos = end + 1;
    }
    return "";
}
