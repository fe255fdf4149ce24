#include "tools/solver/MadeMapSolve.h"

#include <cstdio>

#include "maps/MadeMap.h"
#include "tools/solver/DriverScript.h"
#include "tools/solver/StageSolve.h"
#include "tools/solver/StageStarts.h"

namespace solver {

int solveMadeMap(const std::string& path, bool bPlayScript) {
    const MadeMapLoad load = loadMadeMap(path);
    if (!load.ok()) {
        std::fprintf(stderr, "solver: %s\n", describeMadeMapErrors(path, load).c_str());
        return 2;
    }
    const StageDef def = load.makeDef();
    StageStart start;
    start.posHero = load.stage.posHero;
    start.lDir = load.stage.lDir;
    start.aryRock = load.stage.aryRock;
    StageSolver solver(def, load.layers);
    const SolveResult r = solver.solve(start);
    if (!r.bSolved) {
        std::fprintf(stderr, "solver: %s has no solution from %s%s\n", path.c_str(), start.describe().c_str(),
                     r.bHitLimit ? " within the search bound" : "");
        return 1;
    }
    if (bPlayScript) {
        // The stage is already running under --play-map: no `stage` line.
        std::string script = writeDriverScript(0, r.aryMove, path + ": " + std::to_string(r.aryMove.size()) + " moves");
        const size_t stageLine = script.find("stage 0\n");
        if (stageLine != std::string::npos) script.erase(stageLine, 8);
        std::fputs(script.c_str(), stdout);
        return 0;
    }
    std::printf("map %s: %s\n", path.c_str(), start.describe().c_str());
    std::printf("solved in %zu moves (%s)\n", r.aryMove.size(), r.bOptimal ? "fewest" : "best first, not proven fewest");
    std::string moves;
    for (SolverMove m : r.aryMove) moves += (moves.empty() ? "" : " ") + std::string(moveName(m));
    std::printf("moves: %s\n", moves.c_str());
    return 0;
}

}  // namespace solver
