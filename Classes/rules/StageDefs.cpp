#include "rules/StageDefs.h"

#include <utility>

#include "engine/base/Log.h"
#include "rules/BoardRules.h"
#include "rules/MoveOutcome.h"

namespace {

CellChoice fixedCells(std::vector<PosEx> cells) {
    CellChoice c;
    c.rule = CellRule::Fixed;
    c.lCount = static_cast<int32_t>(cells.size());
    c.aryCell = std::move(cells);
    return c;
}

CellChoice rectCells(CellRule rule, CellRect rect, int32_t lCount = 1) {
    CellChoice c;
    c.rule = rule;
    c.rect = rect;
    c.lCount = lCount;
    return c;
}

CellChoice oneOf(std::vector<PosEx> cells) {
    CellChoice c;
    c.rule = CellRule::OneOf;
    c.aryCell = std::move(cells);
    return c;
}

CellChoice manjiList() {
    CellChoice c;
    c.rule = CellRule::ManjiList;
    c.aryCell = {PosEx(5, 5)};
    c.aryRect = {CellRect{4, 5, 7, 8}, CellRect{7, 8, 5, 6}, CellRect{5, 6, 2, 3}, CellRect{2, 3, 4, 5}};
    return c;
}

StageDef makeStage(int32_t lNo, const char* ssId, const char* ssMapFile, bool bReadsCount) {
    StageDef d;
    d.lNo = lNo;
    d.ssId = ssId;
    d.ssMapFile = ssMapFile;
    d.bReadsCount = bReadsCount;
    return d;
}

// A stage with one goal, whose pedestal stands on it.
void setGoal(StageDef& d, PosEx goal) {
    d.posGoal = goal;
    d.aryPedestal = {goal};
}

// A hero that starts on `cell` facing lDir, and elsewhere on replays.
void setHero(StageDef& d, PosEx cell, int32_t lDir, CellChoice replay, bool bDirRandom) {
    d.heroFirst = fixedCells({cell});
    d.heroReplay = std::move(replay);
    d.lDirFirst = lDir;
    d.bDirRandomOnReplay = bDirRandom;
    d.posHeroFallback = cell;
}

void setRocks(StageDef& d, std::vector<PosEx> first, CellChoice replay) {
    d.aryRockFallback = first;
    d.rockFirst = fixedCells(std::move(first));
    d.rockReplay = std::move(replay);
}

std::vector<StageDef> buildCatalogue() {
    std::vector<StageDef> all;
    const CellChoice none;

    StageDef d = makeStage(1, "stg_f_1", "image/remains.tmx", true);
    setHero(d, {5, 2}, kDirUp, rectCells(CellRule::AnyRect, {1, 9, 1, 3}), true);
    setGoal(d, {5, 8});
    all.push_back(d);

    d = makeStage(2, "stg_f_2", "image/first2.tmx", true);
    setHero(d, {2, 8}, kDirDown, rectCells(CellRule::AnyRect, {1, 3, 7, 9}), true);
    setGoal(d, {8, 8});
    all.push_back(d);

    d = makeStage(3, "stg_f_3", "image/first3.tmx", true);
    setHero(d, {6, 1}, kDirRight, rectCells(CellRule::AnyRect, {6, 8, 1, 2}), true);
    setGoal(d, {4, 1});
    all.push_back(d);

    d = makeStage(4, "stg_c_c", "image/cristal_c.tmx", true);
    setHero(d, {5, 1}, kDirUp, rectCells(CellRule::MovableRect, {1, 7, 1, 7}), true);
    setRocks(d, {{9, 5}}, none);
    setGoal(d, {5, 9});
    all.push_back(d);

    d = makeStage(5, "stg_c_1", "image/cristal1.tmx", true);
    setHero(d, {1, 1}, kDirRight, rectCells(CellRule::MovableRect, {1, 4, 1, 3}), true);
    setRocks(d, {{9, 1}}, rectCells(CellRule::MovableRect, {6, 9, 1, 3}));
    setGoal(d, {2, 8});
    all.push_back(d);

    d = makeStage(6, "stg_c_2", "image/cristal2.tmx", false);
    setHero(d, {1, 1}, kDirDown, none, false);
    setRocks(d, {{1, 6}}, none);
    setGoal(d, {8, 8});
    all.push_back(d);

    d = makeStage(7, "stg_c_naruto", "image/cristal_naruto.tmx", true);
    setHero(d, {9, 9}, kDirDown, none, false);
    setRocks(d, {{7, 9}}, oneOf({{1, 9}, {1, 1}, {1, 9}, {7, 9}, {7, 3}, {3, 3}, {3, 7}}));
    setGoal(d, {5, 5});
    all.push_back(d);

    d = makeStage(8, "stg_c_3", "image/cristal3.tmx", true);
    setHero(d, {9, 9}, kDirDown, none, false);
    setRocks(d, {{1, 9}}, oneOf({{1, 9}, {3, 7}, {5, 5}, {7, 3}, {9, 1}}));
    setGoal(d, {1, 1});
    all.push_back(d);

    d = makeStage(9, "stg_c_4", "image/cristal4.tmx", true);
    setHero(d, {1, 9}, kDirDown, oneOf({{1, 9}, {4, 9}, {7, 9}}), false);
    setRocks(d, {{5, 1}}, rectCells(CellRule::MovableRect, {1, 9, 1, 1}));
    setGoal(d, {9, 9});
    all.push_back(d);

    d = makeStage(10, "stg_c_5", "image/cristal5.tmx", false);
    setHero(d, {1, 1}, kDirRight, none, false);
    setRocks(d, {{9, 1}}, none);
    setGoal(d, {5, 7});
    all.push_back(d);

    d = makeStage(11, "stg_c_maze", "image/cristal_maze.tmx", false);
    setHero(d, {5, 5}, kDirDown, none, false);
    setRocks(d, {{9, 9}}, none);
    setGoal(d, {2, 8});
    all.push_back(d);

    // Random on every play: only the facing of the first play is fixed.
    d = makeStage(12, "stg_c_toi", "image/cristal_toi.tmx", true);
    d.heroFirst = rectCells(CellRule::MovableRect, {2, 8, 7, 9});
    d.lDirFirst = kDirDown;
    d.bDirRandomOnReplay = true;
    d.posHeroFallback = PosEx(5, 8);
    d.rockFirst = rectCells(CellRule::MovableRect, {3, 7, 3, 6}, 2);
    d.aryRockFallback = {PosEx(4, 4), PosEx(6, 4)};
    d.aryPedestal = {PosEx(3, 8), PosEx(7, 8)};
    d.clear = ClearKind::Toi;
    all.push_back(d);

    d = makeStage(13, "stg_c_manji", "image/cristal6.tmx", true);
    setHero(d, {5, 2}, kDirDown, manjiList(), true);
    setRocks(d, {{1, 1}, {9, 1}, {9, 9}, {1, 9}}, none);
    d.aryPedestal = {PosEx(5, 6), PosEx(4, 5), PosEx(5, 4), PosEx(6, 5)};
    d.clear = ClearKind::Manji;
    all.push_back(d);

    d = makeStage(14, "stg_c_trash", "image/cristal_trash.tmx", true);
    setHero(d, {5, 8}, kDirDown, rectCells(CellRule::MovableRect, {1, 8, 8, 8}), true);
    d.rockFirst = rectCells(CellRule::MovableRect, {1, 9, 1, 2}, 7);
    d.rectRubble = CellRect{1, 9, 1, 4};
    for (int32_t x = 2; x <= 8; ++x) {
        d.aryPedestal.push_back(PosEx(x, 8));
    }
    d.clear = ClearKind::Trash;
    all.push_back(d);

    return all;
}

bool hasObjectOn(const BoardState& state, const PosEx& pos, bool bRockOnly) {
    const auto it = state.mapObject.find(pos);
    return it != state.mapObject.end() && (!bRockOnly || it->second.lKind == kObjectKindRock);
}

}  // namespace

