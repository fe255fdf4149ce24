// The solver's searches on small boards: flat boards survive a round trip,
// the search finds the fewest moves and never bumps or falls, rubble may be
// dropped into a pit but a rock may not, a cached solution ends a search,
// and a solution is checked by replaying it through the rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/StageDefs.h"
#include "tests/solver/TextBoard.h"
#include "solve/FlatBoard.h"
#include "solve/Search.h"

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

SearchLimits weighted(int32_t w) {
    SearchLimits limits;
    limits.lWeight = w;
    return limits;
}

TEST(FlatBoard, RoundTrip) {
    StageDef def = baseStage({2, 8});
    def.rectRubble = CellRect{1, 1, 1, 1};  // a stage that keeps rubble
    const TileLayers layers = layersOf(std::vector<std::string>(11, "..........."));
    const FlatBoard fast(def, layers);
    BoardState s = board({4, 4}, kDirLeft, {{{3, 4}, kObjectKindRock}, {{9, 9}, kObjectKindRock},
                                             {{1, 1}, kObjectKindRubble}, {{10, 10}, kObjectKindRubble}},
                         {2, 8});
    s.posCatch = PosEx(3, 4);
    FlatState flat;
    ASSERT_TRUE(fast.flatten(s, flat));
    const BoardState back = fast.expand(flat);
    EXPECT_EQ(back.posYB, s.posYB);
    EXPECT_EQ(back.lDir, s.lDir);
    ASSERT_TRUE(back.posCatch.has_value());
    EXPECT_EQ(*back.posCatch, PosEx(3, 4));
    ASSERT_EQ(back.mapObject.size(), 4u);
    EXPECT_EQ(back.mapObject.at(PosEx(10, 10)).lKind, kObjectKindRubble);
    EXPECT_EQ(back.mapObject.at(PosEx(9, 9)).pos, PosEx(9, 9));
    // A held key that is not the cell in front, or more rocks than a key holds, do not fit.
    BoardState wrong = s;
    wrong.posCatch = PosEx(9, 9);
    EXPECT_FALSE(fast.flatten(wrong, flat));
    BoardState many;
    for (int32_t x = 1; x <= 8; ++x) many.mapObject[PosEx(x, 1)] = ObjectEx();
    EXPECT_FALSE(fast.flatten(many, flat));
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
        const SolveResult r = solveProblem(problem);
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
    const SolveResult r = solveProblem(problem);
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
    const SolveResult r = solveProblem(rubble);
    ASSERT_TRUE(r.bSolved);
    EXPECT_EQ(r.aryMove, (std::vector<SolverMove>{SolverMove::Catch, SolverMove::Front}));
    // A rock pushed there loses the game, and nothing else moves.
    const SearchProblem rock{&def, &layers, board({3, 3}, kDirUp, {{{3, 4}, kObjectKindRock}}, {3, 4})};
    EXPECT_FALSE(solveProblem(rock).bSolved);
    std::string why;
    EXPECT_FALSE(replayClears(rock, {SolverMove::Catch, SolverMove::Front}, &why));
    EXPECT_NE(why.find("lost"), std::string::npos) << why;
}

// The stage-14 set-up lays rubble inside walls too. The rules let the hero
// pull it out, but the search leaves it: the fewest moves are those of the
// same board without it.
TEST(Search, RubbleInsideAWallIsLeftWhereItLies) {
    const TileLayers layers = layersOf(kRoom);
    StageDef def = baseStage({5, 8});
    def.rectRubble = CellRect{5, 5, 0, 0};  // the wall cell the rubble is laid in
    const FlatBoard flat(def, layers, true);
    const BoardState walled = board({5, 1}, kDirDown, {{{5, 3}, kObjectKindRock}, {{5, 0}, kObjectKindRubble}}, {5, 8});
    FlatState start, grabbed;
    ASSERT_TRUE(flat.flatten(walled, start));
    EXPECT_TRUE(flat.pressCatch(start, grabbed));  // the button would take it
    EXPECT_FALSE(flat.worthGrabbing(start));
    const SolveResult with = solveProblem({&def, &layers, walled});
    const SolveResult without = solveProblem({&def, &layers, board({5, 1}, kDirDown, {{{5, 3}, kObjectKindRock}}, {5, 8})});
    ASSERT_TRUE(with.bOptimal);
    ASSERT_TRUE(without.bOptimal);
    EXPECT_EQ(with.aryMove.size(), without.aryMove.size());
    EXPECT_NE(with.aryMove.front(), SolverMove::Catch);
    // Rubble laid in a wall that no rubble rule names has no place in a board.
    const FlatBoard plain(baseStage({5, 8}), layers, true);
    EXPECT_FALSE(plain.flatten(walled, start));
}

