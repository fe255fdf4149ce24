// The engine's random sources. Both are process-wide, as the game's design
// expects, and both can be seeded so that a scripted run repeats exactly.
//  - a uniform number in [0, 1];
//  - a 48-bit linear congruential generator (multiplier 0x5DEECE66D,
//    increment 0xB), drawn as 31-bit non-negative numbers.
#pragma once

#include <cstdint>

namespace eng {

// Uniform random number in [0, 1] (1 itself can occur).
float randomUniform();
void seedUniform(uint32_t seed);

// 48-bit generator: seedLcg48 sets the high 32 bits of the state to the seed
// and the low 16 bits to 0x330E.
void seedLcg48(int64_t seed);
// Next number in 0 .. 2^31 - 1 (the top 31 bits of the new state).
int64_t nextLcg48();

// Seeds both sources at once (the driver's --seed).
void seedAllRandom(uint32_t seed);

}  // namespace eng
