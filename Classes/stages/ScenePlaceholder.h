// ScenePlaceholder: an empty screen that stands in for a screen the game
// links to but that is not built yet (the ending, the home screen, the
// normal stage list). It names the screen it stands for, so a test or the
// driver can tell where a button led. SceneLinks.h says which screens are
// still stood in for.
#pragma once

#include <string>

#include "engine/scene/Scene.h"

class ScenePlaceholder : public eng::Layer {
public:
    // A new scene holding a placeholder for the screen `screen`.
    static eng::Scene* createScene(const char* screen);
    static ScenePlaceholder* create(const char* screen);

    const std::string& getScreenName() const { return m_ssScreen; }

private:
    std::string m_ssScreen;
};
