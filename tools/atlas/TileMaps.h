// Tilesets and menu maps of the game, built from text sources:
//  - a tileset list "tiles/NAME.list" names its tiles in id order (one a
//    line); each tile is the source "tiles/NAME/TILE.art" and must render to
//    the tileset's tile size. Tile id = line number, the first GID is 1.
//  - a map source "maps/NAME.map" gives the tileset, the size, a legend from
//    characters to tile names and one block of rows per layer:
//        tileset ruins
//        size 10 15
//        legend
//        f floor_a          ('.' is always "no tile")
//        end
//        layer Backdrop
//        ffff...            (one row per map row, top row first)
//        end
// The maps are written as orthogonal TMX files with CSV layer data and the
// tileset embedded, its picture named relative to the map.
#pragma once

#include <string>
#include <vector>

#include "tools/atlas/ArtLibrary.h"

namespace art {

struct Tileset {
    std::string name;
    int tileSize = 0;  // pixels of the written picture
    int columns = 8;
    std::vector<std::string> tileNames;
    tools::Image picture;

    int findTileId(const std::string& tile) const;  // 1-based; 0 when unknown
};

struct MapLayer {
    std::string name;
    std::vector<int> gids;  // width * height, rows from the top
};

struct TileMap {
    std::string tilesetName;
    int width = 0;
    int height = 0;
    std::vector<MapLayer> layers;
};

bool buildTileset(ArtLibrary& library, const std::string& name, Tileset& out, std::string& error);
bool readMapSource(const std::string& path, const std::vector<Tileset>& tilesets, TileMap& out,
                   std::string& error);

// imagePath is the tileset picture relative to the map file.
std::string writeTmx(const TileMap& map, const Tileset& tileset, const std::string& imagePath);
// The same tileset as an external Tiled tileset file (for map makers).
std::string writeTsx(const Tileset& tileset, const std::string& imagePath);

// Draws the map's layers in order, as the game shows it before scaling.
tools::Image renderMap(const TileMap& map, const Tileset& tileset);

}  // namespace art
