/*
 * Converts one game file to another format: it loads the record, works out the result from the
 * stones, builds the whole output text in memory and then saves it. Input that cannot be read or
 * formatted becomes a UsageError, and a failed save a RunError.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "board/Rules.h"
#include "cli/CliError.h"
#include "cli/Commands.h"
#include "cli/RecordedPosition.h"
#include "records/GameFile.h"
#include "records/PlayablePosition.h"
#include "records/Quoting.h"
#include "records/TextFile.h"

namespace tarnwick::cli {

namespace {

// The keys must cover the names that --to accepts, because runConvert looks them up with at(),
// which throws on a name that is missing.
const std::map<std::string, GameFileFormat> formatNames{
    {"record", GameFileFormat::record},
    {"sgf", GameFileFormat::sgf},
    {"psq", GameFileFormat::psq},
};

struct ConvertOptions {
    std::string in;
    std::string out;
    std::string format;
};

// The result that the stones show: the colour whose last stone made five, a draw once no
// five can be made, and nothing while the game could go on.
std::string resultOf(const GameRecord& record) {
    // Without a move there is no last stone to check.
    if (record.moves.empty()) return "";
    const auto stoneless = [](const RecordedMove& move) { return !isColour(move.colour); };
    // A single stone without a colour leaves the result blank, whatever the other stones show.
    if (std::ranges::any_of(record.moves, stoneless)) return "";
    const Position pos = positionOf(record.moves);
    const RecordedMove& last = record.moves.back();
    // Only the last stone is checked, with the colour it was recorded with.
    return sgfResult(checkWin(pos, last.x, last.y, last.colour));
}

void runConvert(const ConvertOptions& options) {
    const GameRecord record = loadRecord(options.in);
    SgfGameInfo info;
    info.result = resultOf(record);
    const GameText text = formatGameFile(record, formatNames.at(options.format), info);
    // A formatting error is thrown before the output is touched, so an existing file at that path
    // keeps its content.
    if (const auto* error = std::get_if<RecordError>(&text)) {
        throw UsageError(printableName(options.in) + ": " + error->message);
    }
    if (const auto error = saveGameText(options.out, std::get<std::string>(text))) {
        throw RunError(error->message);
    }
}

}  // namespace

void addConvertCommand(CLI::App& app) {
    auto options = std::make_shared<ConvertOptions>();
    auto* command = app.add_subcommand(
        "convert",
        "Reads a game file (a game record, an SGF game or a .psq move list, known by its\n"
        "content) and writes its moves to OUT in the format that --to names. An SGF file\n"
        "gives the result that the stones show.");
    command->add_option("IN", options->in, "game file to read")->required();
    command->add_option("OUT", options->out, "file to write, replaced if it exists")->required();
    // IsMember rejects other names during parsing, so runConvert needs no check of its own.
    command->add_option("--to", options->format, "record, sgf or psq")
        ->required()
        ->check(CLI::IsMember({"record", "sgf", "psq"}));
    command->callback([options] { runConvert(*options); });
}

}  // namespace tarnwick::cli
