#include "tools/maps/MapTmx.h"

#include "tools/maps/MapStage.h"

#include <sstream>

namespace maps {

namespace {

// FNV-1a over the map name and the cell: a fixed, well-spread choice per cell.
uint32_t cellHash(const std::string& name, int col, int row) {
    uint32_t h = 2166136261u;
    auto mix = [&h](uint32_t byte) {
        h ^= byte & 0xFFu;
        h *= 16777619u;
    };
    for (char c : name) mix(static_cast<unsigned char>(c));
    mix(static_cast<uint32_t>(col));
    mix(static_cast<uint32_t>(row));
    // Folds the high bits into the low ones, because the callers take remainders by small numbers.
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return h;
}

uint32_t floorGid(const MapLayout& m, int col, int row, uint32_t h) {
    const char c = m.at(col, row);
    if (c == '*') return kGidFloorRune;
    if (m.looksLikeWall(col, row - 1)) return kGidFloorShadow;
    if (c == '_') return kGidFloorA;
    if (h % 11 == 0) {
        static const uint32_t decorated[] = {kGidFloorCrack, kGidFloorMoss, kGidFloorPebbles};
        return decorated[(h / 11) % 3];
    }
    static const uint32_t plain[] = {kGidFloorA, kGidFloorA, kGidFloorB, kGidFloorC};
    return plain[(h / 7) % 4];
}

uint32_t wallGid(const MapLayout& m, int col, int row, uint32_t h) {
    if (m.at(col, row) == '%') return kGidFloorRubble;
    const bool bFront = row + 1 < kMapSize && !m.looksLikeWall(col, row + 1);
    if (bFront) {
        if (m.at(col, row) == 'T') return kGidWallFrontTorch;
        switch (h % 9) {
        case 0: return kGidWallFrontMoss;
        case 1: return kGidWallFrontCrack;
        case 2: return kGidWallFrontVine;
        default: return kGidWallFront;
        }
    }
    switch (h % 10) {
    case 0: return kGidWallTopMoss;
    case 1: return kGidWallTopCrack;
    default: return kGidWallTop;
    }
}

void writeCsvLayer(std::ostringstream& out, int id, const char* name, bool bVisible,
                   const std::vector<uint32_t>& gids) {
    out << " <layer id=\"" << id << "\" name=\"" << name << "\" width=\"" << kMapSize << "\" height=\"" << kMapSize
        << "\"" << (bVisible ? "" : " visible=\"0\"") << ">\n";
    out << "  <data encoding=\"csv\">\n";
    for (int row = 0; row < kMapSize; ++row) {
        for (int col = 0; col < kMapSize; ++col) {
            // gids must hold kMapSize * kMapSize entries, rows from the top; column 3 of row 2 is
            // entry 25.
            out << gids[static_cast<size_t>(row * kMapSize + col)];
            // Commas also follow the last value of a row; only the final cell of the layer goes
            // without one.
            const bool bLast = row == kMapSize - 1 && col == kMapSize - 1;
            if (!bLast) out << ',';
        }
        out << '\n';
    }
    out << "</data>\n";
    out << " </layer>\n";
}

}  // namespace

MapLayers buildLayers(const MapLayout& layout) {
    MapLayers out;
    for (int row = 0; row < kMapSize; ++row) {
        for (int col = 0; col < kMapSize; ++col) {
            const uint32_t h = cellHash(layout.name, col, row);
            uint32_t ground = 0;
            switch (layout.kindAt(col, row)) {
            case CellKind::Wall:
                ground = wallGid(layout, col, row, h);
                break;
            case CellKind::Floor:
                ground = floorGid(layout, col, row, h);
                break;
            case CellKind::Pit:
                // In a column of three pits the top one gets kGidPit and the two below it
                // kGidPitDeep. A pit in row 0 has wall above it, so it is never deep.
                ground = layout.kindAt(col, row - 1) == CellKind::Pit ? kGidPitDeep : kGidPit;
                break;
            }
            const CellKind kind = layout.kindAt(col, row);
            out.ground.push_back(ground);
            // GID 0 means no tile in TMX. For the hidden layers the presence of a tile carries the
            // information, not which tile it is.
            out.collision.push_back(kind == CellKind::Wall ? 0u : kGidFloorA);
            out.pitfall.push_back(kind == CellKind::Pit ? kGidPit : 0u);
        }
    }
    return out;
}

std::string writeTmx(const MapLayers& layers, const MadeStage* stage) {
    std::ostringstream body;
    if (stage) writeStageProperties(body, *stage);
    body << " <tileset firstgid=\"1\" source=\"tiles/ruins.tsx\"/>\n";
    writeCsvLayer(body, 1, "Ground", true, layers.ground);
    writeCsvLayer(body, 2, "Collision", false, layers.collision);
    writeCsvLayer(body, 3, "Pitfall", false, layers.pitfall);
    const int nextObjectId = stage ? writeStageObjects(body, 4, *stage) : 1;

    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" << kMapSize
        << "\" height=\"" << kMapSize << "\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\" nextlayerid=\""
        << (stage ? 5 : 4) << "\" nextobjectid=\"" << nextObjectId << "\">\n";
    out << body.str();
    out << "</map>\n";
    return out.str();
}

}  // namespace maps
