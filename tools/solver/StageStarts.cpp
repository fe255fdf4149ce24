/*
 * Builds start positions by crossing hero cells, facings and rock sets, and converts a start to
 * and from text. The rock sets are made anew for each hero cell, since the candidate cells depend
 * on it. Order matters throughout: duplicates are dropped without sorting, so an unsampled list
 * begins with the start that referenceStart returns.
 */
#include "tools/solver/StageStarts.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace solver {

namespace {

// Keeps the first of equal cells in place; sorting would change the order of the starts.
void unique(std::vector<PosEx>& cells) {
    std::vector<PosEx> out;
    for (const PosEx& p : cells) {
        if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    }
    cells.swap(out);
}

// Every choice of k cells of `cells` (in list order), appended to out.
void combinations(const std::vector<PosEx>& cells, size_t k, size_t from, std::vector<PosEx>& pick,
                  std::vector<std::vector<PosEx>>& out) {
    if (pick.size() == k) {
        out.push_back(pick);
        return;
    }
    // Stops when too few cells remain to fill the pick. With 5 cells and k = 3 the first index
    // goes no further than 2, and 10 sets come out.
    for (size_t i = from; i + (k - pick.size()) <= cells.size(); ++i) {
        pick.push_back(cells[i]);
        combinations(cells, k, i + 1, pick, out);
        pick.pop_back();
    }
}

std::vector<std::vector<PosEx>> rockSets(const StageDef& def, const TileLayers& layers, bool bReplay,
                                         const PosEx& hero) {
    std::vector<std::vector<PosEx>> out;
    const CellChoice& choice = rockChoice(def, bReplay);
    if (choice.rule == CellRule::None) {
        // One empty set, not no sets, so that each hero cell still gives a start.
        out.push_back({});
        return out;
    }
    std::vector<PosEx> cells = listRockCells(def, bReplay, layers, hero);
    if (choice.rule == CellRule::Fixed) {
        // A fixed rule uses the whole list as a single set.
        out.push_back(cells);
        return out;
    }
    // A repeated cell would put two rocks in one place or list the same set twice.
    unique(cells);
    // The set-up keeps fewer rocks when fewer cells are free.
    const size_t k = std::min(cells.size(), static_cast<size_t>(std::max(choice.lCount, 0)));
    std::vector<PosEx> pick;
    // k never exceeds the number of cells, so at least one set comes out, an empty one when k is
    // 0.
    combinations(cells, k, 0, pick, out);
    return out;
}

bool parseCell(const std::string& text, PosEx& out) {
    char comma = 0;
    std::istringstream in(text);
    return static_cast<bool>(in >> out.x >> comma >> out.y) && comma == ',';
}

}  // namespace

std::string StageStart::describe() const {
    std::ostringstream out;
    out << "hero=" << posHero.x << ',' << posHero.y << " dir=" << lDir << " rocks=";
    for (size_t i = 0; i < aryRock.size(); ++i) {
        out << (i ? ";" : "") << aryRock[i].x << ',' << aryRock[i].y;
    }
    return out.str();
}

std::vector<StageStart> listStarts(const StageDef& def, const TileLayers& layers, bool bReplay, size_t lSample,
                                   uint32_t lSeed) {
    std::vector<PosEx> heroes = listHeroCells(def, bReplay, layers);
    unique(heroes);
    std::vector<int32_t> dirs = {def.lDirFirst};
    if (bReplay && def.bDirRandomOnReplay) dirs = {kDirUp, kDirDown, kDirRight};
    std::vector<StageStart> out;
    for (const PosEx& hero : heroes) {
        const auto sets = rockSets(def, layers, bReplay, hero);
        for (int32_t dir : dirs) {
            for (const auto& rocks : sets) out.push_back(StageStart{hero, dir, rocks});
        }
    }
    // A sample size of 0 keeps the full list.
    if (lSample > 0 && out.size() > lSample) {
        // Fisher-Yates over mt19937 draws, both fully defined, so a seed picks
        // the same sample with any standard library.
        std::mt19937 rng(lSeed);
        for (size_t i = out.size() - 1; i > 0; --i) {
            std::swap(out[i], out[static_cast<size_t>(rng() % (i + 1))]);
        }
        // The whole list was shuffled first, so the sample comes in shuffled order.
        out.resize(lSample);
    }
    return out;
}

StageStart referenceStart(const StageDef& def, const TileLayers& layers) {
    // Needs at least one hero cell, as front() on an empty list is undefined. rockSets always
    // returns at least one set.
    const PosEx hero = listHeroCells(def, false, layers).front();
    const auto sets = rockSets(def, layers, false, hero);
    return StageStart{hero, def.lDirFirst, sets.front()};
}

// The words may come in any order. hero and dir are required; rocks may be missing or empty, which
// gives a start without rocks.
bool parseStart(const std::string& text, StageStart& out) {
    out = StageStart{};
    std::istringstream in(text);
    std::string word;
    bool bHero = false;
    bool bDir = false;
    while (in >> word) {
        const size_t eq = word.find('=');
        if (eq == std::string::npos) return false;
        const std::string key = word.substr(0, eq);
        const std::string value = word.substr(eq + 1);
        if (key == "hero") {
            if (!parseCell(value, out.posHero)) return false;
            bHero = true;
        } else if (key == "dir") {
            std::istringstream v(value);
            if (!(v >> out.lDir) || out.lDir < 1 || out.lDir > 4) return false;
            bDir = true;
        } else if (key == "rocks") {
            std::istringstream cells(value);
            std::string cell;
            while (std::getline(cells, cell, ';')) {
                // Skips the empty piece between doubled semicolons.
                if (cell.empty()) continue;
                PosEx p;
                if (!parseCell(cell, p)) return false;
                out.aryRock.push_back(p);
            }
        } else {
            return false;
        }
    }
    return bHero && bDir;
}

}  // namespace solver
