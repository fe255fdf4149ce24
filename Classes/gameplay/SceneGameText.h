// The texts of the game scene's HUD, as plain functions: the coin counter
// ("%9luG": nine places, right-aligned, then "G"; longer numbers widen it)
// and the life bar (lost lives as ideographic spaces on the left, the lives
// left as black squares; always five characters).
#pragma once

#include <cstdint>
#include <string>

std::string formatCoinText(uint32_t coins);
std::string formatLifeText(int32_t lives);
