// Plays any byte stream to the brain as a manager's commands, cut into lines as the brain's
// input is, in two reads; the first byte picks the player and the second where the first read
// ends. What a manager relies on must hold: every reply is one line of printable ASCII, and
// every move is on a cell of the board that now holds the brain's stone, with no stone lost or
// placed twice.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/Rules.h"
#include "brain/BrainProtocol.h"
#include "brain/LineSplitter.h"

using namespace tarnwick;

namespace {

constexpr PlayerKind kinds[] = {PlayerKind::computerA, PlayerKind::computerB, PlayerKind::aKnowsB,
                                PlayerKind::bKnowsA};

// Depth 1 keeps each input quick; the protocol is the same at every depth.
constexpr int fuzzDepth = 1;

int stonesOn(const Position& pos) {
    int stones = 0;
    for (int x = 1; x <= boardSize; ++x) {
        for (int y = 1; y <= boardSize; ++y) stones += pos.stone(x, y) != 0;
    }
    return stones;
}

bool printable(const std::string& reply) {
    return std::all_of(reply.begin(), reply.end(), [](char ch) { return ch >= ' ' && ch <= '~'; });
}

void checkMove(const std::string& reply, const Position& pos) {
    int x = -1, y = -1;
    char rest = 0;
    if (std::sscanf(reply.c_str(), "%d,%d%c", &x, &y, &rest) != 2) return;
    if (x < 0 || x >= boardSize || y < 0 || y >= boardSize) std::abort();
    if (pos.stone(x + 1, y + 1) != sideToMove(pos.stepNum)) std::abort();
}

// Hands the lines to the brain until END; false once it has ended.
bool play(brain::BrainProtocol& brain, const std::vector<brain::InputLine>& lines) {
    for (const brain::InputLine& line : lines) {
        if (brain.ended()) return false;
        const auto replies = line.overlong ? brain.refuseOverlongLine() : brain.handle(line.text);
        for (const std::string& reply : replies) {
            if (!printable(reply)) std::abort();
            checkMove(reply, brain.position());
        }
        if (stonesOn(brain.position()) != brain.position().stepNum) std::abort();
    }
    return !brain.ended();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    brain::BrainProtocol brain({kinds[data[0] % 4], fuzzDepth});
    const std::string_view input(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t firstRead = input.size() * data[1] / 255;
    brain::LineSplitter splitter;
    if (!play(brain, splitter.feed(input.substr(0, firstRead)))) return 0;
    if (!play(brain, splitter.feed(input.substr(firstRead)))) return 0;
    if (const auto last = splitter.finish()) play(brain, {*last});
    return 0;
}
