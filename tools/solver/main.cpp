// solver: the level solver. Reads a stage's map and set-up data and searches
// the board rules for the fewest moves (pad presses, catches, releases) that
// clear it without a bump or a fall.
//
//   solver N [--trace]        the fewest moves of stage N's first play
//                             (--trace draws the board after every move)
//   solver --all              the designer's table: every stage's fewest
//                             moves, its hardest replay start, boards, time, memory
//   solver --table N          the same table's row of stage N alone
//   solver --script N         stage N's first-play solution as a driver script
//   solver --from-dump        the same script from the board of one driver
//                             `dump` line read on standard input
//   solver --replays N        proves every replay start of stage N solvable
//   solver --firsts N         proves every first-play start of stage N solvable
//                             (stages 12 and 14 draw cells even on the first play)
//   solver --map FILE.tmx     the fewest moves of a map made in the Tiled editor
//                             (--play-script: as a script for peta-relay --play-map)
// Options: --resources DIR (default: the game's files, found as the game finds
// them: beside an installed solver, or the source tree's), --map FILE
// (with N: another map for the stage), --start "hero=X,Y dir=D rocks=X,Y;X,Y" (this
// start instead of the first play), --sample K and --seed S (prove K starts
// drawn with seed S), --weight W (a weighted search: some solution, sooner),
// --guess (order the search by the rougher guess, not the lower bound),
// --bound N (give up past N boards) and --cut M (only solutions of at most M
// moves: with --guess, a quick probe for one; a search that runs out of
// boards without one proves there is none).
// Exit status: 0 solved, 1 no solution (or a proof failed), 2 bad usage or input.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "desktop/ResourceSearch.h"
#include "engine/base/Log.h"
#include "rules/BoardRules.h"
#include "tools/solver/DriverScript.h"
#include "tools/solver/DumpLine.h"
#include "tools/solver/MadeMapSolve.h"
#include "tools/solver/ResidentPeak.h"
#include "tools/solver/StageBoard.h"
#include "tools/solver/StageSolve.h"
#include "tools/solver/StageStarts.h"

namespace {

using namespace solver;
using Clock = std::chrono::steady_clock;

constexpr int kExitUnsolved = 1;
constexpr int kExitBadInput = 2;

struct Options {
    std::string command;  // "solve", "all", "script", "from-dump", "replays", "firsts"
    int lStage = 0;
    std::string resources;  // "" until found
    std::string map;
    std::string start;
    size_t lSample = 0;
    uint32_t lSeed = 1;
    bool bTrace = false;
    bool bGuess = false;
    bool bPlayScript = false;
    int32_t lWeight = 1;
    size_t lBound = 0;  // 0: the solver's own
    int32_t lCut = -1;  // -1: no cut
};

int usage() {
    std::fprintf(stderr,
                 "usage: solver N | --all | --table N | --script N | --from-dump | --replays N | --firsts N\n"
                 "       | --map FILE.tmx [--play-script]\n"
                 "       [--resources DIR] [--map FILE] [--start \"hero=X,Y dir=D rocks=X,Y;...\"]\n"
                 "       [--sample K] [--seed S] [--weight W] [--guess] [--bound N] [--cut M] [--trace]\n");
    return kExitBadInput;
}

// The command line as two tables: commands (with the stage they take) and
// options (with the value they take). A new flag is one line in one of them.
struct CommandFlag {
    const char* flag;
    const char* command;
    bool bStage;
};
const CommandFlag kCommands[] = {
    {"--all", "all", false},         {"--script", "script", true},   {"--from-dump", "from-dump", false},
    {"--replays", "replays", true},  {"--firsts", "firsts", true},    {"--table", "all", true},
};

struct OptionFlag {
    const char* flag;
    std::function<bool(Options&, const std::string&)> set;  // false: a bad value
};
const std::vector<OptionFlag>& optionFlags() {
    static const std::vector<OptionFlag> s_flags = {
        {"--resources", [](Options& o, const std::string& v) { o.resources = v; return true; }},
        {"--map", [](Options& o, const std::string& v) { o.map = v; return true; }},
        {"--start", [](Options& o, const std::string& v) { o.start = v; return true; }},
        {"--sample", [](Options& o, const std::string& v) { o.lSample = std::strtoul(v.c_str(), nullptr, 10); return o.lSample > 0; }},
        {"--seed", [](Options& o, const std::string& v) { o.lSeed = static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 10)); return true; }},
        {"--weight", [](Options& o, const std::string& v) { o.lWeight = std::atoi(v.c_str()); return o.lWeight >= 1; }},
        {"--bound", [](Options& o, const std::string& v) { o.lBound = std::strtoul(v.c_str(), nullptr, 10); return o.lBound > 0; }},
        {"--cut", [](Options& o, const std::string& v) { o.lCut = std::atoi(v.c_str()); return o.lCut > 0; }},
    };
    return s_flags;
}

bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        bool bKnown = false;
        for (const CommandFlag& c : kCommands) {
            if (a != c.flag) continue;
            if (!o.command.empty()) return false;
            o.command = c.command;
            if (c.bStage) {
                if (i + 1 >= argc) return false;
                o.lStage = std::atoi(argv[++i]);
            }
            bKnown = true;
        }
        for (const OptionFlag& f : optionFlags()) {
            if (a != f.flag) continue;
            if (i + 1 >= argc || !f.set(o, argv[++i])) return false;
            bKnown = true;
        }
        if (bKnown) continue;
        if (a == "--trace") {
            o.bTrace = true;
        } else if (a == "--guess") {
            o.bGuess = true;
        } else if (a == "--play-script") {
            o.bPlayScript = true;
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

SearchLimits limitsOf(const Options& o) {
    SearchLimits limits;
    limits.lMaxStates = o.lBound > 0 ? o.lBound : StageSolver::kOptimalStates;
    limits.lWeight = o.lWeight;
    limits.lCut = o.lCut;
    limits.bGuess = o.bGuess;
    return limits;
}

// The solver's own searches, or one shaped by the command line's options.
SolveResult solveAsAsked(StageSolver& solver, const BoardState& start, const Options& o) {
    const bool bShaped = o.lWeight > 1 || o.lBound > 0 || o.bGuess || o.lCut > 0;
    return bShaped ? solver.solveState(start, limitsOf(o)) : solver.solveBoard(start);
}

// What a search that found nothing looked at: " of at most M moves" under a
// cut, " within the bound" where it gave up.
std::string unsolvedText(const SolveResult& r, const Options& o) {
    std::string text = o.lCut > 0 ? " of at most " + std::to_string(o.lCut) + " moves" : "";
    if (r.bHitLimit) text += " within the bound";
    return text;
}

double secondsSince(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

double megabytes(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

std::string moveList(const std::vector<SolverMove>& moves) {
    std::string out;
    for (SolverMove m : moves) {
        if (!out.empty()) out += ' ';
        out += moveName(m);
    }
    return out;
}

std::string provenText(const SolveResult& r) {
    return r.bOptimal ? "optimal, the fewest" : "not proven the shortest";
}

// The board as text, top row first: '#' wall, '.' floor, 'o' pit, '_' a
// pedestal, 'R' a rock, 'r' rubble, the hero as an arrow of its facing
// ('A' 'V' '>' '<'; lower case 'a' 'v' ')' '(' while it holds the object in front).
void printBoard(const FlatBoard& board, const FlatState& s) {
    for (int32_t y = 10; y >= 0; --y) {
        std::string row;
        for (int32_t x = 0; x <= 10; ++x) {
            const int32_t c = cellIndex(PosEx(x, y));
            char ch = board.isFloor(c) ? '.' : '#';
            if (board.isPit(c)) ch = 'o';
            for (const PosEx& ped : board.def().aryPedestal) {
                if (cellIndex(ped) == c) ch = '_';
            }
            if (s.rocks.has(c)) ch = 'R';
            if (s.rubble.has(c)) ch = 'r';
            if (s.hero == c) {
                static const char plain[] = "AV><";
                static const char held[] = "av)(";
                ch = (s.held ? held : plain)[s.dir - 1];
            }
            row += ch;
        }
        std::printf("  %s\n", row.c_str());
    }
}

int runSolve(const Options& o) {
    const StageDef* def = nullptr;
    TileLayers layers;
    StageStart start;
    if (!loadStage(o, o.lStage, def, layers) || !chooseStart(o, *def, layers, start)) return kExitBadInput;
    std::printf("stage %d (%s, %s): %s\n", def->lNo, def->ssId, def->ssMapFile, start.describe().c_str());
    StageSolver solver(*def, layers);
    const auto t0 = Clock::now();
    const BoardState board = makeStartState(*def, start.posHero, start.lDir, start.aryRock);
    const SolveResult r = solveAsAsked(solver, board, o);
    const double seconds = secondsSince(t0);
    if (!r.bSolved) {
        const std::string atLeast = r.lAtLeast > 0 ? " (at least " + std::to_string(r.lAtLeast) + " moves)" : "";
        std::printf("no solution%s%s - %zu states, %zu expanded, %.3f s\n", unsolvedText(r, o).c_str(),
                    atLeast.c_str(), r.lStates, r.lExpanded, seconds);
        return kExitUnsolved;
    }
    const std::string proven = provenText(r) + (r.lAtLeast > 0 ? "; at least " + std::to_string(r.lAtLeast) : "");
    std::printf("solved in %zu moves (%s) - %zu states, %zu expanded, %.3f s, %.1f MB\n", r.aryMove.size(),
                proven.c_str(), r.lStates, r.lExpanded, seconds, megabytes(r.lPeakBytes));
    std::printf("moves: %s\n", moveList(r.aryMove).c_str());
    if (o.bTrace) {
        for (size_t i = 0; i < r.aryPath.size(); ++i) {
            std::printf("%s\n", i == 0 ? "start" : (std::to_string(i) + " " + moveName(r.aryMove[i - 1])).c_str());
            printBoard(solver.board(), r.aryPath[i]);
        }
    }
    return 0;
}

// One row of the designer's table.
struct StageRow {
    bool bOk = true;
    size_t lMoves = 0;
    bool bOptimal = false;
    size_t lFirstDraws = 1;   // first-play starts; above 1 the moves are the worst draw's
    std::string replay = "-";  // the worst replay start's fewest moves
    size_t lStates = 0;
};

StageRow tableRow(const StageDef& def, const TileLayers& layers) {
    StageRow row;
    StageSolver solver(def, layers);
    const std::vector<StageStart> firsts = listStarts(def, layers, false);
    row.lFirstDraws = firsts.size();
    const WorstReport first = solver.worst(firsts);
    row.bOk = first.bAllSolved && first.bOptimal;
    row.lMoves = first.lMoves;
    row.bOptimal = first.bOptimal;
    row.lStates = first.lStates;
    if (def.bReadsCount) {
        const WorstReport replay = solver.worst(listStarts(def, layers, true));
        row.bOk = row.bOk && replay.bAllSolved && replay.bOptimal;
        row.replay = replay.bAllSolved ? std::to_string(replay.lMoves) + (replay.bOptimal ? "" : "?") : "unsolved";
        row.lStates += replay.lStates;
    }
    return row;
}

int runAll(const Options& o) {
    std::printf("| No. | Id | Moves | Proven | Worst replay | States | Time (s) | Peak resident (MB) |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    size_t lStates = 0;
    double total = 0;
    double processPeak = 0;  // the largest row's: each row starts a new peak
    int failures = 0;
    for (int n = 1; n <= kStageCount; ++n) {
        if (o.lStage != 0 && n != o.lStage) continue;
        const StageDef* def = nullptr;
        TileLayers layers;
        Options one = o;
        one.map.clear();
        if (!loadStage(one, n, def, layers)) {
            ++failures;
            continue;
        }
        startResidentPeak();
        const auto t0 = Clock::now();
        const StageRow row = tableRow(*def, layers);
        const double seconds = secondsSince(t0);
        const double peak = residentPeakMegabytes();
        processPeak = std::max(processPeak, peak);
        total += seconds;
        lStates += row.lStates;
        if (!row.bOk) ++failures;
        const std::string moves = std::to_string(row.lMoves) + (row.bOptimal ? "" : "?") +
                                  (row.lFirstDraws > 1 ? " (worst of " + std::to_string(row.lFirstDraws) + " draws)" : "");
        std::printf("| %d | %s | %s | %s | %s | %zu | %.3f | %.1f |\n", n, def->ssId, moves.c_str(),
                    row.bOptimal ? "optimal" : "no", row.replay.c_str(), row.lStates, seconds, peak);
    }
    std::printf("| | total | | | | %zu | %.3f | %.1f (process peak) |\n", lStates, total, processPeak);
    return failures == 0 ? 0 : kExitUnsolved;
}

// The solution from start as a driver script on standard output; nothing is
// printed unless the solution replays to a clear through the rules.
int printScript(const StageDef& def, const TileLayers& layers, const BoardState& start, const std::string& from,
                const Options& o) {
    StageSolver solver(def, layers);
    const SolveResult r = solveAsAsked(solver, start, o);
    if (!r.bSolved) {
        std::fprintf(stderr, "solver: stage %d has no solution from %s%s\n", def.lNo, from.c_str(),
                     unsolvedText(r, o).c_str());
        return kExitUnsolved;
    }
    const std::string comment = "stage " + std::to_string(def.lNo) + " from " + from + ": " +
                                std::to_string(r.aryMove.size()) + " moves";
    std::fputs(writeDriverScript(def.lNo, r.aryMove, comment).c_str(), stdout);
    return 0;
}

int runScript(const Options& o) {
    const StageDef* def = nullptr;
    TileLayers layers;
    StageStart start;
    if (!loadStage(o, o.lStage, def, layers) || !chooseStart(o, *def, layers, start)) return kExitBadInput;
    return printScript(*def, layers, makeStartState(*def, start.posHero, start.lDir, start.aryRock),
                       start.describe(), o);
}

int runFromDump(const Options& o) {
    std::string line;
    while (line.empty() && std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    DumpBoard dump;
    std::string error;
    if (!parseDumpLine(line, dump, error)) {
        std::fprintf(stderr, "solver: --from-dump: %s\n", error.c_str());
        return kExitBadInput;
    }
    const StageDef* def = nullptr;
    TileLayers layers;
    if (!loadStage(o, dump.lStage, def, layers)) return kExitBadInput;
    if (dump.lStatus != kStatusPlaying) {
        std::fprintf(stderr, "solver: --from-dump: the stage is %s, nothing is left to solve\n",
                     dump.lStatus == kStatusWon ? "cleared" : "lost");
        return kExitUnsolved;
    }
    BoardState start = dump.state;
    if (def->posGoal) start.posGoal = *def->posGoal;
    if (start.posCatch && *start.posCatch != getPosFront(start)) {
        std::fprintf(stderr, "solver: --from-dump: the held object is not in front of the hero\n");
        return kExitBadInput;
    }
    FlatState flat;
    if (!FlatBoard(*def, layers).flatten(start, flat)) {
        std::fprintf(stderr, "solver: --from-dump: the board does not fit the solver (objects off the board or "
                             "more than %d rocks)\n", kMaxRocks);
        return kExitBadInput;
    }
    std::string from = "hero=" + std::to_string(start.posYB.x) + "," + std::to_string(start.posYB.y) +
                       " dir=" + std::to_string(start.lDir) + " objects=" + std::to_string(start.mapObject.size()) +
                       (start.posCatch ? " held" : "");
    return printScript(*def, layers, start, from, o);
}

int runProof(const Options& o, bool bReplay) {
    const StageDef* def = nullptr;
    TileLayers layers;
    if (!loadStage(o, o.lStage, def, layers)) return kExitBadInput;
    if (bReplay && !def->bReadsCount) {
        std::printf("stage %d has no replay rule: every play is the first play\n", def->lNo);
    }
    const std::vector<StageStart> starts = listStarts(*def, layers, bReplay, o.lSample, o.lSeed);
    const auto t0 = Clock::now();
    StageSolver solver(*def, layers);
    const ProofReport report = solver.prove(starts);
    std::printf("stage %d %s: %zu of %zu starts solved%s - %zu states, %.3f s\n", def->lNo,
                bReplay ? "replays" : "first plays", report.lSolved, report.lStarts,
                o.lSample > 0 ? " (sampled)" : "", report.lStates, secondsSince(t0));
    const size_t kShown = 20;
    for (size_t i = 0; i < report.aryFailure.size() && i < kShown; ++i) {
        std::printf("unsolved: %s: %s\n", report.aryFailure[i].start.describe().c_str(), report.aryFailure[i].why.c_str());
    }
    if (report.aryFailure.size() > kShown) std::printf("... and %zu more\n", report.aryFailure.size() - kShown);
    return report.aryFailure.empty() ? 0 : kExitUnsolved;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseArgs(argc, argv, o)) return usage();
    eng::setLogSink([](const std::string&) {});  // the rules' tile queries log nothing worth seeing here
    if (o.command == "map") return solveMadeMap(o.map, o.bPlayScript);
    if (o.resources.empty()) {
        const ResourceSearch search = findProgramResources("", PETA_BUILT_PROGRAM_DIR);
        if (search.found.empty()) {
            std::fprintf(stderr, "solver: %s\n", describeMissingResources(search).c_str());
            return kExitBadInput;
        }
        o.resources = search.found;
    }
    if (o.command == "solve") return runSolve(o);
    if (o.command == "all") return runAll(o);
    if (o.command == "script") return runScript(o);
    if (o.command == "from-dump") return runFromDump(o);
    if (o.command == "replays") return runProof(o, true);
    if (o.command == "firsts") return runProof(o, false);
    return usage();
}
