// MapStage: what a stage map says of its stage, for players who copy it.
// From the stage data of the game (StageDefs.h) it works out the first play
// of the stage on a map (where the hero starts and faces, the rocks, the
// rubble, the pedestals, the goal and the clear rule) and writes it as the
// map properties and the "Stage" object layer that a made map uses
// (maps/MadeMap.h), so every shipped map is an example to copy.
#pragma once

#include <optional>
#include <sstream>
#include <string>

#include "maps/MadeMap.h"
#include "tools/maps/MapTmx.h"

namespace maps {

// The stage of the catalogue whose map is "image/STEM.tmx"; none for other maps.
const StageDef* stageOfMap(const std::string& stem);

// The first play of def on these layers. Stages that draw their first play
// (the hero or the rocks from a rectangle) take the first candidates in
// order, as the level solver's reference start does. Rubble that the game
// lays inside walls is left out.
MadeStage firstPlay(const StageDef& def, const MapLayers& layers);

// The map's <properties> element ("clear" and "facing"), one space indented.
void writeStageProperties(std::ostringstream& out, const MadeStage& stage);
// The "Stage" object layer with the given layer id; returns the next free object id.
int writeStageObjects(std::ostringstream& out, int layerId, const MadeStage& stage);

}  // namespace maps
