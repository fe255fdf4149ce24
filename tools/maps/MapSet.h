// MapSet: the list of stage maps ("maps.list" in the layout folder, one file
// stem a line) and the generation of each TMX text from its layout
// "STEM.layout". Shared by the map_gen program and its regeneration test.
#pragma once

#include <string>
#include <vector>

namespace maps {

// The stems listed in layoutDir/maps.list, in order; false and a message when unreadable.
bool readMapList(const std::string& layoutDir, std::vector<std::string>& stems, std::string& error);

// The TMX text of layoutDir/STEM.layout.
bool generateMap(const std::string& layoutDir, const std::string& stem, std::string& tmx, std::string& error);

// Where a stem's map goes below the resources folder: "image/STEM.tmx".
std::string mapResourcePath(const std::string& stem);

}  // namespace maps