TEST(Search, CarriesARockToTheGoal) {
    const TileLayers layers = layersOf(kRoom);
    const StageDef def = baseStage({5, 8});
    const SearchProblem problem{&def, &layers, board({5, 2}, kDirUp, {{{5, 3}, kObjectKindRock}}, {5, 8})};
    const SolveResult bfs = solveProblem(problem);
    ASSERT_TRUE(bfs.bSolved);
    EXPECT_EQ(bfs.aryMove.size(), 6u);  // catch, then five steps pushing it up
    EXPECT_EQ(bfs.aryMove.front(), SolverMove::Catch);
    const SolveResult best = solveProblem(problem, weighted(3));
    ASSERT_TRUE(best.bSolved);
    EXPECT_FALSE(best.bOptimal);
    EXPECT_GE(best.aryMove.size(), bfs.aryMove.size());
    EXPECT_TRUE(replayClears(problem, best.aryMove));
}

TEST(Search, ACachedSolutionEndsTheSearch) {
    const TileLayers layers = layersOf(kRoom);
    const StageDef def = baseStage({5, 8});
    const FlatBoard flat(def, layers);
    Searcher searcher(flat);
    SolutionCache cache;
    FlatState far, beside;
    ASSERT_TRUE(flat.flatten(board({5, 1}, kDirUp, {}, {5, 8}), far));
    ASSERT_TRUE(flat.flatten(board({4, 1}, kDirUp, {}, {5, 8}), beside));
    const SolveResult first = searcher.solve(far, {}, &cache);
    ASSERT_TRUE(first.bOptimal);
    cache.learn(first.aryPath, first.aryMove, true);
    EXPECT_EQ(cache.size(), first.aryMove.size());  // every board but the clearing one
    // A start beside that path meets it and stops, with the same fewest moves
    // as a search of its own.
    const SolveResult alone = searcher.solve(beside, {});
    const SolveResult shared = searcher.solve(beside, {}, &cache);
    ASSERT_TRUE(shared.bOptimal);
    EXPECT_EQ(shared.aryMove.size(), alone.aryMove.size());
    EXPECT_LE(shared.lStates, alone.lStates);
    EXPECT_EQ(shared.aryPath.size(), shared.aryMove.size() + 1);
    // A start on the path needs no search: its tail is the answer.
    const FlatState on = first.aryPath[2];
    const SolveResult known = searcher.solve(on, {}, &cache);
    ASSERT_TRUE(known.bOptimal);
    EXPECT_EQ(known.lExpanded, 0u);
    EXPECT_EQ(known.aryMove.size(), first.aryMove.size() - 2);
    // Solutions that were not proven shortest never stand in for the fewest moves.
    SolutionCache rough;
    rough.learn(first.aryPath, first.aryMove, false);
    EXPECT_GT(searcher.solve(on, {}, &rough).lExpanded, 0u);
    EXPECT_EQ(searcher.solve(on, weighted(3), &rough).lExpanded, 0u);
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
    const StageDef def = baseStage({9, 9});
    const SearchProblem problem{&def, &layers, board({1, 1}, kDirDown, {}, {9, 9})};
    SearchLimits limits;
    limits.lMaxStates = 5;
    const SolveResult r = solveProblem(problem, limits);
    EXPECT_FALSE(r.bSolved);
    EXPECT_TRUE(r.bHitLimit);
    // What it proved on the way: a lower bound, within the fewest moves.
    const SolveResult full = solveProblem(problem);
    ASSERT_TRUE(full.bOptimal);
    EXPECT_GT(r.lAtLeast, 0u);
    EXPECT_LE(r.lAtLeast, full.aryMove.size());
    limits.lWeight = 3;
    EXPECT_FALSE(solveProblem(problem, limits).bSolved);
    // A goal in a wall is known out of reach before any search.
    const StageDef walled = baseStage({0, 0});
    const SolveResult none = solveProblem({&walled, &layers, board({5, 5}, kDirUp, {}, {0, 0})});
    EXPECT_FALSE(none.bSolved);
    EXPECT_FALSE(none.bHitLimit);
    EXPECT_EQ(none.lExpanded, 0u);
}

}  // namespace
