#include "tests/solver/BoardBall.h"

#include <climits>
#include <deque>
#include <unordered_map>

namespace solver {

namespace {

struct FlatStateHash {
    size_t operator()(const FlatState& s) const {
        uint64_t h = s.rocks.w[0] * 0x9E3779B97F4A7C15ull ^ s.rocks.w[1];
        h = (h ^ s.rubble.w[0]) * 0xC2B2AE3D27D4EB4Full ^ s.rubble.w[1];
        h = (h ^ (uint64_t{s.hero} << 8 | uint64_t{s.dir} << 1 | (s.held ? 1u : 0u))) * 0x165667B19E3779F9ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

}  // namespace

BoardBall exploreBall(const FlatBoard& board, const FlatState& start, size_t lMaxBoards) {
    BoardBall ball;
    std::unordered_map<FlatState, int32_t, FlatStateHash> index;
    std::vector<int32_t> depth;
    std::vector<std::vector<int32_t>> before;  // the boards one move before each
    std::vector<int32_t> clearing;             // the boards one move from a clear
    auto reach = [&](const FlatState& next, int32_t from) {
        const auto [it, fresh] = index.emplace(next, static_cast<int32_t>(ball.boards.size()));
        if (fresh) {
            ball.boards.push_back(next);
            depth.push_back(depth[static_cast<size_t>(from)] + 1);
            before.emplace_back();
        }
        before[static_cast<size_t>(it->second)].push_back(from);
    };
    index.emplace(start, 0);
    ball.boards.push_back(start);
    depth.push_back(0);
    before.emplace_back();

    // Every board of a depth below expandedBelow has had all its moves tried.
    size_t layerBegin = 0;
    int32_t expandedBelow = 0;
    while (layerBegin < ball.boards.size() && ball.boards.size() < lMaxBoards) {
        const size_t layerEnd = ball.boards.size();
        for (size_t i = layerBegin; i < layerEnd; ++i) {
            const FlatState s = ball.boards[i];
            const int32_t from = static_cast<int32_t>(i);
            bool bClears = false;
            for (int32_t move = 1; move <= 6; ++move) {
                FlatState next;
                const StepKind kind = board.step(s, move, next);
                if (kind == StepKind::Clear) bClears = true;
                if (kind == StepKind::Rest) reach(next, from);
            }
            FlatState next;
            if (board.worthGrabbing(s) && board.pressCatch(s, next)) reach(next, from);
            if (bClears) clearing.push_back(from);
        }
        layerBegin = layerEnd;
        ++expandedBelow;
    }
    if (layerBegin == ball.boards.size()) expandedBelow = INT_MAX;  // every board reachable is in

    // Backwards from the boards one move from a clear. A way of n moves from
    // a board of depth f passes only boards of depth f + n at most, and its
    // last move leaves a board of depth below f + n: where f + n is at most
    // expandedBelow, the ball holds every such way, so its count is the fewest.
    std::vector<int32_t> dist(ball.boards.size(), -1);
    std::deque<int32_t> queue;
    for (int32_t c : clearing) {
        dist[static_cast<size_t>(c)] = 1;
        queue.push_back(c);
    }
    while (!queue.empty()) {
        const int32_t c = queue.front();
        queue.pop_front();
        for (int32_t b : before[static_cast<size_t>(c)]) {
            if (dist[static_cast<size_t>(b)] >= 0) continue;
            dist[static_cast<size_t>(b)] = dist[static_cast<size_t>(c)] + 1;
            queue.push_back(b);
        }
    }
    ball.fewest.assign(ball.boards.size(), -1);
    for (size_t i = 0; i < ball.boards.size(); ++i) {
        const int64_t reachEnd = static_cast<int64_t>(depth[i]) + dist[i];
        if (dist[i] >= 0 && (expandedBelow == INT_MAX || reachEnd <= expandedBelow)) ball.fewest[i] = dist[i];
    }
    return ball;
}

}  // namespace solver
