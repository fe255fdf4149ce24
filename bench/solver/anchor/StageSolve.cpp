#include "bench/solver/anchor/StageSolve.h"

namespace solver_anchor {

bool needsBestFirst(const StageDef& def) { return def.clear == ClearKind::Trash; }

SearchLimits stageLimits(const StageDef& def, bool bForProof) {
    SearchLimits limits;
    if (needsBestFirst(def)) {
        limits.lMaxStates = 3000000;
        limits.fWeight = bForProof ? 3.0 : 1.0;
    }
    return limits;
}

SearchProblem makeProblem(const StageDef& def, const TileLayers& layers, const StageStart& start) {
    SearchProblem p;
    p.pDef = &def;
    p.pLayers = &layers;
    p.start = makeStartState(def, start.posHero, start.lDir, start.aryRock);
    return p;
}

SolveResult solveStart(const StageDef& def, const TileLayers& layers, const StageStart& start,
                       const ProvenSet* pProven, bool bForProof) {
    const SearchProblem problem = makeProblem(def, layers, start);
    const SearchLimits limits = stageLimits(def, bForProof);
    if (bForProof) {
        // Any solution proves a start; best first finds one soonest.
        SearchLimits proof = limits;
        proof.fWeight = stageLimits(def, true).fWeight;
        if (!needsBestFirst(def)) proof.fWeight = 3.0;
        return solveBestFirst(problem, proof, pProven);
    }
    return needsBestFirst(def) ? solveBestFirst(problem, limits, pProven) : solveBfs(problem, limits, pProven);
}

ProofReport proveStarts(const StageDef& def, const TileLayers& layers, const std::vector<StageStart>& starts) {
    ProofReport report;
    ProvenSet proven;
    for (const StageStart& start : starts) {
        ++report.lStarts;
        const SolveResult r = solveStart(def, layers, start, &proven, true);
        report.lStates += r.lStates;
        if (r.bSolved) {
            ++report.lSolved;
            addProven(r, proven);
        } else {
            report.aryUnsolved.push_back(start);
        }
    }
    return report;
}

}  // namespace solver_anchor
