// A development screen for looking at the game's art and widgets in one
// place; it is not part of the game's flow (the program opens it on request).
// It shows the hero walking in each direction, a Japanese and an English
// label with their glow and shadow, the standard button and the text button
// in their normal and pressed states, and every frame of the character atlas
// in a scrolling grid with its name under it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

class ScrollBar;

class SceneGallery : public eng::Layer, public eng::ScrollViewDelegate {
public:
    static eng::Scene* createScene();
    static SceneGallery* create();
    bool init() override;

    void scrollViewDidScroll(eng::ScrollView* view) override;

    // The names of every atlas frame, sorted.
    static std::vector<std::string> atlasFrameNames();

    eng::ScrollView* scroll_ = nullptr;
    ScrollBar* scrollBar_ = nullptr;

private:
    void initHeroes();
    void initLabels();
    void initButtons();
    void initFrameGrid();
};
