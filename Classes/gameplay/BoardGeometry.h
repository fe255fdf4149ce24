// Where board cells sit in the board layer's points: the tile length
// g_lTileLen (also the radius of the hero's turning arcs) and the standing and
// centre positions of a cell, for a given visible width.
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "rules/PosEx.h"

// Length of one cell in points: int(getGlidPos(w, 10, 1) - getGlidPos(w, 10, 0)),
// 64 for the 640-point design width. Set when the game scene builds its buttons.
extern int32_t g_lTileLen;

// The value g_lTileLen takes for visible width fWidth.
int32_t computeTileLen(float fWidth);

// Standing position of a character on cell (x, y); (64x, 64y + 16) at width 640.
eng::Vec2 getPosEx(float fWidth, int32_t x, int32_t y);
inline eng::Vec2 getPosEx(float fWidth, const PosEx& pos) { return getPosEx(fWidth, pos.x, pos.y); }

// Centre of cell (x, y), for objects, coins, pedestals and pits; (64x, 64y) at width 640.
eng::Vec2 getPosEx2(float fWidth, int32_t x, int32_t y);
inline eng::Vec2 getPosEx2(float fWidth, const PosEx& pos) { return getPosEx2(fWidth, pos.x, pos.y); }
