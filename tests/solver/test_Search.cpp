// The solver's searches on small boards: packed states survive a round trip,
// breadth first finds the fewest moves and never bumps or falls, rubble may
// be dropped into a pit but a rock may not, a proven state ends a search,
// and a solution is checked by replaying it through the rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/StageDefs.h"
#include "tests/solver/TextBoard.h"
#include "tools/solver/PackedState.h"
#include "tools/solver/Search.h"

namespace {

using namespace solver;

// A stage of the base kind with goal `goal`.
StageDef baseStage(PosEx goal) {
    StageDef d;
    d.posGoal = goal;
    d.aryPedestal = {goal};
    return d;
}

BoardState board(PosEx hero, int32_t dir, const std::vector<std::pair<PosEx, int32_t>>& objects, PosEx goal) {
    BoardState s;
    s.posYB = hero;
    s.lDir = dir;
    s.posGoal = goal;
    for (const auto& o : objects) {
        ObjectEx obj;
        obj.pos = o.first;
        obj.lKind = o.second;
        s.mapObject[o.first] = obj;
    }
    return s;
}

TEST(PackedState, RoundTrip) {
    BoardState s = board({4, 4}, kDirLeft, {{{3, 4}, kObjectKindRock}, {{9, 9}, kObjectKindRock},
                                             {{1, 1}, kObjectKindRubble}, {{10, 10}, kObjectKindRubble}},
                         {2, 8});
    s.posCatch = PosEx(3, 4);
    PackedState p;
    ASSERT_TRUE(packState(s, p));
    const BoardState back = unpackState(p, PosEx(2, 8));
    EXPECT_EQ(back.posYB, s.posYB);
    EXPECT_EQ(back.lDir, s.lDir);
    ASSERT_TRUE(back.posCatch.has_value());
    EXPECT_EQ(*back.posCatch, PosEx(3, 4));
    ASSERT_EQ(back.mapObject.size(), 4u);
    EXPECT_EQ(back.mapObject.at(PosEx(10, 10)).lKind, kObjectKindRubble);
    EXPECT_EQ(back.mapObject.at(PosEx(9, 9)).pos, PosEx(9, 9));
    // Rocks are alike: the same cells in another order pack the same.
    BoardState t = s;
    PackedState q;
    ASSERT_TRUE(packState(t, q));
    EXPECT_EQ(p, q);
    // More rocks than a key holds do not pack.
    BoardState many;
    for (int32_t x = 1; x <= 8; ++x) many.mapObject[PosEx(x, 1)] = ObjectEx();
    EXPECT_FALSE(packState(many, p));
}

const std::vector<std::string> kRoom = {
    "###########",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "###########",
};

TEST(Search, BreadthFirstFindsTheFewestMoves) {
    const TileLayers layers = layersOf(kRoom);
    const StageDef def = baseStage({5, 8});
    struct Case {
        PosEx hero;
        int32_t dir;
        size_t moves;
    };
    // Straight ahead; straight behind; one arc and on; the goal far to the side.
    for (const Case& c : std::vector<Case>{{{5, 2}, kDirUp, 6}, {{5, 9}, kDirUp, 1}, {{4, 2}, kDirUp, 6}, {{1, 8}, kDirUp, 4}}) {
        const SearchProblem problem{&def, &layers, board(c.hero, c.dir, {}, {5, 8})};
        const SolveResult r = solveBfs(problem);
        ASSERT_TRUE(r.bSolved);
        EXPECT_TRUE(r.bOptimal);
        EXPECT_EQ(r.aryMove.size(), c.moves) << c.hero.x << "," << c.hero.y;
        EXPECT_TRUE(replayClears(problem, r.aryMove));
    }
}

TEST(Search, NeverWalksIntoAPit) {
    std::vector<std::string> rows = kRoom;
    rows[10 - 3] = "#o.oooooooo";
    rows[10 - 3][10] = '#';
    const TileLayers layers = layersOf(rows);
    const StageDef def = baseStage({5, 8});
    const SearchProblem problem{&def, &layers, board({5, 1}, kDirUp, {}, {5, 8})};
    const SolveResult r = solveBfs(problem);
    ASSERT_TRUE(r.bSolved);
    EXPECT_GT(r.aryMove.size(), 7u);  // round by the gap at (2, 3)
    EXPECT_TRUE(replayClears(problem, r.aryMove));
}

TEST(Search, RubbleMayFallIntoAPitButARockMayNot) {
    // A dead end: the hero below, the object on the goal, a pit beyond it.
    std::vector<std::string> rows(11, "###########");
    rows[10 - 5] = "###o#######";
    rows[10 - 4] = "###.#######";
    rows[10 - 3] = "###.#######";
    const TileLayers layers = layersOf(rows);
    const StageDef def = baseStage({3, 4});
    // Rubble pushed into the pit is gone and the game goes on: the hero then
    // stands on the goal of a board without objects.
    const SearchProblem rubble{&def, &layers, board({3, 3}, kDirUp, {{{3, 4}, kObjectKindRubble}}, {3, 4})};
    const SolveResult r = solveBfs(rubble);
    ASSERT_TRUE(r.bSolved);
    EXPECT_EQ(r.aryMove, (std::vector<SolverMove>{SolverMove::Catch, SolverMove::Front}));
    // A rock pushed there loses the game, and nothing else moves.
    const SearchProblem rock{&def, &layers, board({3, 3}, kDirUp, {{{3, 4}, kObjectKindRock}}, {3, 4})};
    EXPECT_FALSE(solveBfs(rock).bSolved);
    std::string why;
    EXPECT_FALSE(replayClears(rock, {SolverMove::Catch, SolverMove::Front}, &why));
    EXPECT_NE(why.find("lost"), std::string::npos) << why;
}

TEST(Search, CarriesARockToTheGoal) {
    const TileLayers layers = layersOf(kRoom);
    const StageDef def = baseStage({5, 8});
    const SearchProblem problem{&def, &layers, board({5, 2}, kDirUp, {{{5, 3}, kObjectKindRock}}, {5, 8})};
    const SolveResult bfs = solveBfs(problem);
    ASSERT_TRUE(bfs.bSolved);
    EXPECT_EQ(bfs.aryMove.size(), 6u);  // catch, then five steps pushing it up
    EXPECT_EQ(bfs.aryMove.front(), SolverMove::Catch);
    SearchLimits limits;
    limits.fWeight = 3.0;
    const SolveResult best = solveBestFirst(problem, limits);
    ASSERT_TRUE(best.bSolved);
    EXPECT_FALSE(best.bOptimal);
    EXPECT_GE(best.aryMove.size(), bfs.aryMove.size());
    EXPECT_TRUE(replayClears(problem, best.aryMove));
}

TEST(Search, AProvenStateEndsTheSearch) {
    const TileLayers layers = layersOf(kRoom);
    const StageDef def = baseStage({5, 8});
    const SearchProblem far{&def, &layers, board({5, 1}, kDirUp, {}, {5, 8})};
    const SolveResult first = solveBfs(far);
    ASSERT_TRUE(first.bSolved);
    ProvenSet proven;
    addProven(first, proven);
    EXPECT_EQ(proven.size(), first.aryMove.size());  // every state but the clearing one
    // A start beside that path stops on it instead of searching to the goal.
    const SearchProblem beside{&def, &layers, board({4, 1}, kDirUp, {}, {5, 8})};
    const SolveResult alone = solveBfs(beside);
    const SolveResult shared = solveBfs(beside, {}, &proven);
    ASSERT_TRUE(shared.bSolved);
    EXPECT_FALSE(shared.bOptimal);
    EXPECT_EQ(proven.count(shared.aryPath.back()), 1u);
    EXPECT_LT(shared.lStates, alone.lStates);
    // A start that is proven itself needs no move.
    const SearchProblem on{&def, &layers, board({5, 3}, kDirUp, {}, {5, 8})};
    EXPECT_TRUE(solveBfs(on, {}, &proven).aryMove.empty());
}

TEST(Search, ReplayRejectsABump) {
    const TileLayers layers = layersOf(kRoom);
    const StageDef def = baseStage({5, 8});
    const SearchProblem problem{&def, &layers, board({5, 9}, kDirUp, {}, {5, 8})};
    std::string why;
    EXPECT_FALSE(replayClears(problem, {SolverMove::Front}, &why));  // into the top wall
    EXPECT_NE(why.find("bumps"), std::string::npos);
    EXPECT_FALSE(replayClears(problem, {SolverMove::Catch}, &why));  // nothing to grab
    EXPECT_TRUE(replayClears(problem, {SolverMove::Back}));
}

TEST(Search, GivesUpAtTheBound) {
    const TileLayers layers = layersOf(kRoom);
    const StageDef def = baseStage({0, 0});  // a wall: never reached
    const SearchProblem problem{&def, &layers, board({5, 5}, kDirUp, {}, {0, 0})};
    SearchLimits limits;
    limits.lMaxStates = 50;
    const SolveResult r = solveBfs(problem, limits);
    EXPECT_FALSE(r.bSolved);
    EXPECT_TRUE(r.bHitLimit);
    EXPECT_FALSE(solveBestFirst(problem, limits).bSolved);
}

}  // namespace
