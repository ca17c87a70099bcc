/*
 * Passes the reading and writing of a game on to the code of one of three formats: the content of
 * the text picks it on reading, the caller on writing.
 */
#include "records/GameFile.h"

#include "records/PsqGame.h"

namespace tarnwick {

GameFileFormat formatOf(std::string_view text) {
    if (looksLikeSgf(text)) return GameFileFormat::sgf;
    if (looksLikePsq(text)) return GameFileFormat::psq;
    return GameFileFormat::record;
}

RecordReadResult parseGameFile(const std::string& text) {
    switch (formatOf(text)) {
        case GameFileFormat::sgf:
            return parseSgf(text);
        case GameFileFormat::psq:
            return parsePsq(text);
        case GameFileFormat::record:
            break;
    }
    // The record case leaves the switch to end here, so a text that neither check recognises gets
    // its errors from parseRecord.
    return parseRecord(text);
}

GameText formatGameFile(const GameRecord& record, GameFileFormat format, const SgfGameInfo& info) {
    switch (format) {
        case GameFileFormat::sgf:
            return formatSgfGame(record, info);
        case GameFileFormat::psq:
            return formatPsq(record);
        case GameFileFormat::record:
            break;
    }
    return formatRecord(record);
}

}  // namespace tarnwick