const std::vector<StageDef>& stageDefs() {
    static const std::vector<StageDef> s_aryStage = buildCatalogue();
    return s_aryStage;
}

const StageDef* stageDef(int32_t lNo) {
    const auto& all = stageDefs();
    if (lNo < 1 || lNo > static_cast<int32_t>(all.size())) {
        return nullptr;
    }
    return &all[static_cast<size_t>(lNo - 1)];
}

bool isReplay(const StageDef& def, int64_t lClearCount) {
    // Any count but 0 means the stage was played to the end before; a count
    // that reads as negative is a damaged one, not a first play.
    return def.bReadsCount && lClearCount != 0;
}

const CellChoice& heroChoice(const StageDef& def, bool bReplay) {
    return bReplay && def.heroReplay.rule != CellRule::None ? def.heroReplay : def.heroFirst;
}

const CellChoice& rockChoice(const StageDef& def, bool bReplay) {
    return bReplay && def.rockReplay.rule != CellRule::None ? def.rockReplay : def.rockFirst;
}

std::vector<PosEx> listCandidates(const CellChoice& choice, const TileLayers& layers, const BoardState& state,
                                  const std::vector<PosEx>& fallback) {
    std::vector<PosEx> out;
    switch (choice.rule) {
    case CellRule::None:
        return out;
    case CellRule::Fixed:
    case CellRule::OneOf:
        return choice.aryCell;
    case CellRule::AnyRect:
        for (int32_t y = choice.rect.yMin; y <= choice.rect.yMax; ++y) {
            for (int32_t x = choice.rect.xMin; x <= choice.rect.xMax; ++x) {
                out.push_back(PosEx(x, y));
            }
        }
        return out;
    case CellRule::MovableRect:
        getMovableTile(layers, state, choice.rect.xMin, choice.rect.xMax, choice.rect.yMin, choice.rect.yMax,
                       out);
        break;
    case CellRule::ManjiList:
        out = choice.aryCell;
        for (const CellRect& arm : choice.aryRect) {
            getMovableTile(layers, state, arm.xMin, arm.xMax, arm.yMin, arm.yMax, out);
            eng::debugLog("[%ld]", static_cast<long>(out.size()));
        }
        break;
    }
    if (out.empty()) {
        eng::debugLog("%s: %d: no free cell in the start rule, using the first-play cells", __func__, __LINE__);
        out = fallback;
    }
    return out;
}

