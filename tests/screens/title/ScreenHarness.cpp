/*
 * Runs the game harness at a fixed date and adds ways to find things in the node tree, tap them
 * and read a stored setting. The searches go depth first below the given root, never testing the
 * root itself, and a null root yields an empty result. A failed lookup can go straight into
 * tapNode(), which reports null as a test failure.
 */
#include "ScreenHarness.h"

#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "engine/ui/ControlButton.h"

namespace {

GameHarnessSetup screenSetup(const char* lang) {
    GameHarnessSetup setup;
    setup.tag = "screens";
    setup.lang = lang;
    setup.date = ScreenHarness::kDate;
    return setup;
}

// A label comes before the labels nested in it, so the texts follow the order of the tree.
void collectLabels(const eng::Node* node, std::vector<std::string>& out) {
    for (const eng::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<const eng::Label*>(child)) out.push_back(label->getString());
        collectLabels(child, out);
    }
}

}  // namespace

ScreenHarness::ScreenHarness(const char* lang) : GameHarness(screenSetup(lang)) {}

void ScreenHarness::tapNode(const eng::Node* node) {
    // ADD_FAILURE marks the test as failed but does not stop it, hence the return.
    if (!node) {
        ADD_FAILURE() << "nothing to tap";
        return;
    }
    const eng::Vec2 centre = centreOf(*node);
    tapAt(centre.x, centre.y);
}

const eng::Node* ScreenHarness::findFirst(const eng::Node* root, bool (*match)(const eng::Node*)) {
    if (!root) return nullptr;
    for (const eng::Node* child : root->getChildren()) {
        // The child is tested before its descendants, so the outer of two nested matches wins.
        if (match(child)) return child;
        if (const eng::Node* found = findFirst(child, match)) return found;
    }
    return nullptr;
}

eng::ControlButton* ScreenHarness::findTextButton(const eng::Node* root, const std::string& text) {
    if (!root) return nullptr;
    for (eng::Node* child : root->getChildren()) {
        if (auto* button = dynamic_cast<eng::ControlButton*>(child)) {
            // A button with another title is still searched inside.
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

std::string ScreenHarness::storedSetting(const std::string& key) {
    // The settings store keeps one "key TAB value" line per key.
    const std::string text = stored("DT_MGR");
    // The tab belongs to the match, so looking for "AB" does not stop at a line for "ABC".
    const std::string head = key + "\t";
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        // The last line may lack its line break.
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        if (line.rfind(head, 0) == 0) return line.substr(head.size());
        pos = end + 1;
    }
    // A missing key and an empty value look the same to the caller.
    return "";
}
