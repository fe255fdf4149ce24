// solver: the level solver. Reads a stage's map and set-up data and searches
// the board rules for the fewest moves (pad presses, catches, releases) that
// clear it without a bump or a fall.
//
//   solver N [--trace]        the solution of stage N's first play, with counts
//                             (--trace draws the board after every move)
//   solver --all              the table of every stage's first play
//   solver --script N         stage N's first-play solution as a driver script
//   solver --replays N        proves every replay start of stage N solvable
//   solver --firsts N         proves every first-play start of stage N solvable
//                             (stages 12 and 14 choose cells even on the first play)
//   solver --map FILE.tmx     the fewest moves of a map made in the Tiled editor
//                             (--play-script: as a script for peta-relay --play-map)
// Options: --resources DIR (default: the source tree's Resources), --map FILE
// (with N: another map for the stage), --start "hero=X,Y dir=D rocks=X,Y;X,Y" (this
// start instead of the first play), --sample K and --seed S (prove K starts
// drawn with seed S), --weight W and --bound N (best first with this weight
// of the estimate and at most N states; a weight also makes any stage search
// best first).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "board/BoardRules.h"
#include "engine/base/Log.h"
#include "tools/solver/DriverScript.h"
#include "tools/solver/MadeMapSolve.h"
#include "tools/solver/StageBoard.h"
#include "tools/solver/StageSolve.h"
#include "tools/solver/StageStarts.h"

#ifndef PETA_RESOURCES_DIR
#define PETA_RESOURCES_DIR "Resources"
#endif

namespace {

using namespace solver;
using Clock = std::chrono::steady_clock;

struct Options {
    std::string command;  // "solve", "all", "script", "replays", "firsts"
    int lStage = 0;
    std::string resources = PETA_RESOURCES_DIR;
    std::string map;
    std::string start;
    size_t lSample = 0;
    uint32_t lSeed = 1;
    bool bTrace = false;
    bool bPlayScript = false;
    double fWeight = 0;    // 0: the stage's own
    size_t lBound = 0;     // 0: the stage's own
};

int usage() {
    std::fprintf(stderr,
                 "usage: solver N | --all | --script N | --replays N | --firsts N | --map FILE.tmx [--play-script]\n"
                 "       [--resources DIR] [--map FILE] [--start \"hero=X,Y dir=D rocks=X,Y;...\"]\n"
                 "       [--sample K] [--seed S]\n");
    return 2;
}

bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--all") {
            o.command = "all";
        } else if (a == "--script" || a == "--replays" || a == "--firsts") {
            o.command = a.substr(2);
            if (!value(v)) return false;
            o.lStage = std::atoi(v.c_str());
        } else if (a == "--weight") {
            if (!value(v)) return false;
            o.fWeight = std::atof(v.c_str());
        } else if (a == "--bound") {
            if (!value(v)) return false;
            o.lBound = static_cast<size_t>(std::atol(v.c_str()));
        } else if (a == "--trace") {
            o.bTrace = true;
        } else if (a == "--play-script") {
            o.bPlayScript = true;
        } else if (a == "--resources") {
            if (!value(o.resources)) return false;
        } else if (a == "--map") {
            if (!value(o.map)) return false;
        } else if (a == "--start") {
            if (!value(o.start)) return false;
        } else if (a == "--sample") {
            if (!value(v)) return false;
            o.lSample = static_cast<size_t>(std::atol(v.c_str()));
        } else if (a == "--seed") {
            if (!value(v)) return false;
            o.lSeed = static_cast<uint32_t>(std::atol(v.c_str()));
        } else if (!a.empty() && a[0] != '-' && o.command.empty()) {
            o.command = "solve";
            o.lStage = std::atoi(a.c_str());
        } else {
            return false;
        }
    }
    if (o.command.empty() && !o.map.empty()) o.command = "map";
    return !o.command.empty();
}

