/*
 * Runs the tournament and testsuite commands in a scratch folder and reads back the SGF games
 * files they write. Small text helpers cut a collection into game trees, and a tree into its move
 * nodes and properties, so that each game can be held against the pairing table, the results file
 * and the opening it started from. The trees are expected in playing order, all pairings of one
 * cycle or position before the next. The last test covers a games file that cannot be created.
 */
#include <gtest/gtest.h>

#include "TournamentFixture.h"
#include "records/SgfGame.h"
#include "support/ScratchCli.h"
#include "tournament/Pairings.h"

namespace tarnwick {
namespace {

using namespace testing;

// Adds nothing to ScratchCli; it gives these tests a suite name of their own.
class GamesFileCli : public ScratchCli {};

// The game trees of a collection, each read on its own.
std::vector<std::string> gameTrees(const std::string& collection) {
    std::vector<std::string> trees;
    for (std::size_t at = collection.find("(;"); at != std::string::npos;) {
        // A further tree counts only at the start of a line, and its newline stays with the tree
        // before it. In "(;A)\n(;B)" the newline is at 4, so the first piece is five characters
        // long and the next search starts at 5.
        const std::size_t next = collection.find("\n(;", at);
        trees.push_back(collection.substr(at, next == std::string::npos ? next : next + 1 - at));
        at = next == std::string::npos ? next : next + 1;
    }
    return trees;
}

GameRecord movesOf(const std::string& tree) {
    const auto read = parseSgf(tree);
    if (const auto* error = std::get_if<RecordError>(&read)) {
        // ADD_FAILURE is used because a fatal assertion cannot stand in a function that returns a
        // value. The caller goes on with an empty record.
        ADD_FAILURE() << error->message << "\n" << tree;
        return {};
    }
    return std::get<GameRecord>(read);
}

// The text of each move node, in order: everything after the root.
std::vector<std::string> movesNodes(const std::string& tree) {
    std::vector<std::string> nodes;
    // The root's semicolon is at index 1, so the search from 2 starts with the first move.
    // "(;FF[4];B[hh];W[ii])" gives ";B[hh]" and ";W[ii])". The cut is made at every semicolon, so
    // property texts must not contain one.
    std::size_t at = tree.find(';', 2);
    while (at != std::string::npos) {
        const std::size_t next = tree.find(';', at + 1);
        nodes.push_back(tree.substr(at, next == std::string::npos ? next : next - at));
        at = next;
    }
    return nodes;
}

std::string property(const std::string& tree, const std::string& ident) {
    const auto at = tree.find(ident + "[");
    if (at == std::string::npos) return "<none>";
    const auto start = at + ident.size() + 1;
    return tree.substr(start, tree.find(']', start) - start);
}

// Which side scored a game that SGF gives the result of, as the results file counts it.
char scorer(const std::string& result, const Pairing& pairing) {
    // Only B+ counts for black; any other result text goes to white's side.
    const PlayerKind kind = result == "B+" ? pairing.blackSide : pairing.whiteSide;
    return playsForA(kind) ? 'A' : 'B';
}

TEST_F(GamesFileCli, HoldsEveryGameOfTheRunInOrderForAnyJobs) {
    const auto one = cli("tournament --cycles 2 --seed 31 --jobs 1 --games one.sgf --openings o");
    ASSERT_EQ(one.status, 0) << one.err;
    // Same seed, more jobs: the games file must come out identical. The results go to three.txt so
    // that result.txt still holds those of the first run, which are read below.
    const auto three =
        cli("tournament --cycles 2 --seed 31 --jobs 3 --games three.sgf "
            "--results three.txt");
    ASSERT_EQ(three.status, 0) << three.err;
    const std::string games = slurp(in("one.sgf"));
    EXPECT_EQ(slurp(in("three.sgf")), games);

    const auto lines = linesOf(in("result.txt"));
    ASSERT_EQ(lines.size(), 7u);
    const auto trees = gameTrees(games);
    ASSERT_EQ(trees.size(), 2u * pairingCount);
    for (int cycle = 0; cycle < 2; ++cycle) {
        // The cycles begin on the third line of the results file, one line each, with the entries
        // in pairing order.
        const auto entries = entriesOf(lines[2 + cycle]);
        const auto opening = readRecordFile(in("o/cycle-" + std::to_string(cycle + 1) + ".txt"));
        ASSERT_TRUE(std::holds_alternative<GameRecord>(opening));
        const auto& openingMoves = std::get<GameRecord>(opening).moves;
        for (int p = 0; p < pairingCount; ++p) {
            // Each cycle takes up pairingCount trees in a row, so pairing p of the second cycle is
            // at pairingCount + p.
            const std::string& tree = trees[cycle * pairingCount + p];
            const Pairing& pairing = pairings[p];
            SCOPED_TRACE("cycle " + std::to_string(cycle + 1) + ", pairing " +
                         std::to_string(p + 1));
            EXPECT_TRUE(tree.starts_with("(;FF[4]GM[4]SZ[15]")) << tree;
            EXPECT_EQ(property(tree, "GN"),
                      "cycle " + std::to_string(cycle + 1) + ", " + std::string(pairing.name));
            EXPECT_EQ(property(tree, "PB"), pairing.blackLabel);
            // The side label of pairing 8 ends with a blank; the player's name does not.
            const std::string white = property(tree, "PW");
            // The name may equal the label or be one character shorter, but must not end with a
            // blank.
            EXPECT_TRUE(pairing.whiteLabel.starts_with(white) && !white.ends_with(' ') &&
                        white.size() + 1 >= pairing.whiteLabel.size())
                << white;
            const GameRecord record = movesOf(tree);
            // An entry holds the side that scored and the number of moves, opening included.
            EXPECT_EQ(static_cast<int>(record.moves.size()), entries[p].second);
            EXPECT_EQ(scorer(property(tree, "RE"), pairing), entries[p].first);
            // std::equal reads as many moves from the record as the opening has, so the length has
            // to be settled first.
            ASSERT_GE(record.moves.size(), openingMoves.size());
            EXPECT_TRUE(std::equal(openingMoves.begin(), openingMoves.end(), record.moves.begin()));
            // The opening's stones are marked as such, the computers' moves are not.
            const auto nodes = movesNodes(tree);
            // One node for each move is what lets the index n stand for both in the loop.
            ASSERT_EQ(nodes.size(), record.moves.size());
            for (std::size_t n = 0; n < nodes.size(); ++n) {
                const bool marked = nodes[n].find("C[opening move]") != std::string::npos;
                EXPECT_EQ(marked, n < openingMoves.size()) << nodes[n];
            }
        }
    }
}

TEST_F(GamesFileCli, TheSuiteWritesTheGamesOfThePositionsItPlays) {
    writeRecord(in("black.txt"), blackToFinishFour());
    // missing.txt is listed but never written. The run must pass over it, still exit with 0, and
    // write games for black.txt alone.
    writeSuiteList(in("testsuit.txt"), {"missing.txt", "black.txt"});
    const auto run = cli("testsuite --games suite.sgf --jobs 2");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto trees = gameTrees(slurp(in("suite.sgf")));
    ASSERT_EQ(trees.size(), static_cast<std::size_t>(pairingCount));  // none of missing.txt
    const GameRecord position = blackToFinishFour();
    for (int p = 0; p < pairingCount; ++p) {
        EXPECT_EQ(property(trees[p], "GN"), "black.txt, " + std::string(pairings[p].name));
        EXPECT_EQ(property(trees[p], "RE"), "B+");  // black's open four wins
        const auto moves = movesOf(trees[p]).moves;
        // The comparison is strict: at least one move must follow the position, and the node just
        // after its last stone is looked up below.
        ASSERT_GT(moves.size(), position.moves.size());
        EXPECT_TRUE(std::equal(position.moves.begin(), position.moves.end(), moves.begin()));
        const auto nodes = movesNodes(trees[p]);
        EXPECT_NE(nodes[position.moves.size() - 1].find("C[opening move]"), std::string::npos);
        EXPECT_EQ(nodes[position.moves.size()].find("C[opening move]"), std::string::npos);
    }
}

TEST_F(GamesFileCli, AGamesFileThatCannotBeWrittenStopsTheRunBeforeItBegins) {
    // The list names a position that exists, so the games file is the only thing that can stop the
    // suite.
    writeRecord(in("black.txt"), blackToFinishFour());
    writeSuiteList(in("testsuit.txt"), {"black.txt"});
    for (const char* command : {"tournament --cycles 1", "testsuite"}) {
        const auto run = cli(std::string(command) + " --games no-folder/g.sgf");
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_NE(run.err.find("The games file no-folder/g.sgf cannot be written"),
                  std::string::npos)
            << run.err;
        // Without result.txt nothing was played. Both commands share the folder, so a file left by
        // the first would show up in the second round too.
        EXPECT_FALSE(std::filesystem::exists(in("result.txt"))) << command;
    }
}

}  // namespace
}  // namespace tarnwick
