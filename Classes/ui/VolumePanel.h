// VolumePanel: the layout shared by the settings popup and the pause screen:
// a 40 % black shade over the screen below, the title, the music and effect
// rows with their level bars, and the button layer with the close button and
// the four level arrows. Each screen adds its own buttons to that layer and
// keeps its own callbacks.
#pragma once

#include <functional>
#include <string>

namespace eng {
class Label;
class Layer;
class Node;
class Ref;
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
