#include "widgets/VolumePanel.h"

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FocusRoles.h"
#include "platform/AppPlatform.h"
#include "store/GameApp.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

constexpr int kZShade = 2;
constexpr int kZLabel = 7;
constexpr int kZButtonLayer = 2;
constexpr unsigned char kShadeAlpha = 102;  // 40 % black
const char* const kEmptyBar = "-----";

eng::Label* addCentredLabel(eng::Node* screen, const char* text, const eng::Vec2& pos, float scale) {
    eng::Label* label = scrLabel(text);
    label->setScale(scale * scrScale());
    label->setPosition(pos);
    screen->addChild(label, kZLabel);
    return label;
}

}  // namespace

std::string volumeBarText(unsigned long level, unsigned long max) {
    if (level > max) level = max;
    return std::string(level, '*') + std::string(max - level, '-');
}

std::string volumeBgmBar() {
    unsigned long level = 0;
    unsigned long max = 5;
    if (g_pApp) g_pApp->sndBgmGet(level, max);
    return volumeBarText(level, max);
}

std::string volumeSoundBar() {
    unsigned long level = 0;
    unsigned long max = 5;
    if (g_pApp) g_pApp->sndSndGet(level, max);
    return volumeBarText(level, max);
}

void volumeAddShade(eng::Node* screen) {
    const eng::Size size = scrSize();
    screen->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, kShadeAlpha), size.width, size.height), kZShade);
}

VolumeLabels volumeAddLabels(eng::Node* screen, const char* title) {
    const eng::Size size = scrSize();
    const float w = size.width;
    const float h = size.height;
    VolumeLabels labels;
    addCentredLabel(screen, title, eng::Vec2(w / 2, h * 0.85f), 5.0f);
    addCentredLabel(screen, "BGM", eng::Vec2(w / 2, h * 0.65f), 4.0f);
    labels.pLblBgm = addCentredLabel(screen, kEmptyBar, eng::Vec2(w / 2, h * 0.6f), 4.0f);
    // Each bar is a stop of the focus, stepped by Left and Right through its
    // arrows; the screen opens on the music bar.
    eng::addFocusRole(labels.pLblBgm, eng::kFocusSlider);
    eng::addFocusRole(labels.pLblBgm, eng::kFocusFirst);
    addCentredLabel(screen, scrText("サウンド", "SOUND"), eng::Vec2(w / 2, h * 0.5f), 4.0f);
    labels.pLblSnd = addCentredLabel(screen, kEmptyBar, eng::Vec2(w / 2, h * 0.45f), 4.0f);
    eng::addFocusRole(labels.pLblSnd, eng::kFocusSlider);
    return labels;
}

eng::Layer* volumeAddButtons(eng::Node* screen, const VolumeActions& actions) {
    const eng::Size size = scrSize();
    const float w = size.width;
    const float h = size.height;
    const eng::Size arrow(128, 80);
    eng::Layer* layer = eng::Layer::create();
    screen->addChild(layer, kZButtonLayer);
    eng::addFocusRole(createButton("←", eng::Vec2(w * 0.1f, h * 0.75f), arrow, layer, actions.fnBack, kVolumeButtonZ),
                      eng::kFocusBack);
    // The level arrows are pressed from their bar, so the focus skips them.
    const auto addArrow = [&](const char* text, float x, float y, const std::function<void(eng::Ref*)>& fn) {
        eng::addFocusRole(createButton(text, eng::Vec2(w * x, h * y), arrow, layer, fn, kVolumeButtonZ),
                          eng::kFocusSkip);
    };
    addArrow("←", 0.2f, 0.6f, actions.fnBgmDn);
    addArrow("→", 0.8f, 0.6f, actions.fnBgmUp);
    addArrow("←", 0.2f, 0.45f, actions.fnSoundDn);
    addArrow("→", 0.8f, 0.45f, actions.fnSoundUp);
    return layer;
}

bool VolumeScreen::init() {
    if (!eng::Layer::init()) return false;
    // Over the title or the stage: while it shows, only its buttons take focus.
    eng::addFocusRole(this, eng::kFocusScope);
    volumeAddShade(this);
    initLabel();
    initButton();
    AppPlatform::showAdBanner();
    AppPlatform::showAdIcons();
    return true;
}

void VolumeScreen::initVolumeLabels(const char* title) {
    const VolumeLabels labels = volumeAddLabels(this, title);
    m_pLblBgm = labels.pLblBgm;
    m_pLblSnd = labels.pLblSnd;
    updateBgm();
    updateSound();
}

eng::Layer* VolumeScreen::initVolumeButtons() {
    VolumeActions actions;
    actions.fnBack = [this](eng::Ref* sender) { menuCallbackBack(sender); };
    actions.fnBgmDn = [this](eng::Ref* sender) { menuCallbackBgmDn(sender); };
    actions.fnBgmUp = [this](eng::Ref* sender) { menuCallbackBgmUp(sender); };
    actions.fnSoundDn = [this](eng::Ref* sender) { menuCallbackSoundDn(sender); };
    actions.fnSoundUp = [this](eng::Ref* sender) { menuCallbackSoundUp(sender); };
    return volumeAddButtons(this, actions);
}

void VolumeScreen::updateBgm() {
    if (m_pLblBgm) m_pLblBgm->setString(volumeBgmBar());
}

void VolumeScreen::updateSound() {
    if (m_pLblSnd) m_pLblSnd->setString(volumeSoundBar());
}

void VolumeScreen::stepLevel(void (GameApp::*step)(), void (VolumeScreen::*redraw)()) {
    if (g_pApp) (g_pApp->*step)();
    (this->*redraw)();
    scrPlayClick();
}

void VolumeScreen::menuCallbackBgmDn(eng::Ref*) { stepLevel(&GameApp::sndBgmDn, &VolumeScreen::updateBgm); }

void VolumeScreen::menuCallbackBgmUp(eng::Ref*) { stepLevel(&GameApp::sndBgmUp, &VolumeScreen::updateBgm); }

void VolumeScreen::menuCallbackSoundDn(eng::Ref*) { stepLevel(&GameApp::sndSndDn, &VolumeScreen::updateSound); }

void VolumeScreen::menuCallbackSoundUp(eng::Ref*) { stepLevel(&GameApp::sndSndUp, &VolumeScreen::updateSound); }
