// TileLayers: the tile layers of a stage map as plain data (size in tiles and
// the GIDs of each named layer, row 0 at the top as the map file stores them),
// and getGID, the one query the board rules make of them. The layer names the
// rules read are "Collision" (floor) and "Pitfall" (pit).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/PosEx.h"

constexpr const char* kLayerCollision = "Collision";
constexpr const char* kLayerPitfall = "Pitfall";

// The bits a map file may set on a GID to flip or rotate the tile.
constexpr uint32_t kGidFlipBits = 0xF0000000u;

struct TileLayers {
    int32_t lWidth = 0;   // in tiles
    int32_t lHeight = 0;  // in tiles
    // Layer name -> lWidth x lHeight GIDs, row by row from the top-left, flip bits masked.
    std::map<std::string, std::vector<uint32_t>> mapLayer;

    // Adds (or replaces) a layer; gids shorter than lWidth x lHeight read as 0 past their end.
    void setLayer(const std::string& name, std::vector<uint32_t> gids);
};

// The GID (without flip bits) of the named layer at cell pos, whose map row is
// 10 - pos.y; 0 when pos lies outside the map or there is no such layer. Each
// query that finds the cell and the layer writes "MAP(%2d,%2d)=%3d" (column,
// map row, GID) to the debug log unless bLog is false (the solver turns it off).
uint32_t getGID(const TileLayers& layers, const PosEx& pos, const char* layer, bool bLog = true);
