// MapLayout: a stage map drawn as text, one character a cell, 11 rows of 11
// from the top row down, and its reading. Characters:
//   '#' wall            'T' wall with a torch where its front shows
//   '.' floor           '_' floor never decorated (pedestals, the goal)
//   '*' floor with a rune
//   'o' pit (floor that the hero or a rock falls into)
//   '%' rubble bed: a wall drawn as broken ground (a cracked wall stump),
//       for the cells of stage 14's rubble rectangle that are not floor, so
//       the rubble the stage lays on them lies on a bed of its own, unlike
//       the floor's, and the cell still reads as a wall once it is cleared
// Lines starting with ';' are comments. Anything else is an error, so a typo
// cannot turn into a wall unnoticed.
#pragma once

#include <string>
#include <vector>

namespace maps {

constexpr int kMapSize = 11;  // cells a side

enum class CellKind { Wall, Floor, Pit };

struct MapLayout {
    std::string name;             // the map's file stem ("cristal1")
    std::vector<std::string> rows;  // kMapSize rows of kMapSize characters, top row first

    // Row 0 is the top. Outside the map counts as wall.
    char at(int col, int row) const;
    CellKind kindAt(int col, int row) const;
    // Drawn as a wall (front or top): walls other than rubble beds.
    bool looksLikeWall(int col, int row) const;
};

// Reads the layout text; on failure returns false with a message naming the line.
bool parseLayout(const std::string& name, const std::string& text, MapLayout& out, std::string& error);
bool readLayoutFile(const std::string& path, const std::string& name, MapLayout& out, std::string& error);

}  // namespace maps
