#include "rules/BoardRandom.h"

#include <ctime>
#include <utility>

#include "engine/platform/Random.h"

namespace {

constexpr uint64_t kLcgMax = 2147483647ull;  // largest draw of the 48-bit generator

int64_t wallClockSeconds() {
    return static_cast<int64_t>(std::time(nullptr));
}

RandomClockFn g_pfnRandomClock = &wallClockSeconds;

}  // namespace

void setRandomClock(RandomClockFn pfnSeconds) {
    g_pfnRandomClock = pfnSeconds ? pfnSeconds : &wallClockSeconds;
}

Random::Random() {
    eng::seedLcg48(g_pfnRandomClock());
    eng::nextLcg48();
}

uint32_t Random::operator()(uint32_t n) {
    const uint64_t r = static_cast<uint64_t>(eng::nextLcg48());
    const uint64_t index = static_cast<uint64_t>(n) * r / kLcgMax;
    // The top draw (r = 2^31 - 1) would give n itself, one past the end of the
    // range a shuffle indexes with, so it is folded onto the last index.
    if (n > 0 && index >= n) {
        return n - 1;
    }
    return static_cast<uint32_t>(index);
}

void shufflePosEx(std::vector<PosEx>& list, Random& rand) {
    for (size_t i = 1; i < list.size(); ++i) {
        const size_t j = rand(static_cast<uint32_t>(i + 1));
        std::swap(list[i], list[j]);
    }
}

void randomPosEx(std::vector<PosEx>& list, int32_t n) {
    Random rand;
    shufflePosEx(list, rand);
    const size_t keep = n > 0 ? static_cast<size_t>(n) : 0;
    if (list.size() > keep) {
        list.resize(keep);
    }
}

int32_t randomDir() {
    const float r = eng::randomUniform();
    return 1 + static_cast<int32_t>(3.0f * r);
}
