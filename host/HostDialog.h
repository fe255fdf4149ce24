// The dialog a host lays over the running screen in the game's own style: a
// shade that takes every touch, the menu box, a text and one or two buttons
// in a row. The quit question and the notice that another game holds the
// saves are both made with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Layer;
}

struct HostDialogButton {
    std::string text;
    std::function<void()> onTap;
};

// A new dialog layer the size of the screen; the caller adds it above
// everything else.
eng::Layer* buildHostDialog(const std::string& text, float textScale, const std::vector<HostDialogButton>& buttons);
