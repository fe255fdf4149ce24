#include "tools/maps/MapLayout.h"

#include <sstream>

#include "engine/assets/FileUtils.h"

namespace maps {

namespace {

bool isKnownCell(char c) {
    return c == '#' || c == 'T' || c == '.' || c == '_' || c == '*' || c == 'o' || c == '%';
}

}  // namespace

// Only col is compared with kMapSize, not with the row's real length, so each row must be full
// width. Answering '#' outside lets callers ask for a neighbour of an edge cell without a test of
// their own.
char MapLayout::at(int col, int row) const {
    if (row < 0 || row >= static_cast<int>(rows.size()) || col < 0 || col >= kMapSize) {
        return '#';
    }
    return rows[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

CellKind MapLayout::kindAt(int col, int row) const {
    const char c = at(col, row);
    if (c == 'o') return CellKind::Pit;
    if (c == '#' || c == 'T' || c == '%') return CellKind::Wall;
    return CellKind::Floor;
}

bool MapLayout::looksLikeWall(int col, int row) const {
    return kindAt(col, row) == CellKind::Wall && at(col, row) != '%';
}

bool parseLayout(const std::string& name, const std::string& text, MapLayout& out, std::string& error) {
    // Starts from an empty layout, so a reused out carries no old rows; after a failure it holds
    // just the rows accepted so far.
    out = MapLayout{};
    out.name = name;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Skipped lines still count in lineNo, so messages match what an editor shows.
        if (line.empty() || line[0] == ';') continue;
        const std::string where = name + ":" + std::to_string(lineNo) + ": ";
        if (static_cast<int>(line.size()) != kMapSize) {
            error = where + "a row has " + std::to_string(kMapSize) + " cells, this one " + std::to_string(line.size());
            return false;
        }
        for (char c : line) {
            if (!isKnownCell(c)) {
                error = where + "unknown cell '" + std::string(1, c) + "'";
                return false;
            }
        }
        // Tested before the push, so the first surplus row is the one named.
        if (static_cast<int>(out.rows.size()) == kMapSize) {
            error = where + "more than " + std::to_string(kMapSize) + " rows";
            return false;
        }
        out.rows.push_back(line);
    }
    if (static_cast<int>(out.rows.size()) != kMapSize) {
        error = name + ": " + std::to_string(out.rows.size()) + " rows, want " + std::to_string(kMapSize);
        return false;
    }
    return true;
}

bool readLayoutFile(const std::string& path, const std::string& name, MapLayout& out, std::string& error) {
    std::string text;
    if (!eng::readFileString(path, eng::FileKind::Text, text)) {
        error = path + ": cannot open";
        return false;
    }
    return parseLayout(name, text, out, error);
}

}  // namespace maps
