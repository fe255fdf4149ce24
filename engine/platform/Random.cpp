#include "engine/platform/Random.h"

namespace eng {
namespace {

// A 32-bit xorshift for the uniform source: small, fast and repeatable on
// every platform (unlike rand()).
uint32_t g_uniformState = 0x9E3779B9u;
uint64_t g_lcgState = 0x1234ABCD330Eull;

constexpr uint64_t kLcgMultiplier = 0x5DEECE66Dull;
constexpr uint64_t kLcgIncrement = 0xBull;
constexpr uint64_t kLcgMask = (1ull << 48) - 1;

}  // namespace

float randomUniform() {
    uint32_t x = g_uniformState;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    g_uniformState = x;
    // 24 random bits over 2^24 - 1, so both 0 and 1 can occur.
    return static_cast<float>(x >> 8) / static_cast<float>(0xFFFFFF);
}

void seedUniform(uint32_t seed) {
    // Mix the seed first: small seeds would otherwise start the xorshift near
    // zero and give tiny first draws.
    uint32_t z = seed + 0x9E3779B9u;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    z ^= z >> 16;
    g_uniformState = z == 0 ? 0x9E3779B9u : z;
}

void seedLcg48(int64_t seed) {
    g_lcgState = ((static_cast<uint64_t>(seed) & 0xFFFFFFFFull) << 16 | 0x330Eull) & kLcgMask;
}

int64_t nextLcg48() {
    g_lcgState = (g_lcgState * kLcgMultiplier + kLcgIncrement) & kLcgMask;
    return static_cast<int64_t>(g_lcgState >> 17);
}

void seedAllRandom(uint32_t seed) {
    seedUniform(seed);
    seedLcg48(static_cast<int64_t>(seed));
}

}  // namespace eng
