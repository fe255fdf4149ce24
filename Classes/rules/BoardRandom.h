// The random helpers the stage set-ups use to place things: the shuffling
// functor Random (over the engine's 48-bit generator), a shuffle-and-keep of
// candidate cells, and a random facing.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/PosEx.h"

// Shuffling functor. Every construction reseeds the process-wide 48-bit
// generator from the clock in whole seconds and throws one draw away, so two
// Random objects made within the same second give the same sequence.
class Random {
public:
    Random();
    // An index in 0 .. n - 1 (0 when n is 0).
    uint32_t operator()(uint32_t n);
};

// Where Random takes its seconds from. Nullptr restores the wall clock. The
// scripted driver pins it so that a seeded run repeats exactly.
using RandomClockFn = int64_t (*)();
void setRandomClock(RandomClockFn pfnSeconds);

// The classic shuffle: for i = 1 .. size - 1, swap list[i] with list[rand(i + 1)].
void shufflePosEx(std::vector<PosEx>& list, Random& rand);

// Shuffles list with a new Random and keeps its first n cells (all of them
// when it holds fewer; none when n is not positive).
void randomPosEx(std::vector<PosEx>& list, int32_t n);

// A facing code: 1 + int(3 r), r the engine's uniform number in [0, 1];
// 1, 2 or 3 with equal chance, 4 only when r is exactly 1.
int32_t randomDir();
