// The pieces every screen is built from: pixel-font labels with a black glow
// and shadow, the standard nine-slice button, and the title's text buttons.
#pragma once

#include <functional>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

namespace eng {
class ControlButton;
}

// A bitmap-font label: nearest-neighbour sampling, white text, black glow,
// black shadow (2, −2). The caller positions, scales and adds it.
eng::Label* createLabel(const char* fontFile, const std::string& str, eng::TextHAlignment align,
                        int maxLineWidth, const eng::Vec2& imageOffset);

// The engine's control button from a label on an empty nine-slice
// background, at pos.
eng::ControlButton* createBtn(const eng::Vec2& pos, eng::Label* label);

// The standard button: two nine-slice pictures in a menu item at pos inside
// a one-item menu added to parent (with z when z ≠ 0), and the text on top.
// Returns the item.
eng::MenuItem* createButton(const char* str, const eng::Vec2& pos, const eng::Size& size, eng::Node* parent,
                            const std::function<void(eng::Ref*)>& callback, int z);
