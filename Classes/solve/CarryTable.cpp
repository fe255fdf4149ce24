#include "solve/CarryTable.h"

#include <vector>

namespace solver {

namespace {

int32_t behind(int32_t dir) {
    switch (dir) {
    case kDirUp: return kDirDown;
    case kDirDown: return kDirUp;
    case kDirRight: return kDirLeft;
    default: return kDirRight;
    }
}

bool holdable(const FlatBoard& board, int32_t cell, int32_t dir) {
    const int32_t hero = holderCell(board, cell, dir);
    return board.isFloor(cell) && !board.isPit(cell) && board.isFloor(hero) && !board.isPit(hero);
}

}  // namespace

int32_t holderCell(const FlatBoard& board, int32_t cell, int32_t dir) { return board.front(cell, behind(dir)); }

CarryTable buildCarryTable(const FlatBoard& board, int32_t target, int32_t lRegrab) {
    constexpr int32_t kHolds = kCells * 4;
    // Every carry step between holds, reversed: into[v] lists the holds u
    // from which one pad move leads to v.
    std::vector<std::vector<int16_t>> into(kHolds);
    for (int32_t cell = 0; cell < kCells; ++cell) {
        for (int32_t dir = 1; dir <= 4; ++dir) {
            if (!holdable(board, cell, dir)) continue;
            FlatState s;
            s.rocks.set(cell);
            s.hero = static_cast<uint8_t>(holderCell(board, cell, dir));
            s.dir = static_cast<uint8_t>(dir);
            s.held = true;
            for (int32_t move = 1; move <= 6; ++move) {
                FlatState t;
                if (board.step(s, move, t) == StepKind::Refused || !t.held) continue;
                const int32_t to = board.front(t.hero, t.dir) * 4 + t.dir - 1;
                into[static_cast<size_t>(to)].push_back(static_cast<int16_t>(cell * 4 + dir - 1));
            }
        }
    }

    CarryTable dist;
    dist.fill(kFar);
    // Dijkstra with costs 1 (a step) and lRegrab: buckets by distance.
    std::vector<std::vector<int16_t>> bucket(1);
    for (int32_t dir = 1; dir <= 4; ++dir) {
        if (!holdable(board, target, dir)) continue;
        dist[static_cast<size_t>(target * 4 + dir - 1)] = 0;
        bucket[0].push_back(static_cast<int16_t>(target * 4 + dir - 1));
    }
    auto relax = [&](int32_t hold, int32_t d) {
        if (d >= kFar || d >= dist[static_cast<size_t>(hold)]) return;
        dist[static_cast<size_t>(hold)] = static_cast<uint8_t>(d);
        if (static_cast<size_t>(d) >= bucket.size()) bucket.resize(static_cast<size_t>(d) + 1);
        bucket[static_cast<size_t>(d)].push_back(static_cast<int16_t>(hold));
    };
    for (size_t d = 0; d < bucket.size(); ++d) {
        for (size_t i = 0; i < bucket[d].size(); ++i) {
            const int32_t v = bucket[d][i];
            if (dist[static_cast<size_t>(v)] != d) continue;  // settled cheaper since
            for (int16_t u : into[static_cast<size_t>(v)]) relax(u, static_cast<int32_t>(d) + 1);
            const int32_t cell = v / 4;
            for (int32_t dir = 1; dir <= 4; ++dir) {
                if (holdable(board, cell, dir)) relax(cell * 4 + dir - 1, static_cast<int32_t>(d) + lRegrab);
            }
        }
    }
    return dist;
}

}  // namespace solver
