// The level solver as it stood before the flat-board search: kept here,
// under its own namespace, as the benchmark's anchor, so the before and
// after figures come from one run on one machine. Not used by the game or
// the solver program.
//
// StageSolve: solving and proving whole stages. A start is solved breadth
// first, except on the Trash stage (seven rocks and rubble), where a bounded
// best-first search finds a solution. Proving a list of starts shares the
// work: every state on a solution found is known solvable, and the next
// start's search stops as soon as it meets one of them.
#pragma once

#include <cstddef>
#include <vector>

#include "bench/solver/anchor/Search.h"
#include "rules/StageDefs.h"
#include "rules/TileLayers.h"
#include "tools/solver/StageStarts.h"

namespace solver_anchor {

using solver::StageStart;

// Breadth first search would not end on this stage in reasonable time.
bool needsBestFirst(const StageDef& def);
// The bound and weight of a stage's search. A proof only needs some
// solution, so it weighs the estimate more and finds one sooner.
SearchLimits stageLimits(const StageDef& def, bool bForProof = false);

SearchProblem makeProblem(const StageDef& def, const TileLayers& layers, const StageStart& start);

// The fewest moves from start (breadth first) or, where best first is
// needed, a solution within the stage's bound.
SolveResult solveStart(const StageDef& def, const TileLayers& layers, const StageStart& start,
                       const ProvenSet* pProven = nullptr, bool bForProof = false);

struct ProofReport {
    size_t lStarts = 0;
    size_t lSolved = 0;
    size_t lStates = 0;  // states stored over all searches
    std::vector<StageStart> aryUnsolved;
};

ProofReport proveStarts(const StageDef& def, const TileLayers& layers, const std::vector<StageStart>& starts);

}  // namespace solver_anchor
