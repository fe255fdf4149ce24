// StageBoard: a stage's map as the board rules see it. Loads the stage's TMX
// with the engine's reader and keeps its tile layers (the rules read
// "Collision" and "Pitfall"; a map without "Pitfall" simply has no pits).
#pragma once

#include <string>

#include "rules/StageDefs.h"
#include "rules/TileLayers.h"

namespace solver {

// Loads resourcesDir/path; false and a message when the map cannot be read.
bool loadLayers(const std::string& path, TileLayers& out, std::string& error);
// The map of stage def below resourcesDir.
bool loadStageLayers(const std::string& resourcesDir, const StageDef& def, TileLayers& out, std::string& error);

}  // namespace solver
