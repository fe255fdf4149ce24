/*
 * Builds tilesets from lists of tile sources, reads text maps that use them, and writes both as
 * TMX or TSX text or as a picture. The list order fixes the tile numbers, which everything here
 * shares: 0 is an empty cell and 1 is the first tile. buildTileset must run before readMapSource,
 * which resolves legend names to those numbers. The writers and renderMap need the same tileset
 * the map was read with.
 */
#include "tools/atlas/TileMaps.h"

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace art {

// Ids are list position plus one, which leaves 0 free to mean both "not found" here and "empty
// cell" in a layer. Inserting a name in the middle of a list therefore renumbers every tile after
// it.
int Tileset::findTileId(const std::string& tile) const {
    for (size_t i = 0; i < tileNames.size(); ++i)
        if (tileNames[i] == tile) return static_cast<int>(i) + 1;
    return 0;
}

// Reads the names first, then renders each tile, then lays them out in a grid. On failure out may
// be partly filled and should not be used.
bool buildTileset(ArtLibrary& library, const std::string& name, Tileset& out, std::string& error) {
    const std::string listPath = library.root() + "/tiles/" + name + ".list";
    std::ifstream in(listPath);
    if (!in) {
        error = listPath + ": cannot open";
        return false;
    }
    out = Tileset{};
    out.name = name;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (out.findTileId(line) != 0) {
            error = listPath + ": tile '" + line + "' listed twice";
            return false;
        }
        out.tileNames.push_back(line);
    }
    if (out.tileNames.empty()) {
        error = listPath + ": no tiles";
        return false;
    }
    std::vector<tools::Image> tiles;
    for (const std::string& tile : out.tileNames) {
        const Canvas* canvas = library.renderSource("tiles/" + name + "/" + tile, error);
        if (canvas == nullptr) return false;
        // The tile is measured after its scale is applied, so tileSize is in output pixels, and
        // sources with different canvas sizes can still match.
        tiles.push_back(canvas->toImage());
        const tools::Image& img = tiles.back();
        // The first tile's width sets the size. Checking height against it as well forces the
        // tiles to be square.
        if (out.tileSize == 0) out.tileSize = img.width;
        if (img.width != out.tileSize || img.height != out.tileSize) {
            error = "tiles/" + name + "/" + tile + ": tile is not " + std::to_string(out.tileSize) + " px square";
            return false;
        }
    }
    // Rounds up so that a partly filled last row gets its space: 9 tiles in 4 columns give (9 + 3)
    // / 4 = 3 rows.
    const int rows = (static_cast<int>(tiles.size()) + out.columns - 1) / out.columns;
    out.picture = tools::Image(out.columns * out.tileSize, rows * out.tileSize);
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Tile index 5 with 4 columns of 16 px lands at column 1, row 1, which is pixel (16, 16).
        // renderMap and the written gids depend on this same row-by-row order.
        const int ox = static_cast<int>(i) % out.columns * out.tileSize;
        const int oy = static_cast<int>(i) / out.columns * out.tileSize;
        for (int y = 0; y < out.tileSize; ++y)
            std::memcpy(out.picture.at(ox, oy + y), tiles[i].at(0, y), static_cast<size_t>(out.tileSize) * 4);
    }
    return true;
}

bool readMapSource(const std::string& path, const std::vector<Tileset>& tilesets, TileMap& out,
                   std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    out = TileMap{};
    // Points into the caller's vector and is used only during this call; the map itself keeps just
    // the tileset's name.
    const Tileset* tileset = nullptr;
    std::map<char, int> legend;
    // '.' is an empty cell in every map without being declared, and the legend refuses to redefine
    // it.
    legend['.'] = 0;
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& message) {
        error = path + ":" + std::to_string(lineNo) + ": " + message;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string op;
        fields >> op;
        if (op == "tileset") {
            fields >> out.tilesetName;
            for (const Tileset& t : tilesets)
                if (t.name == out.tilesetName) tileset = &t;
            if (tileset == nullptr) return fail("unknown tileset '" + out.tilesetName + "'");
        } else if (op == "size") {
            if (!(fields >> out.width >> out.height) || out.width <= 0 || out.height <= 0) return fail("bad size");
        } else if (op == "legend") {
            if (tileset == nullptr) return fail("'tileset' must come before the legend");
            // Legend and layer blocks read on from the same stream, so they count lines themselves
            // to keep error positions right.
            while (std::getline(in, line)) {
                ++lineNo;
                if (line == "end") break;
                std::istringstream entry(line);
                std::string ch, tile;
                entry >> ch >> tile;
                const int id = tileset->findTileId(tile);
                if (ch.size() != 1 || ch == "." || id == 0) return fail("legend lines are 'C TILE' with a known tile");
                legend[ch[0]] = id;
            }
        } else if (op == "layer") {
            if (out.width == 0) return fail("'size' must come before the layers");
            MapLayer layer;
            fields >> layer.name;
            if (layer.name.empty()) return fail("a layer needs a name");
            int rows = 0;
            while (std::getline(in, line)) {
                ++lineNo;
                if (line == "end") break;
                // This check and the row count below make gids hold exactly width × height
                // entries, row by row. The index y * width + x used by writeTmx and renderMap
                // relies on that: in a map 3 wide, cell (1, 1) is entry 4.
                if (static_cast<int>(line.size()) != out.width) return fail("row width differs from the map width");
                for (char c : line) {
                    // Only legend entries read so far are known, so a legend must stand before the
                    // layers that use it.
                    const auto it = legend.find(c);
                    if (it == legend.end()) return fail(std::string("'") + c + "' is not in the legend");
                    layer.gids.push_back(it->second);
                }
                ++rows;
            }
            if (rows != out.height) return fail("layer '" + layer.name + "' has the wrong number of rows");
            out.layers.push_back(std::move(layer));
        } else {
            return fail("unknown directive '" + op + "'");
        }
    }
    if (tileset == nullptr || out.layers.empty()) {
        error = path + ": a map needs a tileset and at least one layer";
        return false;
    }
    return true;
}

