// --play-map: a map file played as a stage straight away, with no loading
// screen, title or slot choice. The map is checked before anything opens, so
// a broken map ends the program with one line saying what is wrong.
#pragma once

#include <string>

// Checks the map; false with the one-line message when it is no playable stage.
bool checkPlayMap(const std::string& path, std::string& message);

// After the launch: a fresh slot in the memory-only store, then the stage.
void startPlayMap(const std::string& path);
