// Runs the game headless for the title and save-slot screen tests: the shared
// game harness, launched as the program launches it (settings, slot list,
// atlas, sounds), on a fixed date. On top of it: a tap that runs no frames
// and fails the test when there is nothing to tap, control buttons by title,
// the texts on screen, the first node of a class, and the stored settings.
#pragma once

#include <string>
#include <vector>

#include "tests/support/GameHarness.h"

namespace eng {
class ControlButton;
}  // namespace eng

class ScreenHarness : public GameHarness {
public:
    // The platform's fixed date-time in every harness run.
    static constexpr const char* kDate = "20240102030405";

    // lang: "en" or "ja".
    explicit ScreenHarness(const char* lang = "en");

    // A tap (down, up) on the centre of node, in world space; no frame runs.
    void tapNode(const eng::Node* node);

    // The control button whose title reads text, or null.
    static eng::ControlButton* findTextButton(const eng::Node* root, const std::string& text);
    // Every label text under root, in tree order.
    static std::vector<std::string> labelTexts(const eng::Node* root);
    static bool hasLabel(const eng::Node* root, const std::string& text);
    // The first descendant of root of class T, or null.
    template <class T>
    static T* find(const eng::Node* root);

    // One value of the stored settings.
    std::string storedSetting(const std::string& key);

private:
    static const eng::Node* findFirst(const eng::Node* root, bool (*match)(const eng::Node*));
};

template <class T>
T* ScreenHarness::find(const eng::Node* root) {
    const eng::Node* node = findFirst(root, [](const eng::Node* n) { return dynamic_cast<const T*>(n) != nullptr; });
    return const_cast<T*>(dynamic_cast<const T*>(node));
}
