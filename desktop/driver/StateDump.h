// What the driver prints about the running game: `dump` (one JSON object of
// the game's state) and `tree` (one JSON array of every visible node in draw
// order, with its world bounding box).
#pragma once

#include <string>

class GameHost;

std::string dumpStateJson(GameHost& host);
std::string dumpTreeJson();
