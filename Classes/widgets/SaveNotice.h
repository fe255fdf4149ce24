// The notice that tells the player what happened to their saves: that the
// store had to keep a copy aside when it opened (a damaged file, so saves
// start afresh; a log that was not the file's; entries that went back to
// their last good version) and where the copy is, and that progress cannot
// be saved, why, and where saves go; in the player's language. It is shown
// once per run, on the title or on the first menu screen built after the
// store reported its first fault, and stays until the player taps it away;
// the game goes on running meanwhile.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/store/StoreFault.h"

// The notice's text: for each copy the store kept aside when it opened,
// what happened and where the copy is; then, when saving fails, a heading,
// the reason and the save folder; then how to close it. Paths are cut into
// lines that fit the panel. Empty when there is nothing to tell.
std::string storeNoticeText(eng::StoreFault fault, const std::string& folder, const std::vector<eng::KeptCopy>& kept,
                            bool japanese);
// The same with no copies kept.
std::string saveNoticeText(eng::StoreFault fault, const std::string& folder, bool japanese);

class SaveNotice : public eng::Layer {
public:
    static SaveNotice* create(const std::string& text);
    bool initWithText(const std::string& text);
};

// Adds the notice to screen when the store has a fault or kept a copy and no notice was
// shown in this run yet; true when it was added.
bool saveNoticeShowIfDue(eng::Node* screen);
