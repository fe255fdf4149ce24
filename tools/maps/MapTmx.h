// MapTmx: turns a MapLayout into the stage's TMX file for the "ruins"
// tileset (external "tiles/ruins.tsx", first GID 1). Three layers in CSV:
//   "Ground"    drawn: floor, walls and pits. A wall shows its front where
//               floor or a pit lies below it and its top elsewhere; floor
//               right below a wall lies in its shadow; a pit below a pit is
//               deep; a rubble bed is broken ground, a cracked wall
//               stump (and a wall above it shows its front). Decoration (moss, cracks, pebbles, torches, vines) is
//               chosen from a hash of the map name and the cell, so the
//               same layout always gives the same bytes.
//   "Collision" hidden: a tile on every floor and pit cell.
//   "Pitfall"   hidden: a tile on every pit cell.
// A stage's map also gets the map properties and the object layer that say
// how the stage starts and is won (MapStage.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "maps/MadeMap.h"
#include "tools/maps/MapLayout.h"

namespace maps {

// GIDs of the ruins tileset.
constexpr uint32_t kGidFloorA = 1;
constexpr uint32_t kGidFloorB = 2;
constexpr uint32_t kGidFloorC = 3;
constexpr uint32_t kGidFloorCrack = 4;
constexpr uint32_t kGidFloorMoss = 5;
constexpr uint32_t kGidFloorPebbles = 6;
constexpr uint32_t kGidFloorRune = 7;
constexpr uint32_t kGidFloorShadow = 8;
constexpr uint32_t kGidWallTop = 9;
constexpr uint32_t kGidWallFront = 10;
constexpr uint32_t kGidWallFrontTorch = 11;
constexpr uint32_t kGidWallFrontMoss = 12;
constexpr uint32_t kGidWallFrontCrack = 13;
constexpr uint32_t kGidWallTopMoss = 14;
constexpr uint32_t kGidWallTopCrack = 15;
constexpr uint32_t kGidWallFrontVine = 16;
constexpr uint32_t kGidPit = 17;
constexpr uint32_t kGidPitDeep = 18;
constexpr uint32_t kGidFloorRubble = 32;  // the rubble bed ('%')

// The three layers, kMapSize x kMapSize GIDs each, rows from the top.
struct MapLayers {
    std::vector<uint32_t> ground;
    std::vector<uint32_t> collision;
    std::vector<uint32_t> pitfall;
};

MapLayers buildLayers(const MapLayout& layout);
// The TMX text; with a stage, also its map properties and "Stage" object
// layer (MapStage.h), which a map of no stage goes without.
std::string writeTmx(const MapLayers& layers, const MadeStage* stage = nullptr);

}  // namespace maps
