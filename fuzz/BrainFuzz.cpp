// Plays any byte stream to the brain as a manager's commands, a line at each line feed; the
// first byte picks the player. What a manager relies on must hold: every reply is one line,
// and every move is on a cell of the board that now holds the brain's stone, with no stone
// lost or placed twice.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/Rules.h"
#include "brain/BrainProtocol.h"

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

void checkMove(const std::string& reply, const Position& pos) {
    int x = -1, y = -1;
    char rest = 0;
    if (std::sscanf(reply.c_str(), "%d,%d%c", &x, &y, &rest) != 2) return;
    if (x < 0 || x >= boardSize || y < 0 || y >= boardSize) std::abort();
    if (pos.stone(x + 1, y + 1) != sideToMove(pos.stepNum)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    brain::BrainProtocol brain({kinds[data[0] % 4], fuzzDepth});
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    while (!input.empty() && !brain.ended()) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        for (const std::string& reply : brain.handle(line)) {
            if (reply.find('\n') != std::string::npos) std::abort();
            checkMove(reply, brain.position());
        }
        if (stonesOn(brain.position()) != brain.position().stepNum) std::abort();
    }
    return 0;
}