std::vector<PosEx> listHeroCells(const StageDef& def, bool bReplay, const TileLayers& layers) {
    BoardState state;  // hero on its default cell (1, 1), no objects, goal (0, 0)
    return listCandidates(heroChoice(def, bReplay), layers, state, {def.posHeroFallback});
}

std::vector<PosEx> listRockCells(const StageDef& def, bool bReplay, const TileLayers& layers, const PosEx& posHero) {
    BoardState state;
    state.posYB = posHero;
    return listCandidates(rockChoice(def, bReplay), layers, state, def.aryRockFallback);
}

int32_t rockCount(const StageDef& def, bool bReplay) {
    const CellChoice& c = rockChoice(def, bReplay);
    return c.rule == CellRule::None ? 0 : c.lCount;
}

bool laysRubble(const StageDef& def) { return def.rectRubble.has_value() || !def.aryRubble.empty(); }

std::vector<PosEx> listRubbleCells(const StageDef& def, const std::vector<PosEx>& aryRock) {
    std::vector<PosEx> out = def.aryRubble;
    if (!def.rectRubble) {
        return out;
    }
    const CellRect& r = *def.rectRubble;
    for (int32_t y = r.yMin; y <= r.yMax; ++y) {
        for (int32_t x = r.xMin; x <= r.xMax; ++x) {
            const PosEx p(x, y);
            bool bRock = false;
            for (const PosEx& rock : aryRock) {
                bRock = bRock || rock == p;
            }
            if (!bRock) {
                out.push_back(p);
            }
        }
    }
    return out;
}

BoardState makeStartState(const StageDef& def, const PosEx& posHero, int32_t lDir, const std::vector<PosEx>& aryRock) {
    BoardState state;
    state.posYB = posHero;
    state.lDir = lDir;
    for (const PosEx& p : aryRock) {
        ObjectEx obj;
        obj.pos = p;
        obj.lKind = kObjectKindRock;
        state.mapObject[p] = obj;
    }
    for (const PosEx& p : listRubbleCells(def, aryRock)) {
        ObjectEx obj;
        obj.pos = p;
        obj.lKind = kObjectKindRubble;
        state.mapObject[p] = obj;
    }
    if (def.posGoal) {
        state.posGoal = *def.posGoal;
    }
    return state;
}

bool isStageClear(const StageDef& def, const BoardState& state) {
    if (state.lStatus == kStatusLost) {
        return false;
    }
    switch (def.clear) {
    case ClearKind::Base:
        return isClearBase(state);
    case ClearKind::Toi:
    case ClearKind::Manji:
        for (const PosEx& p : def.aryPedestal) {
            if (!hasObjectOn(state, p, false)) {
                return false;
            }
        }
        return true;
    case ClearKind::Trash:
        for (const PosEx& p : def.aryPedestal) {
            if (!hasObjectOn(state, p, true)) {
                return false;
            }
        }
        return true;
    }
    return false;
}
