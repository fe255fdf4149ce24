// VolumePanel: what the settings popup and the pause screen share. The
// layout: a 40 % black shade over the screen below, the title, the music and
// effect rows with their level bars, and the button layer with the close
// button and the four level arrows. And VolumeScreen, the base of both
// screens: the order they are built in, the bars and the arrows' callbacks.
// Each screen gives its title, adds its own buttons to the button layer and
// keeps its own close callback.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Scene.h"

class GameApp;

namespace eng {
class Label;
}  // namespace eng

// The bar of a shown level: level "*", then "-" up to max characters (level
// 3 of 5 is "***--", off is "-----"). A level above max shows max stars.
std::string volumeBarText(unsigned long level, unsigned long max);

// The bars of the sound manager's shown music and effect levels.
std::string volumeBgmBar();
std::string volumeSoundBar();

// The 40 % black colour layer over the whole window, at z-order 2.
void volumeAddShade(eng::Node* screen);

// The title and the two rows, at z-order 7. The bars start as "-----"; the
// screen redraws them at once.
struct VolumeLabels {
    eng::Label* pLblBgm = nullptr;
    eng::Label* pLblSnd = nullptr;
};
VolumeLabels volumeAddLabels(eng::Node* screen, const char* title);

// The button layer (z-order 2 on the screen) with "←" close and the music
// and effect arrows, each button at z-order 7 on it.
struct VolumeActions {
    std::function<void(eng::Ref*)> fnBack;
    std::function<void(eng::Ref*)> fnBgmDn;
    std::function<void(eng::Ref*)> fnBgmUp;
    std::function<void(eng::Ref*)> fnSoundDn;
    std::function<void(eng::Ref*)> fnSoundUp;
};
eng::Layer* volumeAddButtons(eng::Node* screen, const VolumeActions& actions);

// z-order of the buttons on the button layer (for a screen's own buttons).
constexpr int kVolumeButtonZ = 7;

// The base of the two volume screens.
class VolumeScreen : public eng::Layer {
public:
    // The shade, the labels (initLabel), the buttons (initButton), then the
    // advertising banner and icons.
    bool init() override;

    // The title and the rows; a screen calls initVolumeLabels with its title.
    virtual void initLabel() = 0;
    // The buttons; a screen calls initVolumeButtons and adds its own.
    virtual void initButton() = 0;
    // Redraw the bars from the sound manager's shown levels.
    void updateBgm();
    void updateSound();

    // "←": closes the screen, each in its own way.
    virtual void menuCallbackBack(eng::Ref* sender) = 0;
    // The arrows: step the level (the sound manager saves it at once), redraw
    // its bar, then click, so the click is heard at the new effect level.
    void menuCallbackBgmDn(eng::Ref* sender);
    void menuCallbackBgmUp(eng::Ref* sender);
    void menuCallbackSoundDn(eng::Ref* sender);
    void menuCallbackSoundUp(eng::Ref* sender);

    eng::Label* m_pLblBgm = nullptr;
    eng::Label* m_pLblSnd = nullptr;

protected:
    // The title and the two rows, the bars drawn at once.
    void initVolumeLabels(const char* title);
    // The button layer with close and the four arrows bound to this screen.
    eng::Layer* initVolumeButtons();

private:
    // One arrow: the sound manager's step, the bar's redraw, the click.
    void stepLevel(void (GameApp::*step)(), void (VolumeScreen::*redraw)());
};
