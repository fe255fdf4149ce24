// The parts a screen gives its nodes for keyboard and controller focus. Most
// buttons need none: every button a tap can reach takes focus by itself.
// A screen marks only what the focus cannot guess: where it starts, which
// button is the way back, what a popup covers, and the few stops that are
// not buttons.
#pragma once

namespace eng {

class Node;

enum FocusRole : unsigned {
    // The focus starts here when the screen (or the popup holding it) opens.
    kFocusFirst = 1u << 0,
    // The back key presses it (the "←" of a screen).
    kFocusBack = 1u << 1,
    // Pressable, but the focus never rests on it (a volume bar's arrows).
    kFocusSkip = 1u << 2,
    // A popup: while it shows, only the buttons inside it take focus; one
    // without buttons is pressed as a whole (a notice closed by a tap).
    kFocusScope = 1u << 3,
    // A stop that is no button (a volume bar): Left and Right press the
    // button beside it on that side, and the focus stays.
    kFocusSlider = 1u << 4,
    // One of a row of tabs; Page Up and Page Down (the shoulder buttons)
    // press the tab before or after the current one.
    kFocusTab = 1u << 5,
    // The tab that shows now.
    kFocusCurrentTab = 1u << 6,
};

// Adds role to the node's focus roles (nothing for a null node).
void addFocusRole(Node* node, FocusRole role);
bool hasFocusRole(const Node* node, FocusRole role);

}  // namespace eng
