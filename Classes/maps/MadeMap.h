// MadeMap: a stage that anyone can make in the Tiled editor. A map says how
// its stage starts and how it is won with two map properties and the objects
// of its object layers:
//
//   map property "clear"   "goal": the hero must reach the goal;
//                          "pedestals": a rock must lie on every pedestal
//   map property "facing"  "up", "down", "left" or "right": the hero's facing
//   objects, by type (Tiled's "Type", or "Class" since Tiled 1.9):
//     "hero"      where the hero starts (exactly one)
//     "goal"      the goal of a "goal" map (exactly one)
//     "rock"      a rock the hero can carry
//     "rubble"    rubble: it can be moved but never counts on a pedestal
//     "pedestal"  a pedestal of a "pedestals" map
//
// An object stands on the cell under its centre. The shipped stage maps carry
// the same properties and objects (their first play), so each is an example.
//
// loadMadeMap reads such a file into the stage data that the stage set-up,
// the clear test and the level solver all use, or into the list of what is
// wrong with it: each object's first fault once, its cell named as Tiled
// shows it (column and row from the top left, from 0) with the board's cell
// after it, and any tileset picture that cannot be read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TmxData.h"
#include "rules/PosEx.h"
#include "rules/StageDefs.h"
#include "rules/TileLayers.h"

// What a map says of its stage.
enum class MadeClear { Goal, Pedestals };

struct MadeStage {
    PosEx posHero;
    int32_t lDir = kDirDown;
    std::vector<PosEx> aryRock;
    std::vector<PosEx> aryRubble;
    std::vector<PosEx> aryPedestal;
    std::optional<PosEx> posGoal;
    MadeClear clear = MadeClear::Goal;
};

struct MadeMapLoad {
    std::vector<std::string> aryError;  // empty when the map is a playable stage
    MadeStage stage;
    TileLayers layers;      // the map's tile layers as the board rules read them
    std::string ssMapFile;  // the map's absolute path

    bool ok() const { return aryError.empty(); }
    // The stage as the set-up, the clear test and the solver read it. It
    // refers to ssMapFile, so it lives no longer than this load.
    StageDef makeDef() const;
};

// Reads the TMX file at path. Never fails silently: a map that is not a
// playable stage comes back with every problem found in aryError.
MadeMapLoad loadMadeMap(const std::string& path);
// The same for a map already read, without the tileset pictures' check
// (which reads files) and without ssMapFile.
MadeMapLoad readMadeMap(const eng::TmxMapData& map);

// One line for a failed load: the file, then what is wrong.
std::string describeMadeMapErrors(const std::string& path, const MadeMapLoad& load);

// The stage data of a made stage whose map is mapFile (kept alive by the caller).
StageDef makeMadeStageDef(const MadeStage& stage, const char* mapFile);

// The facing names of the "facing" property, and back ("" / false for no such facing).
const char* facingName(int32_t lDir);
bool facingFromName(const std::string& name, int32_t& lDir);