namespace {

// Divides by tileSize, so the tileset must have been built. Height is given as whole tile rows.
std::string tilesetBody(const Tileset& t, const std::string& imagePath, const std::string& indent) {
    const int rows = t.picture.height / t.tileSize;
    std::ostringstream s;
    s << indent << "<image source=\"" << imagePath << "\" width=\"" << t.picture.width << "\" height=\""
      << rows * t.tileSize << "\"/>\n";
    return s.str();
}

// Shared by both writers, so a tileset embedded in a map and one in its own file carry the same
// attributes.
std::string tilesetAttributes(const Tileset& t) {
    std::ostringstream s;
    s << "name=\"" << t.name << "\" tilewidth=\"" << t.tileSize << "\" tileheight=\"" << t.tileSize
      << "\" tilecount=\"" << t.tileNames.size() << "\" columns=\"" << t.columns << "\"";
    return s.str();
}

}  // namespace

std::string writeTmx(const TileMap& map, const Tileset& tileset, const std::string& imagePath) {
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s << "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" << map.width
      << "\" height=\"" << map.height << "\" tilewidth=\"" << tileset.tileSize << "\" tileheight=\""
      << tileset.tileSize << "\" infinite=\"0\" nextlayerid=\"" << map.layers.size() + 1
      << "\" nextobjectid=\"1\">\n";
    // With firstgid 1 the stored ids can be written as they are, since they already count from 1.
    s << " <tileset firstgid=\"1\" " << tilesetAttributes(tileset) << ">\n";
    s << tilesetBody(tileset, imagePath, "  ");
    s << " </tileset>\n";
    for (size_t l = 0; l < map.layers.size(); ++l) {
        const MapLayer& layer = map.layers[l];
        s << " <layer id=\"" << l + 1 << "\" name=\"" << layer.name << "\" width=\"" << map.width
          << "\" height=\"" << map.height << "\">\n";
        s << "  <data encoding=\"csv\">\n";
        for (int y = 0; y < map.height; ++y) {
            for (int x = 0; x < map.width; ++x) {
                s << layer.gids[static_cast<size_t>(y) * map.width + x];
                // Commas separate all cells, including across line ends, and only the very last
                // cell has none. A 2 × 2 layer is written as "1,2," and then "3,4".
                if (x + 1 < map.width || y + 1 < map.height) s << ",";
            }
            s << "\n";
        }
        s << "</data>\n </layer>\n";
    }
    s << "</map>\n";
    return s.str();
}

std::string writeTsx(const Tileset& tileset, const std::string& imagePath) {
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // No firstgid here: that number belongs to the map that refers to the tileset. Tile id i in
    // this file is therefore gid i + 1 in a map.
    s << "<tileset version=\"1.10\" " << tilesetAttributes(tileset) << ">\n";
    s << tilesetBody(tileset, imagePath, " ");
    for (size_t i = 0; i < tileset.tileNames.size(); ++i) {
        // Local tile ids count from 0; the name helps whoever edits a map.
        s << " <tile id=\"" << i << "\">\n  <properties>\n   <property name=\"name\" value=\""
          << tileset.tileNames[i] << "\"/>\n  </properties>\n </tile>\n";
    }
    s << "</tileset>\n";
    return s.str();
}

// Paints the layers in file order, so later ones cover earlier ones.
tools::Image renderMap(const TileMap& map, const Tileset& tileset) {
    const int ts = tileset.tileSize;
    tools::Image out(map.width * ts, map.height * ts);
    for (const MapLayer& layer : map.layers) {
        for (int my = 0; my < map.height; ++my) {
            for (int mx = 0; mx < map.width; ++mx) {
                const int gid = layer.gids[static_cast<size_t>(my) * map.width + mx];
                if (gid == 0) continue;
                // Undoes the id and grid steps of buildTileset: gid 6 with 4 columns of 16 px
                // gives index 5, read from (16, 16).
                const int sx = (gid - 1) % tileset.columns * ts;
                const int sy = (gid - 1) / tileset.columns * ts;
                for (int y = 0; y < ts; ++y) {
                    for (int x = 0; x < ts; ++x) {
                        const uint8_t* src = tileset.picture.at(sx + x, sy + y);
                        // Fully transparent pixels let the layer below show through. Others
                        // replace what is there, alpha included, without blending.
                        if (src[3] == 0) continue;
                        std::memcpy(out.at(mx * ts + x, my * ts + y), src, 4);
                    }
                }
            }
        }
    }
    return out;
}

}  // namespace art
