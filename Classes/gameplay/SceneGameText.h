// The texts of the game scene's HUD, as plain functions: the coin counter
// ("%9luG": nine places, right-aligned, then "G"; longer numbers widen it),
// the life bar (lost lives as ideographic spaces on the left, the lives
// left as black squares; always five characters), and the one line that
// says what a stage asks, which the desktop shows when a stage starts and
// on the pause screen.
#pragma once

#include <cstdint>
#include <string>

std::string formatCoinText(uint32_t coins);
std::string formatLifeText(int32_t lives);

// What a stage asks of the player.
enum class StageGoal {
    ReachRing,         // Peta on the goal (stages without rocks)
    RocksOnPedestals,  // a rock on every pedestal
    PiecesHome,        // every picture piece on its home cell (card stages)
};

// The goal in the device's language: "Reach the gold ring", "Put a rock on
// every pedestal" or "Carry every piece home".
const char* goalText(StageGoal goal);
