// Runs the card-stage screens headless for the card tests: the shared game
// harness, launched (so the atlas, sounds and card-stage master are there),
// with save slot 0 chosen. On top of it: sprites by frame, the running list
// and card stage, starting a card stage of the current group, and pad steps
// in it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "tests/support/GameHarness.h"

class SceneGameJs;
class LayerStgJs;

class CardHarness : public GameHarness {
public:
    explicit CardHarness(const std::string& lang = "en");

    // The list content of a running card-stage list, or null.
    LayerStgJs* listLayer() const;
    // The running card stage, or null.
    SceneGameJs* cardStage() const;

    // Starts card stage index of the current group as the list does for a
    // bought stage, and lets the fade finish.
    SceneGameJs* startCardStage(int index);
    // Holds pad code for one frame and runs the step to its end.
    bool step(int code);

    // Sprites under root showing frame.
    static std::vector<eng::Sprite*> sprites(eng::Node* root, const std::string& frame);
};
