// Tiled TMX maps as plain data: map size, tile sets (embedded or in external
// .tsx files), tile layers with their GIDs, and properties. The tile-map node
// draws from this; the board rules query it. Nothing here touches pictures
// beyond reading a PNG header for a missing size.
//
// GIDs are kept as stored, flip bits included; getGid() masks them off.
// Rows count from the top of the map, as in the file.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Bytes.h"
#include "engine/base/Geometry.h"

namespace eng {

constexpr uint32_t kTmxFlipHorizontal = 0x80000000u;
constexpr uint32_t kTmxFlipVertical = 0x40000000u;
constexpr uint32_t kTmxFlipDiagonal = 0x20000000u;
constexpr uint32_t kTmxFlipBits = kTmxFlipHorizontal | kTmxFlipVertical | kTmxFlipDiagonal;

constexpr uint32_t tmxGidWithoutFlips(uint32_t gid) { return gid & ~kTmxFlipBits; }

// Property name -> value text, as written (the type attribute is not kept).
using TmxProperties = std::map<std::string, std::string>;

struct TmxTileset {
    uint32_t firstGid = 0;
    std::string name;
    int tileWidth = 0;
    int tileHeight = 0;
    int spacing = 0;
    int margin = 0;
    int columns = 0;        // from the file, else worked out from the picture size
    int tileCount = 0;      // from the file, else columns x rows of the picture
    std::string source;     // path of the external .tsx, "" when embedded
    std::string imageSource;  // picture path joined to the folder of the .tmx or .tsx
    int imageWidth = 0;     // from the file, else from the PNG header, else 0
    int imageHeight = 0;
    // The picture's colour key ("trans"): pixels of this colour are drawn
    // transparent. 0xRRGGBB, or -1 for none.
    int32_t transparentColor = -1;
    Vec2 tileOffset;        // pixels every tile is drawn shifted by, x right and y down as in the file
    TmxProperties properties;
};

struct TmxLayer {
    std::string name;
    int width = 0;           // in tiles
    int height = 0;
    bool visible = true;
    float opacity = 1.0f;
    Vec2 offset;             // pixels, x right and y down as in the file
    std::vector<uint32_t> gids;  // width x height, row by row from the top-left, flip bits kept
    TmxProperties properties;

    bool contains(int col, int row) const { return col >= 0 && row >= 0 && col < width && row < height; }
    uint32_t getRawGid(int col, int row) const;   // with flip bits; 0 outside the layer
    uint32_t getGid(int col, int row) const;      // flip bits masked off; 0 outside the layer
};

// One object of an object layer, in pixels with y down as in the file. A
// tile object (gid != 0) has its position at its bottom-left corner, any
// other object at its top-left corner (a point object has no size).
struct TmxObject {
    std::string name;
    std::string type;  // "type" (Tiled 1.8 and older) or "class" (1.9 and later)
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    uint32_t gid = 0;
    bool point = false;
    TmxProperties properties;
};

struct TmxObjectGroup {
    std::string name;
    std::vector<TmxObject> objects;  // in file order
    TmxProperties properties;
};

struct TmxMapData {
    std::string sourceName;      // the path or name it was loaded from
    std::string orientation;     // "orthogonal", ...
    int width = 0;               // in tiles
    int height = 0;
    int tileWidth = 0;           // in pixels
    int tileHeight = 0;
    std::vector<TmxTileset> tilesets;  // in file order
    std::vector<TmxLayer> layers;      // tile layers in file order (groups flattened)
    std::vector<TmxObjectGroup> objectGroups;  // object layers in file order (groups flattened)
    TmxProperties properties;

    const TmxLayer* findLayer(const std::string& name) const;   // first of that name, or nullptr
    TmxLayer* findLayer(const std::string& name);
    // The masked GID of the named layer at (col, row), row 0 at the top; 0 when
    // the layer is missing or the cell lies outside it.
    uint32_t getGid(const std::string& layerName, int col, int row) const;
    // The tile set a GID belongs to (largest firstGid not above it), or nullptr.
    const TmxTileset* findTilesetForGid(uint32_t gid) const;
};

// Loads a map. Nothing comes back (std::nullopt) when the file is missing or
// not XML, is not a finite map, names an unknown data encoding or
// compression, has layer data of the wrong length or an external tile set
// that cannot be read; one debug log line then names the file and the reason.
// A tile-set picture that is missing does not fail the map.
std::optional<TmxMapData> loadTmx(const std::string& path);
// The same, and on failure `reason` says why (as the log line does).
std::optional<TmxMapData> loadTmx(const std::string& path, std::string& reason);
// The same from bytes; baseDir is the folder that relative .tsx and picture
// paths start from ("" = the working folder), sourceName names it in the log.
std::optional<TmxMapData> loadTmx(const Bytes& data, const std::string& baseDir, const std::string& sourceName);

}  // namespace eng