bool loadStage(const Options& o, int lStage, const StageDef*& pDef, TileLayers& layers) {
    pDef = stageDef(lStage);
    if (pDef == nullptr) {
        std::fprintf(stderr, "solver: no stage %d (1 .. %d)\n", lStage, kStageCount);
        return false;
    }
    std::string error;
    const bool ok = o.map.empty() ? loadStageLayers(o.resources, *pDef, layers, error)
                                  : loadLayers(o.map, layers, error);
    if (!ok) std::fprintf(stderr, "solver: %s\n", error.c_str());
    return ok;
}

bool chooseStart(const Options& o, const StageDef& def, const TileLayers& layers, StageStart& start) {
    if (o.start.empty()) {
        start = referenceStart(def, layers);
        return true;
    }
    if (!parseStart(o.start, start)) {
        std::fprintf(stderr, "solver: bad start \"%s\"\n", o.start.c_str());
        return false;
    }
    return true;
}

double secondsSince(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

std::string moveList(const std::vector<SolverMove>& moves) {
    std::string out;
    for (SolverMove m : moves) {
        if (!out.empty()) out += ' ';
        out += moveName(m);
    }
    return out;
}

// The board as text, top row first: '#' wall, '.' floor, 'o' pit, '_' a
// pedestal, 'R' a rock, 'r' rubble, the hero as an arrow of its facing
// ('A' 'V' '>' '<'; lower case 'a' 'v' ')' '(' while it holds the object in front).
void printBoard(const StageDef& def, const TileLayers& layers, const PackedState& key) {
    const BoardState s = unpackState(key, def.posGoal ? *def.posGoal : PosEx(0, 0));
    for (int32_t y = 10; y >= 0; --y) {
        std::string row;
        for (int32_t x = 0; x <= 10; ++x) {
            const PosEx p(x, y);
            char c = getGID(layers, p, kLayerCollision, false) == 0 ? '#' : '.';
            if (getGID(layers, p, kLayerPitfall, false) != 0) c = 'o';
            for (const PosEx& ped : def.aryPedestal) {
                if (ped == p) c = '_';
            }
            const auto it = s.mapObject.find(p);
            if (it != s.mapObject.end()) c = it->second.lKind == kObjectKindRubble ? 'r' : 'R';
            if (s.posYB == p) {
                static const char plain[] = "AV><";
                static const char held[] = "av)(";
                c = (s.posCatch ? held : plain)[s.lDir - 1];
            }
            row += c;
        }
        std::printf("  %s\n", row.c_str());
    }
}

int runSolve(const Options& o) {
    const StageDef* def = nullptr;
    TileLayers layers;
    StageStart start;
    if (!loadStage(o, o.lStage, def, layers) || !chooseStart(o, *def, layers, start)) return 1;
    std::printf("stage %d (%s, %s): %s\n", def->lNo, def->ssId, def->ssMapFile, start.describe().c_str());
    SearchLimits limits = stageLimits(*def);
    if (o.fWeight > 0) limits.fWeight = o.fWeight;
    if (o.lBound > 0) limits.lMaxStates = o.lBound;
    const auto t0 = Clock::now();
    const SearchProblem problem = makeProblem(*def, layers, start);
    const SolveResult r = needsBestFirst(*def) || o.fWeight > 0 ? solveBestFirst(problem, limits) : solveBfs(problem, limits);
    const double seconds = secondsSince(t0);
    if (!r.bSolved) {
        std::printf("no solution%s - %zu states, %zu expanded, %.3f s\n", r.bHitLimit ? " within the bound" : "",
                    r.lStates, r.lExpanded, seconds);
        return 1;
    }
    std::printf("solved in %zu moves (%s) - %zu states, %zu expanded, %.3f s\n", r.aryMove.size(),
                r.bOptimal ? "fewest" : "best first, not proven fewest", r.lStates, r.lExpanded, seconds);
    std::printf("moves: %s\n", moveList(r.aryMove).c_str());
    if (o.bTrace) {
        for (size_t i = 0; i < r.aryPath.size(); ++i) {
            std::printf("%s\n", i == 0 ? "start" : (std::to_string(i) + " " + moveName(r.aryMove[i - 1])).c_str());
            printBoard(*def, layers, r.aryPath[i]);
        }
    }
    return 0;
}

int runAll(const Options& o) {
    std::printf("| No. | Id | Moves | Fewest | States | Expanded | Time (s) |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    size_t lStates = 0;
    double total = 0;
    int failures = 0;
    for (int n = 1; n <= kStageCount; ++n) {
        const StageDef* def = nullptr;
        TileLayers layers;
        Options one = o;
        one.map.clear();
        if (!loadStage(one, n, def, layers)) {
            ++failures;
            continue;
        }
        const auto t0 = Clock::now();
        const SolveResult r = solveStart(*def, layers, referenceStart(*def, layers));
        const double seconds = secondsSince(t0);
        total += seconds;
        lStates += r.lStates;
        if (!r.bSolved) ++failures;
        std::printf("| %d | %s | %s | %s | %zu | %zu | %.3f |\n", n, def->ssId,
                    r.bSolved ? std::to_string(r.aryMove.size()).c_str() : "none", r.bOptimal ? "yes" : "no",
                    r.lStates, r.lExpanded, seconds);
    }
    std::printf("| | total | | | %zu | | %.3f |\n", lStates, total);
    return failures == 0 ? 0 : 1;
}

int runScript(const Options& o) {
    const StageDef* def = nullptr;
    TileLayers layers;
    StageStart start;
    if (!loadStage(o, o.lStage, def, layers) || !chooseStart(o, *def, layers, start)) return 1;
    const SolveResult r = solveStart(*def, layers, start);
    if (!r.bSolved) {
        std::fprintf(stderr, "solver: stage %d has no solution from %s\n", def->lNo, start.describe().c_str());
        return 1;
    }
    const std::string comment = "stage " + std::to_string(def->lNo) + " from " + start.describe() + ": " +
                                std::to_string(r.aryMove.size()) + " moves";
    std::fputs(writeDriverScript(def->lNo, r.aryMove, comment).c_str(), stdout);
    return 0;
}

int runProof(const Options& o, bool bReplay) {
    const StageDef* def = nullptr;
    TileLayers layers;
    if (!loadStage(o, o.lStage, def, layers)) return 1;
    if (bReplay && !def->bReadsCount) {
        std::printf("stage %d has no replay rule: every play is the first play\n", def->lNo);
    }
    const std::vector<StageStart> starts = listStarts(*def, layers, bReplay, o.lSample, o.lSeed);
    const auto t0 = Clock::now();
    const ProofReport report = proveStarts(*def, layers, starts);
    std::printf("stage %d %s: %zu of %zu starts solved%s - %zu states, %.3f s\n", def->lNo,
                bReplay ? "replays" : "first plays", report.lSolved, report.lStarts,
                o.lSample > 0 ? " (sampled)" : "", report.lStates, secondsSince(t0));
    const size_t kShown = 20;
    for (size_t i = 0; i < report.aryUnsolved.size() && i < kShown; ++i) {
        std::printf("unsolved: %s\n", report.aryUnsolved[i].describe().c_str());
    }
    if (report.aryUnsolved.size() > kShown) std::printf("... and %zu more\n", report.aryUnsolved.size() - kShown);
    return report.aryUnsolved.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseArgs(argc, argv, o)) return usage();
    eng::setLogSink([](const std::string&) {});  // the rules' tile queries log nothing worth seeing here
    if (o.command == "map") return solveMadeMap(o.map, o.bPlayScript);
    if (o.command == "solve") return runSolve(o);
    if (o.command == "all") return runAll(o);
    if (o.command == "script") return runScript(o);
    if (o.command == "replays") return runProof(o, true);
    if (o.command == "firsts") return runProof(o, false);
    return usage();
}
