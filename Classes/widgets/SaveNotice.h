// The notice that tells the player their progress cannot be saved: a panel
// over the screen saying so, why, and where saves go, in the player's
// language. It is shown once per run, on the title or on the first menu
// screen built after the store reported its first fault, and stays until the
// player taps it away; the game goes on running in memory meanwhile.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/store/StoreFault.h"

// The notice's text: a heading, the reason and the save folder (cut into
// lines that fit the panel), then how to close it. Empty for
// StoreFault::none.
std::string saveNoticeText(eng::StoreFault fault, const std::string& folder, bool japanese);

class SaveNotice : public eng::Layer {
public:
    static SaveNotice* create(const std::string& text);
    bool initWithText(const std::string& text);
};

// Adds the notice to screen when the store has a fault and no notice was
// shown in this run yet; true when it was added.
bool saveNoticeShowIfDue(eng::Node* screen);
