#include "bench/solver/anchor/PackedState.h"

#include <utility>
#include <array>

#include "rules/BoardRules.h"

namespace solver_anchor {

namespace {

constexpr int32_t kCells = 121;
constexpr uint64_t kNoRock = 127;
constexpr int kRockShift = 10;

uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

int32_t cellIndex(const PosEx& p) { return p.y * 11 + p.x; }
PosEx cellAt(int32_t index) { return PosEx(index % 11, index / 11); }

size_t hashPacked(const PackedState& s) {
    return static_cast<size_t>(mix(s.main ^ mix(s.rubble0 ^ mix(s.rubble1))));
}

bool packState(const BoardState& state, PackedState& out) {
    auto onBoard = [](const PosEx& p) { return p.x >= 0 && p.x <= 10 && p.y >= 0 && p.y <= 10; };
    if (!onBoard(state.posYB) || state.lDir < 1 || state.lDir > 4) return false;
    std::array<uint64_t, kMaxRocks> rocks;
    rocks.fill(kNoRock);
    int32_t lRocks = 0;
    out = PackedState{};
    for (const auto& entry : state.mapObject) {
        const PosEx& p = entry.first;
        if (!onBoard(p)) return false;
        const int32_t cell = cellIndex(p);
        if (entry.second.lKind == kObjectKindRubble) {
            if (cell < 64) out.rubble0 |= 1ull << cell;
            else out.rubble1 |= 1ull << (cell - 64);
        } else {
            if (lRocks == kMaxRocks) return false;
            rocks[static_cast<size_t>(lRocks++)] = static_cast<uint64_t>(cell);
        }
    }
    // Rocks are alike: sorted cells make one key per arrangement (insertion
    // sort, at most seven of them).
    for (int32_t i = 1; i < lRocks; ++i) {
        for (int32_t j = i; j > 0 && rocks[static_cast<size_t>(j - 1)] > rocks[static_cast<size_t>(j)]; --j) {
            std::swap(rocks[static_cast<size_t>(j - 1)], rocks[static_cast<size_t>(j)]);
        }
    }
    out.main = static_cast<uint64_t>(cellIndex(state.posYB)) | (static_cast<uint64_t>(state.lDir - 1) << 7) |
               (static_cast<uint64_t>(state.posCatch ? 1 : 0) << 9);
    for (int32_t i = 0; i < kMaxRocks; ++i) {
        out.main |= rocks[static_cast<size_t>(i)] << (kRockShift + 7 * i);
    }
    return true;
}

BoardState unpackState(const PackedState& packed, const PosEx& posGoal) {
    BoardState state;
    state.posYB = cellAt(static_cast<int32_t>(packed.main & 127));
    state.lDir = static_cast<int32_t>((packed.main >> 7) & 3) + 1;
    state.posGoal = posGoal;
    auto hint = state.mapObject.end();
    for (int32_t i = 0; i < kMaxRocks; ++i) {
        const uint64_t cell = (packed.main >> (kRockShift + 7 * i)) & 127;
        if (cell == kNoRock) break;
        ObjectEx obj;
        obj.pos = cellAt(static_cast<int32_t>(cell));
        obj.lKind = kObjectKindRock;
        hint = state.mapObject.emplace_hint(hint, obj.pos, obj);
    }
    for (int32_t cell = 0; cell < kCells; ++cell) {
        const bool bRubble = cell < 64 ? ((packed.rubble0 >> cell) & 1) != 0 : ((packed.rubble1 >> (cell - 64)) & 1) != 0;
        if (bRubble) {
            ObjectEx obj;
            obj.pos = cellAt(cell);
            obj.lKind = kObjectKindRubble;
            state.mapObject[obj.pos] = obj;
        }
    }
    if ((packed.main >> 9) & 1) {
        state.posCatch = getPosFront(state);
    }
    return state;
}

}  // namespace solver_anchor
