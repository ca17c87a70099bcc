// Reads any text as a game record. A record that is read must be written and read back to the
// same moves and user colour; one that is refused must say why in one short line that quotes
// no control byte.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "records/GameRecord.h"
#include "records/Quoting.h"

using namespace tarnwick;

// The longest refusal: a move's field quoted with every one of its bytes escaped.
constexpr std::size_t maxMessageBytes = 300;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const RecordReadResult read = parseRecord(text);
    if (const auto* record = std::get_if<GameRecord>(&read)) {
        const RecordReadResult again = parseRecord(formatRecord(*record));
        const auto* same = std::get_if<GameRecord>(&again);
        if (!same || *same != *record) std::abort();
    } else {
        const std::string& message = std::get<RecordError>(read).message;
        if (message.empty() || message.size() > maxMessageBytes || holdsControlByte(message)) {
            std::abort();
        }
    }
    return 0;
}
