// What the driver prints about the running game: `dump` (one JSON object of
// the game's state), `tree` (one JSON array of every visible node in draw
// order, with its world bounding box) and the answer of `hint`.
#pragma once

#include <string>

class GameHost;
class SceneGame;

std::string dumpStateJson(GameHost& host);
std::string dumpTreeJson();
// The hint the stage shows now: {"hint":MOVE,"proven":bool,"remaining":N},
// {"hint":"none"} or {"hint":"gave up"}; "" while it shows none.
std::string hintLineJson(const SceneGame& game);
