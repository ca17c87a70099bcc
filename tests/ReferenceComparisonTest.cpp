// Cross-checks the engine against the plain reference engine in tests/reference: window tables,
// evaluations, both searches of every computer kind, and whole games, on reproducible random
// positions and on hand-made ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "board/Position.h"
#include "board/Rules.h"
#include "players/Evaluation.h"
#include "players/Player.h"
#include "players/ReferenceSearch.h"
#include "players/Search.h"
#include "reference/ReferenceEngine.h"
#include "support/RunSeed.h"
#include "support/Sanitizers.h"
#include "support/SearchPositions.h"

namespace tarnwick {
namespace {

namespace ref = reference;
using Value = ref::Value;
using namespace testing;

// A test name from parts, without the dashes of the players' names.
template <typename... Parts>
std::string testName(const Parts&... parts) {
    // GoogleTest accepts only letters, digits and underscores in the name of a parameterized case,
    // so a dash left in would stop the suite from being registered.
    std::string name = (std::string(parts) + ...);
    std::erase(name, '-');
    return name;
}

// The sanitizers slow both engines down several times over; there the quick comparisons look
// for memory faults more than for rare positions, so they run on a share of the positions.
constexpr int sanitizedShare = underAddressSanitizer ? 4 : 1;

// The division rounds down, so small counts need the floor of one: with a share of 4, 300 becomes
// 75, 4 becomes 1, and 3 would become 0 and leave its test with nothing to compare.
constexpr int quickShare(int count) {
    return count / sanitizedShare > 0 ? count / sanitizedShare : 1;
}

// Cells are written directly and no tables are kept, as the reference counts afresh on demand.
// stepNum is the length of the list, so a cell listed twice would put the side to move out of line
// with the board.
ref::Board boardOf(const Stones& stones) {
    ref::Board board;
    for (const Stone& s : stones) board.cell[s.x][s.y] = s.c;
    board.stepNum = static_cast<int>(stones.size());
    return board;
}

// Every difference between the engine's tables and a recount of the reference board, empty
// when there is none; cut short after a few.
std::string tableDifferences(const Position& pos, const ref::Board& board) {
    // Counted once from the cells alone, so an error in the engine's running tables cannot carry
    // over into the expected values.
    const ref::Counts counts = board.counts();
    std::ostringstream out;
    int found = 0;
    const auto report = [&](const std::string& what, Value engine, Value expected) {
        // Equal values return before the counter moves, so found counts differences only. The
        // first eight are written and later ones are dropped.
        if (engine == expected || ++found > 8) return;
        out << what << ": engine " << engine << ", reference " << expected << '\n';
    };
    for (int x = 1; x <= ref::size; ++x)
        for (int y = 1; y <= ref::size; ++y)
            report("board(" + std::to_string(x) + "," + std::to_string(y) + ")", pos.stone(x, y),
                   board.cell[x][y]);
    // Columns 0 and 2 belong to white and black, and column - 1 turns them into the colours -1 and
    // 1 that the engine takes.
    for (int w = 1; w <= ref::numberOfWindows; ++w)
        for (int column : {0, 2})
            report("windowCount(" + std::to_string(w) + "," + std::to_string(column) + ")",
                   pos.windowStones(w, column - 1), counts.windowCount[w][column]);
    for (int n = 1; n <= 5; ++n)
        for (int column : {0, 2})
            report("patternCount(" + std::to_string(n) + "," + std::to_string(column) + ")",
                   pos.patterns(n, column - 1), counts.patternCount[n][column]);
    // The margin around the board is compared too, since stones on the edge raise the counts
    // there.
    for (int x = 0; x <= ref::size + 1; ++x)
        for (int y = 0; y <= ref::size + 1; ++y)
            report("nearCount(" + std::to_string(x) + "," + std::to_string(y) + ")",
                   pos.neighbours(x, y), counts.nearCount[x][y]);
    return out.str();
}

// The kind of the other side when the side to move plays `kind`: a knower faces the computer it
// knows, a plain computer the other computer.
PlayerKind usualOpponent(PlayerKind kind) {
    return playsForA(kind) ? PlayerKind::computerB : PlayerKind::computerA;
}

// Everything a search leaves behind that callers can see.
struct Outcome {
    int x = 0, y = 0;
    // model stays 0 for the plain kinds, which return a single score.
    Value score = 0, model = 0;
    // Indexed by stepNum: the entry at the root's step is the move chosen, and later entries are
    // what deeper nodes left behind.
    std::array<int, maxStones + 1> bestX{}, bestY{};
    // The stepNum found when the search returns, taken before anything sets it back.
    int stepAfter = 0;
};

// Sets up a fresh reference searcher for one position and gathers its results. The side to move
// follows from the number of stones, and both sides' kinds are filled in before the search starts,
// because knowing and plain receive no opponent as an argument.
Outcome referenceOutcome(const Stones& stones, PlayerKind kind, int depth, PlayerKind opponent) {
    ref::Searcher searcher;
    searcher.board = boardOf(stones);
    const int root = searcher.board.stepNum;
    // An even number of stones means black is to move. The conditional below then selects the
    // member to assign to: with black to move, blackSide gets kind and whiteSide gets opponent.
    const int toMove = root % 2 == 0 ? black : white;
    (toMove == black ? searcher.blackSide : searcher.whiteSide) = static_cast<int>(kind);
    (toMove == black ? searcher.whiteSide : searcher.blackSide) = static_cast<int>(opponent);
    Outcome out;
    switch (kind) {
        case PlayerKind::computerA:
            out.score = searcher.plain(ref::Evaluator::A, root, depth);
            break;
        case PlayerKind::computerB:
            out.score = searcher.plain(ref::Evaluator::B, root, depth);
            break;
        // Both knowing kinds come here, and the searcher tells them apart by the number passed in.
        default: {
            const ref::ScorePair pair = searcher.knowing(static_cast<int>(kind), root, depth);
            out.score = pair.own;
            out.model = pair.model;
        }
    }
    out.stepAfter = searcher.board.stepNum;
    out.x = searcher.bestX[root];
    out.y = searcher.bestY[root];
    out.bestX = searcher.bestX;
    out.bestY = searcher.bestY;
    return out;
}

// The library's full-width search run directly, with the tables it leaves behind.
Outcome engineOutcome(Position& pos, PlayerKind kind, int depth, PlayerKind opponent) {
    // Works on the caller's position and does not put stepNum back, so the caller can compare it
    // through stepAfter and must reset it before using pos again.
    ReferenceSearch search(pos);
    const int root = pos.stepNum;
    const int toMove = root % 2 == 0 ? black : white;
    // One flag for black and one for white, true where that side plays the knower's kind. The side
    // to move always does; the other does only when opponent == kind. Black as aKnowsB against
    // computerB gives {true, false}, and a knower facing its own kind gives {true, true}.
    const KnowerSides knower{toMove == black || opponent == kind,
                             toMove == white || opponent == kind};
    Outcome out;
    switch (kind) {
        case PlayerKind::computerA:
            out.score = search.searchA(root, depth);
            break;
        case PlayerKind::computerB:
            out.score = search.searchB(root, depth);
            break;
        case PlayerKind::aKnowsB: {
            const ScorePair pair = search.searchAKnowsB(root, depth, knower);
            out.score = pair.ownScore;
            out.model = pair.modelScore;
            break;
        }
        // With the other three kinds handled above, this is bKnowsA.
        default: {
            const ScorePair pair = search.searchBKnowsA(root, depth, knower);
            out.score = pair.ownScore;
            out.model = pair.modelScore;
        }
    }
    out.stepAfter = pos.stepNum;
    out.x = search.bestX[root];
    out.y = search.bestY[root];
    // Copies the whole tables, not just the root's entry. std::copy checks no bounds, so the
    // search's tables must not be longer than the maxStones + 1 entries of out.
    std::copy(search.bestX.begin(), search.bestX.end(), out.bestX.begin());
    std::copy(search.bestY.begin(), search.bestY.end(), out.bestY.begin());
    return out;
}

// Compares the move driver's choice and the search's results and side effects with the
// reference; empty when they agree.
std::string searchDifferences(const Stones& stones, PlayerKind kind, int depth,
                              PlayerKind opponent) {
    // One reference run serves two engine runs: the move driver first, then the full-width search
    // called directly. Each engine run gets a position of its own, so traces left by the first
    // cannot hide or cause a difference in the second.
    const Outcome expected = referenceOutcome(stones, kind, depth, opponent);
    std::ostringstream out;

    Position pos = positionOf(stones);
    Search driverSearch(pos);
    const MoveChoice choice = chooseMove(driverSearch, pos, kind, depth, opponent);
    if (choice.x != expected.x || choice.y != expected.y || choice.score != expected.score)
        out << "chooseMove: engine (" << choice.x << "," << choice.y << ") score " << choice.score
            << ", reference (" << expected.x << "," << expected.y << ") score " << expected.score
            << '\n';
    // The model score is compared only for knowing kinds; for the others the expected value is
    // just the 0 that Outcome starts with.
    if (isKnowing(kind) && choice.modelScore != expected.model)
        out << "chooseMove: model score " << choice.modelScore << ", reference " << expected.model
            << '\n';
    // chooseMove must hand the position back with its step unchanged. The direct search is held to
    // a different rule further down: it must leave the same stepNum as the reference.
    if (pos.stepNum != static_cast<int>(stones.size()))
        out << "chooseMove left stepNum at " << pos.stepNum << '\n';

    Position direct = positionOf(stones);
    const Outcome actual = engineOutcome(direct, kind, depth, opponent);
    if (actual.score != expected.score)
        out << "score: engine " << actual.score << ", reference " << expected.score << '\n';
    if (isKnowing(kind) && actual.model != expected.model)
        out << "modelScore: engine " << actual.model << ", reference " << expected.model << '\n';
    // Every step is compared, including those the search did not reach, so a stray write to an
    // entry fails as well as a wrong move.
    for (int s = 0; s <= maxStones; ++s)
        if (actual.bestX[s] != expected.bestX[s] || actual.bestY[s] != expected.bestY[s])
            out << "bestX/bestY(" << s << "): engine (" << actual.bestX[s] << "," << actual.bestY[s]
                << "), reference (" << expected.bestX[s] << "," << expected.bestY[s] << ")\n";
    if (actual.stepAfter != expected.stepAfter)
        out << "stepNum after the search: engine " << actual.stepAfter << ", reference "
            << expected.stepAfter << '\n';
    // stepNum has been compared by now and may differ from the start, so it is set back first. The
    // equality test then shows only whether the stones and tables were restored.
    direct.stepNum = static_cast<int>(stones.size());
    if (!(direct == positionOf(stones))) out << "the search did not restore the position\n";

    // The heading with player, depth and stones is added only to a real difference, because
    // callers take an empty string as agreement.
    if (out.str().empty()) return "";
    return std::string(playerName(kind)) + " at depth " + std::to_string(depth) + " on " +
           describe(stones) + out.str();
}

constexpr std::array<PlayerKind, 4> computerKinds{PlayerKind::computerA, PlayerKind::computerB,
                                                  PlayerKind::aKnowsB, PlayerKind::bKnowsA};

// Runs every comparison, reporting at most a few failing positions.
void expectSameSearches(const std::vector<Stones>& positions, PlayerKind kind, int depth,
                        PlayerKind opponent) {
    // Stops after the third failing position, as one broken rule tends to fail on many and each
    // report prints a whole board.
    int failures = 0;
    for (const Stones& stones : positions) {
        const std::string diff = searchDifferences(stones, kind, depth, opponent);
        if (diff.empty()) continue;
        ADD_FAILURE() << diff;
        if (++failures == 3) return;
    }
}

void expectSameSearches(const std::vector<Stones>& positions, PlayerKind kind, int depth) {
    expectSameSearches(positions, kind, depth, usualOpponent(kind));
}

// ---------------------------------------------------------------------------------------------
// The reference itself, on the worked examples it must reproduce.

TEST(ReferenceEngine, ReproducesWorkedExamples) {
    // Counting by number catches a number used twice as well as one left out.
    std::array<int, ref::numberOfWindows + 1> seen{};
    for (const ref::Window& w : ref::allWindows()) ++seen[w.number];
    for (int w = 1; w <= ref::numberOfWindows; ++w) EXPECT_EQ(seen[w], 1) << "window " << w;

    const ref::Board centre = boardOf({{8, 8, black}});
    // The first index is the number of stones in the window and the second the colour's column.
    // Five windows in each of four directions pass through the centre: 20 in all.
    EXPECT_EQ(centre.patterns()[1][2], 20);
    // Evaluator A gives 5 for each of the 20 windows; evaluator B gives nothing for a single
    // stone.
    EXPECT_EQ(ref::evaluate(ref::Evaluator::A, centre.patterns(), 1, 0), 100);
    EXPECT_EQ(ref::evaluate(ref::Evaluator::B, centre.patterns(), 1, 0), 0);

    const ref::Board blocked = boardOf({{8, 8, black}, {9, 8, white}});
    // The two stones share four row windows, which are lost to both colours: 20 - 4 = 16.
    EXPECT_EQ(blocked.patterns()[1][2], 16);
    EXPECT_EQ(blocked.patterns()[1][0], 16);

    const ref::Board five = boardOf(fromDiagram(3, 5, {"XXXXX"}));
    // Window 47 covers (3..7, 5), exactly the five stones. Its neighbours in the row hold four,
    // then three, and only the right side has room for one with two.
    EXPECT_EQ(five.counts().windowCount[47][2], 5);
    const ref::Patterns p = five.patterns();
    EXPECT_EQ((std::array{p[5][2], p[4][2], p[3][2], p[2][2]}), (std::array{1, 2, 2, 1}));

    // A corner stone raises five cells of the margin as well as those on the board; (2, 2) stands
    // for the latter.
    const ref::Counts corner = boardOf({{1, 1, black}}).counts();
    for (const auto [x, y] : {ref::Cell{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {2, 2}})
        EXPECT_EQ(corner.nearCount[x][y], 1) << x << "," << y;

    // A closed black four with black to move, scored at a leaf and above it.
    const ref::Patterns four = boardOf(fromDiagram(1, 1, {"OXXXX", "OOO"})).patterns();
    // White's stone at (1, 1) blocks the window from x = 1, so only the one over x = 2 to 6 holds
    // four black stones.
    ASSERT_EQ(four[4][2], 1);
    // Eight stones mean black is to move. Depth 1 lies above a leaf and gives the plain value,
    // without what a leaf adds for the side to move.
    const Value base = ref::evaluate(ref::Evaluator::A, four, 8, 1);
    // At depth 0 the same board gains three amounts, because black, who owns the four, is to move.
    EXPECT_EQ(ref::evaluate(ref::Evaluator::A, four, 8, 0), base + 1073742 + 5000 + 3125);
    // Also a leaf, but step 9 puts white on move, so black's four earns nothing extra.
    EXPECT_EQ(ref::evaluate(ref::Evaluator::A, four, 9, 0), base);

    ref::Searcher empty;
    // With no stone on the board the search finds no move: the score is the lowest one, -(2^31 -
    // 1), and the best move keeps its 0.
    EXPECT_EQ(empty.plain(ref::Evaluator::A, 0, 2), -2147483647);
    EXPECT_EQ(empty.bestX[0], 0);
}

TEST(ReferenceEngine, PlaysTheFirstCompletingCellOfAnOpenFour) {
    ref::Searcher searcher;
    // Black holds (6..9, 8) with both ends free. The four white stones in the lower row bring the
    // count to eight, which puts black on move.
    searcher.board = boardOf(fromDiagram(5, 8, {".XXXX.", "", "O.O.O.O"}));
    const Value score = searcher.plain(ref::Evaluator::A, 8, 2);
    EXPECT_EQ(searcher.bestX[8], 5);  // (5, 8) comes before (10, 8) in scan order
    // Both ends win, so only the order in which cells are tried decides which is reported, and the
    // engine has to share that order.
    EXPECT_GE(score, 2 * ref::inf);
}

// ---------------------------------------------------------------------------------------------
// Tables and evaluations.

// Both evaluations for both sides to move and at a leaf and above it; empty when they agree.
std::string evaluationDifferences(Position& pos, const ref::Board& board) {
    const ref::Patterns p = board.patterns();
    std::string diff;
    // The step is changed below to switch the side to move, so the caller's value is kept and put
    // back at the end. On entry stepNum must already match the stones.
    const int stones = pos.stepNum;
    // Two steps in a row differ in parity, so each board is scored once with black and once with
    // white to move, whatever the number of stones.
    for (int step : {stones, stones + 1}) {
        pos.stepNum = step;
        // Depth 0 is a leaf; 1 and 2 stand for the nodes above it.
        for (int depth : {0, 1, 2}) {
            const Value a = ref::evaluate(ref::Evaluator::A, p, step, depth);
            const Value b = ref::evaluate(ref::Evaluator::B, p, step, depth);
            const Value engineA = evaluateA(pos, depth), engineB = evaluateB(pos, depth);
            if (engineA != a || engineB != b)
                diff += "evaluations A/B at stepNum " + std::to_string(step) + ", depth " +
                        std::to_string(depth) + ": engine " + std::to_string(engineA) + "/" +
                        std::to_string(engineB) + ", reference " + std::to_string(a) + "/" +
                        std::to_string(b) + "\n";
        }
    }
    pos.stepNum = stones;
    return diff;
}

// Stones of random colours are added until the board is crowded with fives of both colours,
// then lifted again in random order; the tables and evaluations are compared after each step.
TEST(ReferenceComparison, TablesAndEvaluationsAfterRandomAddsAndRemoves) {
    int failures = 0;
    // Four seeds in a normal run and one under the address sanitizer. The limit of three failures
    // holds across all seeds together.
    for (std::uint32_t seed = 1; seed <= quickShare(4) && failures < 3; ++seed) {
        Dice dice(seed);
        Position pos;
        ref::Board board;
        Stones onBoard;
        for (int op = 0; op < 600 && failures < 3; ++op) {
            const bool filling = op < 300;
            // In the first 300 operations four in five add a stone; after that only one in five
            // does. An empty board forces an add and 200 stones force a removal, so there is
            // always a stone to lift.
            const bool add =
                onBoard.empty() || (onBoard.size() < 200 && dice.below(5) < (filling ? 4 : 1));
            if (add) {
                int x = 0, y = 0;
                // Draws until a free cell turns up. At most 199 stones are on the board here,
                // which leaves at least 26 of the 225 cells free, so the loop ends.
                do {
                    x = dice.between(1, ref::size);
                    y = dice.between(1, ref::size);
                } while (board.cell[x][y] != 0);
                const int c = dice.below(2) == 0 ? black : white;
                pos.addStone(x, y, c);
                board.cell[x][y] = c;
                onBoard.push_back({x, y, c});
            } else {
                // Any stone may be lifted, not just the latest, so the tables cannot rely on
                // removals mirroring the additions.
                const int i = dice.below(static_cast<int>(onBoard.size()));
                const Stone s = onBoard[i];
                pos.removeStone(s.x, s.y, s.c);
                board.cell[s.x][s.y] = 0;
                onBoard.erase(onBoard.begin() + i);
            }
            // addStone and removeStone must leave stepNum alone, as advancing it is the caller's
            // task. It is 0 at this point in each round, so anything else is a fault.
            std::string diff = pos.stepNum == 0 ? "" : "addStone or removeStone changed stepNum\n";
            diff += tableDifferences(pos, board);
            // The evaluations take the side to move from stepNum, so it is set to the number of
            // stones for them and cleared again for the check in the next round.
            pos.stepNum = static_cast<int>(onBoard.size());
            diff += evaluationDifferences(pos, board);
            pos.stepNum = 0;
            if (diff.empty()) continue;
            ADD_FAILURE() << "seed " << seed << ", operation " << op << ":\n" << diff;
            ++failures;
        }
    }
}

struct WinCase {
    const char* name;
    Stones stones;  // the last one is the stone just played
    // Set apart from the number of stones, so that one board can be tested as if at another point
    // of the game.
    int stepNum;
    // The winner's colour, 1 or -1; 0 for a draw; 2 while the game goes on.
    int result;
};

std::vector<WinCase> winCases() {
    // Black holds (3..7, 3) and has just played the last of the five. The same stones serve two
    // cases: at step 9 they win, at step 8 the game goes on.
    const Stones nine = {{3, 3, black}, {3, 4, white}, {4, 3, black}, {4, 4, white}, {5, 3, black},
                         {5, 4, white}, {6, 3, black}, {6, 4, white}, {7, 3, black}};
    // The first row leaves a gap at (5, 2). Filling it joins three stones and two into a line of
    // six, which must win just as five does.
    Stones six = fromDiagram(2, 2, {"XXX.XX", "", "O.O.O.O", "", "O"});
    six.push_back({5, 2, black});
    // Two stones on either side of (8, 8) along a diagonal. The winning stone goes in the middle,
    // so the test has to count in both directions from it.
    Stones middle = fromDiagram(6, 6, {"X", ".X", "", "...X", "....X", "O.O.O.O.O"});
    middle.push_back({8, 8, black});
    // Filling (8, 8) makes this the 225th stone, which ends the game as a draw.
    Stones full = nearlyFullBoard(1);
    full.push_back({8, 8, black});
    // One more cell stays empty here, yet the result is still 0, because no window is left that
    // either colour could fill.
    Stones blocked = nearlyFullBoard(2);
    blocked.push_back({8, 8, black});
    return {
        {"five with the ninth stone", nine, 9, black},
        {"the same five counted as eight stones", nine, 8, 2},
        {"a line of six", six, 11, black},
        {"five completed in the middle", middle, 10, black},
        {"white stone beside a black five", fromDiagram(1, 1, {"XXXXXO"}), 9, 2},
        {"the 225th stone", full, 225, 0},
        {"224 stones, every window blocked", blocked, 224, 0},
    };
}

TEST(ReferenceComparison, WinTestsAgree) {
    for (const WinCase& w : winCases()) {
        Position pos = positionOf(w.stones);
        ref::Board board = boardOf(w.stones);
        // Both engines get the case's own step, which replaces the one derived from the number of
        // stones.
        pos.stepNum = board.stepNum = w.stepNum;
        const Stone last = w.stones.back();
        // The test is asked about the last stone's colour only. That is why a black five beside a
        // white last stone gives 2.
        EXPECT_EQ(board.checkWin(last.x, last.y, last.c), w.result) << w.name;
        EXPECT_EQ(resultCode(checkWin(pos, last.x, last.y, last.c)), w.result) << w.name;
    }
}

// Evaluations of crowded positions that play does not reach: fives of both colours, fives
// beside fours.
TEST(ReferenceComparison, EvaluationsOfFivesAndFours) {
    const std::vector<Stones> positions = {
        fromDiagram(1, 1, {"XXXXX", "OOOOO"}),
        fromDiagram(1, 1, {"OOOOO", "XXXXX"}),
        fromDiagram(3, 3, {"XXXXX.XXXX", "", "OOOO.", "", "O.O.O"}),
        fromDiagram(3, 3, {"OOOOOO", "X", "XXXX", "", "X.X.X.X.X"}),
        fromDiagram(2, 2, {"XXXX.", ".OOOO", "XXXX."}),
    };
    for (const Stones& stones : positions) {
        Position pos = positionOf(stones);
        EXPECT_EQ(evaluationDifferences(pos, boardOf(stones)), "") << describe(stones);
    }
}

// ---------------------------------------------------------------------------------------------
// Searches on random positions.

struct SweepCase {
    PlayerKind kind;
    int depth;
    // How many positions to search, and the most stones any of them may hold.
    int positions;
    int maxStones;
};

// Names must be unique within a suite. The long sweep has two depth 3 cases for each kind that
// differ only in the stone limit, so the limit is part of the name.
std::string sweepName(const ::testing::TestParamInfo<SweepCase>& info) {
    return testName(playerName(info.param.kind), "Depth" + std::to_string(info.param.depth),
                    "UpTo" + std::to_string(info.param.maxStones) + "Stones");
}

std::vector<SweepCase> quickSweep() {
    std::vector<SweepCase> cases;
    for (PlayerKind kind : computerKinds) {
        // The number of positions falls as the depth grows, because each level multiplies the work
        // of the full-width reference. At depth 3 the boards are kept small as well.
        cases.push_back({kind, 1, quickShare(300), 60});
        cases.push_back({kind, 2, quickShare(40), 60});
        cases.push_back({kind, 3, quickShare(4), 14});
    }
    return cases;
}

class RandomPositionSearch : public ::testing::TestWithParam<SweepCase> {};

TEST_P(RandomPositionSearch, AgreesWithReference) {
    const SweepCase& c = GetParam();
    // A seed of its own for each kind and depth, so a failing case sees the same positions again
    // when it is run alone.
    const std::uint32_t seed = 1000 * static_cast<std::uint32_t>(c.kind) + c.depth;
    expectSameSearches(randomGames(seed, c.positions, c.maxStones), c.kind, c.depth);
}

INSTANTIATE_TEST_SUITE_P(ReferenceQuick, RandomPositionSearch, ::testing::ValuesIn(quickSweep()),
                         sweepName);

// A contrived game in which the knower's kind plays both colours: at every node both the own and
// the model part follow their rules for the knower's and for the opponent's move at once.
TEST(ReferenceComparison, KnowerOfItsOwnKind) {
    // Both kinds search the same positions, as the seed depends on the depth only. Passing kind as
    // the opponent too sets both of the knower's flags.
    for (PlayerKind kind : {PlayerKind::aKnowsB, PlayerKind::bKnowsA})
        for (int depth : {1, 2})
            expectSameSearches(randomGames(900 + depth, quickShare(30), 40), kind, depth, kind);
}

// A random game played nearly to the end: stones of alternating colours on random cells, none
// of them making a five, until freeCells cells are left.
Stones nearlyFinishedGame(Dice& dice, int freeCells) {
    // Each pass starts from an empty board and carries on with the same dice, so a retry takes
    // another course. freeCells must lie between 0 and 225, or no pass could ever end with the
    // right number.
    for (;;) {
        std::vector<ref::Cell> free;
        for (int x = 1; x <= ref::size; ++x)
            for (int y = 1; y <= ref::size; ++y) free.push_back({x, y});
        ref::Board board;
        Stones stones;
        while (static_cast<int>(free.size()) > freeCells) {
            const int c = stones.size() % 2 == 0 ? black : white;
            // Starts at a random free cell and walks on through the list, wrapping round at its
            // end. Every free cell is thus tried once before the attempt is given up.
            const int start = dice.below(static_cast<int>(free.size()));
            bool placed = false;
            for (std::size_t k = 0; k < free.size() && !placed; ++k) {
                const std::size_t i = (start + k) % free.size();
                // x and y are copies, so they stay valid after the cell is erased from the list.
                const auto [x, y] = free[i];
                board.cell[x][y] = c;
                // The stone is tried on the board and taken back if it makes a five. The dice are
                // not thrown again; the next cell in the list follows.
                if (board.holdsFive()) {
                    board.cell[x][y] = 0;
                    continue;
                }
                stones.push_back({x, y, c});
                free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
                placed = true;
            }
            if (!placed) break;  // every free cell makes a five: start again
        }
        // True only when the inner loop ran to its end; after a break more cells than wanted are
        // still free. With 6 free cells the game has 219 stones and white is to move.
        if (static_cast<int>(free.size()) == freeCells) return stones;
    }
}

// Searches that reach the full board, where nodes stop at step 225, and searches as deep as
// the move suggestion's on a crowded board.
void expectSameSearchesToTheEnd(PlayerKind kind, std::uint32_t seed, int boardsPerCount,
                                int mostFreeCells) {
    // One set of dice runs through all the counts, so no two boards repeat the same sequence of
    // throws.
    Dice dice(seed);
    std::vector<Stones> boards;
    for (int freeCells = 1; freeCells <= mostFreeCells; ++freeCells) {
        boards.clear();
        for (int i = 0; i < boardsPerCount; ++i)
            boards.push_back(nearlyFinishedGame(dice, freeCells));
        SCOPED_TRACE(std::to_string(freeCells) + " free cells");
        // With 3 free cells there are 222 stones: depth 3 reaches step 225 just as the depth runs
        // out, and depth 4 reaches it with one level left. The two runs cover both ways of
        // stopping.
        expectSameSearches(boards, kind, freeCells);
        expectSameSearches(boards, kind, freeCells + 1);
    }
}

class EndgameSearch : public ::testing::TestWithParam<PlayerKind> {};

TEST_P(EndgameSearch, AgreesWithReferenceToTheFullBoard) {
    // Up to six free cells, so the deepest of these searches goes to depth 7.
    expectSameSearchesToTheEnd(GetParam(), 300 + static_cast<std::uint32_t>(GetParam()),
                               quickShare(3), 6);
}

TEST_P(EndgameSearch, LongAgreesWithReferenceToTheFullBoard) {
    if (!longChecks()) GTEST_SKIP() << "set TARNWICK_LONG_CHECKS=1 to run";
    // Other seeds than the quick run, 50 boards for each count and up to eight free cells, which
    // means searches to depth 9.
    expectSameSearchesToTheEnd(GetParam(), 600 + static_cast<std::uint32_t>(GetParam()), 50, 8);
}

INSTANTIATE_TEST_SUITE_P(ReferenceEndgame, EndgameSearch, ::testing::ValuesIn(computerKinds),
                         [](const auto& info) { return testName(playerName(info.param)); });

// ---------------------------------------------------------------------------------------------
// Hand-made positions where the early stops, the four tests and the tie-breaks decide.

TEST(ReferenceComparison, HandmadePositionsAreLegal) {
    for (const Handmade& h : handmadePositions()) {
        // Black counts 1 and white -1, so the sum is black's lead. Black moves first, so only 0,
        // with black to move, or 1, with white to move, can come from alternate play.
        int balance = 0;
        for (const Stone& s : h.stones) balance += s.c;
        EXPECT_TRUE(balance == 0 || balance == 1) << h.name;
        EXPECT_FALSE(boardOf(h.stones).holdsFive()) << h.name;
    }
}

struct KindAndDepth {
    PlayerKind kind;
    int depth;
};

// Four kinds at three depths give 12 cases.
std::vector<KindAndDepth> everyKindAndDepth() {
    std::vector<KindAndDepth> cases;
    for (PlayerKind kind : computerKinds)
        for (int depth = 1; depth <= 3; ++depth) cases.push_back({kind, depth});
    return cases;
}

class HandmadeSearch : public ::testing::TestWithParam<KindAndDepth> {};

TEST_P(HandmadeSearch, AgreesWithReference) {
    const auto [kind, depth] = GetParam();
    for (const Handmade& h : handmadePositions()) {
        // Names the position in any failure, as all of them run inside one test.
        SCOPED_TRACE(h.name);
        EXPECT_EQ(searchDifferences(h.stones, kind, depth, usualOpponent(kind)), "");
    }
}

INSTANTIATE_TEST_SUITE_P(ReferenceHandmade, HandmadeSearch,
                         ::testing::ValuesIn(everyKindAndDepth()), [](const auto& info) {
                             return testName(playerName(info.param.kind),
                                             "Depth" + std::to_string(info.param.depth));
                         });

TEST(ReferenceComparison, DepthZeroAndEmptyBoard) {
    for (const Stones& stones : randomGames(77, 20, 40)) {
        for (PlayerKind kind : computerKinds) {
            const Outcome expected = referenceOutcome(stones, kind, 0, usualOpponent(kind));
            Position pos = positionOf(stones);
            const Outcome actual = engineOutcome(pos, kind, 0, usualOpponent(kind));
            EXPECT_EQ(actual.score, expected.score) << playerName(kind) << describe(stones);
            EXPECT_EQ(actual.model, expected.model) << playerName(kind) << describe(stones);
            // At depth 0 the root is itself a leaf: it is scored, but no move is tried there.
            EXPECT_EQ(actual.x, 0) << "depth 0 records no move";
        }
    }
    // The empty board, searched at depth 2: the scores must agree even though neither search finds
    // a cell to try.
    for (PlayerKind kind : computerKinds) {
        const Outcome expected = referenceOutcome({}, kind, 2, usualOpponent(kind));
        Position pos;
        const Outcome actual = engineOutcome(pos, kind, 2, usualOpponent(kind));
        EXPECT_EQ(actual.score, expected.score) << playerName(kind);
        EXPECT_EQ(actual.model, expected.model) << playerName(kind);
        EXPECT_EQ(actual.x, 0) << playerName(kind);
    }
}

// ---------------------------------------------------------------------------------------------
// Whole games, both engines playing from the same random opening.

struct Pairing {
    // Within a Pairing these names are the players' kinds and not the colour constants, so below
    // pairing.black is a kind while plain black is a colour.
    PlayerKind black, white;
};

// Each knower meets only the computer it knows, once with each colour. The plain computers meet
// each other both ways and each also plays itself.
constexpr std::array<Pairing, 8> pairings{{
    {PlayerKind::computerA, PlayerKind::computerB},
    {PlayerKind::computerB, PlayerKind::computerA},
    {PlayerKind::aKnowsB, PlayerKind::computerB},
    {PlayerKind::computerB, PlayerKind::aKnowsB},
    {PlayerKind::bKnowsA, PlayerKind::computerA},
    {PlayerKind::computerA, PlayerKind::bKnowsA},
    {PlayerKind::computerA, PlayerKind::computerA},
    {PlayerKind::computerB, PlayerKind::computerB},
}};

Stones randomOpening(Dice& dice, int count) {
    ref::Board board;
    Stones stones;
    // Draws again when a cell is taken. Only the 25 cells from (6, 6) to (10, 10) are used, so
    // count must not exceed 25 or the loop would not end.
    while (static_cast<int>(stones.size()) < count) {
        const int x = dice.between(6, 10), y = dice.between(6, 10);
        if (board.cell[x][y] != 0) continue;
        const int c = stones.size() % 2 == 0 ? black : white;
        board.cell[x][y] = c;
        stones.push_back({x, y, c});
    }
    return stones;
}

// Plays one game on both engines; returns the first difference, empty when there is none, and
// adds the moves played to `moves`.
std::string gameDifferences(const Pairing& pairing, const Stones& opening, int depth, int& moves) {
    Position pos = positionOf(opening);
    // One Search serves the whole game, so whatever it keeps from one move to the next is put to
    // the test too.
    Search search(pos);
    ref::Searcher reference;
    reference.board = boardOf(opening);
    // choose is not told the opponent, so the reference must know both sides before the first
    // move.
    reference.blackSide = static_cast<int>(pairing.black);
    reference.whiteSide = static_cast<int>(pairing.white);
    Stones played = opening;
    // Result 2 means the game goes on; a win or a draw ends the loop.
    for (int result = 2; result == 2;) {
        const int colour = pos.stepNum % 2 == 0 ? black : white;
        const PlayerKind kind = colour == black ? pairing.black : pairing.white;
        const PlayerKind opponent = colour == black ? pairing.white : pairing.black;
        const MoveChoice engine = chooseMove(search, pos, kind, depth, opponent);
        const ref::Searcher::Choice expected = reference.choose(static_cast<int>(kind), depth);
        std::ostringstream out;
        if (engine.x != expected.x || engine.y != expected.y || engine.score != expected.score)
            out << "move " << pos.stepNum + 1 << " by " << playerName(kind) << ": engine ("
                << engine.x << "," << engine.y << ") score " << engine.score << ", reference ("
                << expected.x << "," << expected.y << ") score " << expected.score << '\n';
        // The move is played only if both engines agreed on cell and score. Otherwise the boards
        // would part, and the report should show the position the move was chosen from.
        if (out.str().empty()) {
            pos.addStone(engine.x, engine.y, colour);
            // addStone does not advance the step, and the win test depends on it, so this has to
            // come between the two.
            ++pos.stepNum;
            reference.play(expected.x, expected.y, colour);
            played.push_back({engine.x, engine.y, colour});
            result = resultCode(checkWin(pos, engine.x, engine.y, colour));
            const int expectedResult = reference.board.checkWin(expected.x, expected.y, colour);
            if (result != expectedResult)
                out << "win test after move " << pos.stepNum << ": engine " << result
                    << ", reference " << expectedResult << '\n';
            // Run after every move, so an error in the tables shows at the move that caused it and
            // not when it first changes a choice.
            out << tableDifferences(pos, reference.board);
        }
        if (!out.str().empty()) return describe(played) + out.str();
        // Reached only when move, score, win test and tables all agreed.
        ++moves;
    }
    return "";
}

// Plays games of one pairing from random openings and reports the first difference of each.
void expectSameGames(const Pairing& pairing, std::uint32_t seed, int games, int depth) {
    // Shared by all the games of the pairing, so each gets a different opening from the one seed.
    Dice dice(seed);
    int moves = 0;
    for (int game = 0; game < games; ++game) {
        // Six stones, three of each colour, so no opening can hold a five and black is to move.
        const Stones opening = randomOpening(dice, 6);
        EXPECT_EQ(gameDifferences(pairing, opening, depth, moves), "") << "game " << game;
    }
    ::testing::Test::RecordProperty("moves", moves);
}

class WholeGame : public ::testing::TestWithParam<Pairing> {};

TEST_P(WholeGame, SameMovesAtDepthTwo) {
    const Pairing& pairing = GetParam();
    // The seed depends on black's kind alone, so pairings with the same black player start from
    // the same openings.
    expectSameGames(pairing, 2024 + 10 * static_cast<int>(pairing.black), quickShare(2), 2);
}

TEST_P(WholeGame, LongSameMovesAtDepthTwo) {
    if (!longChecks()) GTEST_SKIP() << "set TARNWICK_LONG_CHECKS=1 to run";
    const Pairing& pairing = GetParam();
    // The same comparison over 25 games from other seeds.
    expectSameGames(pairing, 4048 + 10 * static_cast<int>(pairing.black), 25, 2);
}

INSTANTIATE_TEST_SUITE_P(ReferenceGames, WholeGame, ::testing::ValuesIn(pairings),
                         [](const auto& info) {
                             return testName(playerName(info.param.black), "Against",
                                             playerName(info.param.white));
                         });

// ---------------------------------------------------------------------------------------------
// The long sweep: thousands of positions, run on request only.

std::vector<SweepCase> longSweep() {
    std::vector<SweepCase> cases;
    for (PlayerKind kind : computerKinds) {
        cases.push_back({kind, 1, 5000, 60});
        cases.push_back({kind, 2, 1500, 60});
        // Two sweeps at depth 3, with limits of 30 and 60 stones.
        cases.push_back({kind, 3, 200, 30});
        cases.push_back({kind, 3, 200, 60});
    }
    return cases;
}

class LongRandomPositionSearch : public ::testing::TestWithParam<SweepCase> {};

TEST_P(LongRandomPositionSearch, AgreesWithReference) {
    if (!longChecks()) GTEST_SKIP() << "set TARNWICK_LONG_CHECKS=1 to run";
    const SweepCase& c = GetParam();
    // The stone limit enters the seed so that the two depth 3 sweeps differ: it adds 300 for one
    // and 600 for the other. The 50000 keeps these seeds apart from the quick sweep's.
    const std::uint32_t seed =
        50000 + 1000 * static_cast<std::uint32_t>(c.kind) + 10 * c.maxStones + c.depth;
    expectSameSearches(randomGames(seed, c.positions, c.maxStones), c.kind, c.depth);
}

INSTANTIATE_TEST_SUITE_P(ReferenceLong, LongRandomPositionSearch, ::testing::ValuesIn(longSweep()),
                         sweepName);

// The deep searches on positions no earlier run has seen: scattered and played positions from a
// fresh seed, at the depths where the fast search prunes the most.
class LongDeepSearch : public ::testing::TestWithParam<SweepCase> {};

TEST_P(LongDeepSearch, AgreesWithReferenceOnFreshPositions) {
    if (!longChecks()) GTEST_SKIP() << "set TARNWICK_LONG_CHECKS=1 to run";
    const SweepCase& c = GetParam();
    // Built on the run's seed, so different runs can reach different positions while each kind and
    // depth still gets its own.
    const std::uint32_t seed = runSeed() + 100 * static_cast<std::uint32_t>(c.kind) + c.depth;
    // Reports the run's seed and not the sum above, since the run's seed is the one to set when
    // repeating a failure.
    SCOPED_TRACE("seed " + std::to_string(runSeed()) + " (TARNWICK_SEED repeats it)");
    expectSameSearches(randomGames(seed, c.positions, c.maxStones), c.kind, c.depth);
    // Half as many played positions as scattered ones, rounded down: 20 at depth 4 and 1 at depth
    // 5.
    expectSameSearches(playedPositions(seed, c.positions / 2), c.kind, c.depth);
}

std::vector<SweepCase> deepSweep() {
    std::vector<SweepCase> cases;
    for (PlayerKind kind : computerKinds) {
        // The stone limits are lower than in most of the other sweeps, and depth 5 gets only three
        // scattered positions, because the reference prunes nothing and its cost climbs steeply
        // with depth.
        cases.push_back({kind, 4, 40, 30});
        cases.push_back({kind, 5, 3, 20});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ReferenceLong, LongDeepSearch, ::testing::ValuesIn(deepSweep()),
                         sweepName);

}  // namespace
}  // namespace tarnwick
