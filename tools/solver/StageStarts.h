// StageStarts: every start a stage can begin with, as the set-up data allow
// it: the hero's candidate cells, the facings (the first play's, or 1 to 3
// on a replay with a random facing) and every set of rock cells the set-up
// can draw. A start list that is too long is sampled with a fixed seed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/PosEx.h"
#include "rules/StageDefs.h"
#include "rules/TileLayers.h"

namespace solver {

struct StageStart {
    PosEx posHero;
    int32_t lDir = kDirDown;
    std::vector<PosEx> aryRock;

    std::string describe() const;  // "hero=5,2 dir=1 rocks=9,1;..."
};

// The starts of a first play (bReplay false) or of a replay, in the order the
// candidate lists give them, duplicates removed. With lSample > 0 and more
// starts than that, lSample of them chosen with the fixed seed.
std::vector<StageStart> listStarts(const StageDef& def, const TileLayers& layers, bool bReplay,
                                   size_t lSample = 0, uint32_t lSeed = 1);

// The first start of listStarts: the first play itself where it is fixed,
// else the first candidate cells in order.
StageStart referenceStart(const StageDef& def, const TileLayers& layers);

// Parses describe()'s form; false on bad text.
bool parseStart(const std::string& text, StageStart& out);

}  // namespace solver
