#include "rules/BoardRules.h"

PosEx getPosFront(const PosEx& pos, int32_t lDir) {
    switch (lDir) {
    case kDirUp:
        return PosEx(pos.x, pos.y + 1);
    case kDirDown:
        return PosEx(pos.x, pos.y - 1);
    case kDirLeft:
        return PosEx(pos.x - 1, pos.y);
    default:
        return PosEx(pos.x + 1, pos.y);
    }
}

bool isMoveOkPlayer(const TileLayers& layers, const BoardState& state, int32_t x, int32_t y, bool bLog) {
    if (x < kBoardMin || x > kBoardMax || y < kBoardMin || y > kBoardMax) {
        return false;
    }
    const PosEx pos(x, y);
    if (getGID(layers, pos, kLayerCollision, bLog) == 0) {
        return false;
    }
    if (state.mapObject.count(pos) != 0 && !(state.posCatch && *state.posCatch == pos)) {
        return false;
    }
    return true;
}

bool isPitfall(const TileLayers& layers, const PosEx& pos, bool bLog) {
    return getGID(layers, pos, kLayerPitfall, bLog) != 0;
}

void getMovableTile(const TileLayers& layers, const BoardState& state, int32_t xMin, int32_t xMax,
                    int32_t yMin, int32_t yMax, std::vector<PosEx>& out, bool bLog) {
    for (int32_t y = yMin; y <= yMax; ++y) {
        for (int32_t x = xMin; x <= xMax; ++x) {
            const PosEx pos(x, y);
            if (isMoveOkPlayer(layers, state, x, y, bLog) && !isPitfall(layers, pos, bLog) &&
                pos != state.posYB && pos != state.posGoal) {
                out.push_back(pos);
            }
        }
    }
}

bool isGraspableInFront(const BoardState& state) {
    return !state.posCatch && state.mapObject.count(getPosFront(state)) != 0;
}

bool isOutOfLives(int32_t lLife) { return lLife < 1; }
