/*
 * Reads and writes gomoku games as SGF text. For reading, SgfReader first turns the main line into
 * nodes of properties without judging what they mean; checkRoot then decides from the root whether
 * the game is suitable, and the B and W properties go through addMove to a MoveList, which checks
 * the cells. Each step hands its error straight back, so no partial record is returned. Writing
 * builds one game tree directly from the record, with a fixed start of the root, and turns
 * coordinates into the letters that the reader understands.
 */
#include "records/SgfGame.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "records/MoveList.h"
#include "records/Quoting.h"

namespace tarnwick {

namespace {

struct Property {
    std::string ident;
    std::vector<std::string> values;
};
using Node = std::vector<Property>;

RecordError malformed(std::string why) {
    return {RecordError::Kind::malformed, "the SGF file " + std::move(why)};
}

// Reads the nodes of the main line of the first game tree: at every branching the first
// variation, which SGF makes the main line. What follows the main line is not read.
class SgfReader {
public:
    explicit SgfReader(std::string_view text) : text_(text) {}

    std::variant<std::vector<Node>, RecordError> mainLine() {
        skipBlanks();
        if (!take('(')) return malformed("does not begin with a game tree \"(\"");
        std::vector<Node> nodes;
        while (true) {
            skipBlanks();
            if (atEnd()) return malformed("ends before its first game tree is closed");
            // The first ")" ends the main line at whatever depth: (;B[hh](;W[ii])(;W[jj])) gives
            // the nodes B[hh] and W[ii], and the second variation is never reached.
            if (take(')')) return nodes;
            if (take('(')) continue;  // the first variation goes on with the main line
            if (!take(';')) return unexpected();
            Node node;
            if (auto error = readProperties(node)) return *error;
            nodes.push_back(std::move(node));
        }
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    bool take(char ch) {
        if (atEnd() || text_[pos_] != ch) return false;
        ++pos_;
        return true;
    }
    void skipBlanks() {
        while (!atEnd() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    int lineNumber() const {
        return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + pos_, '\n'));
    }
    RecordError unexpected() const {
        return malformed("has " + quotedField(text_.substr(pos_, 1)) + " on line " +
                         std::to_string(lineNumber()) + " where a node or a game tree belongs");
    }

    std::optional<RecordError> readProperties(Node& node) {
        while (true) {
            skipBlanks();
            Property property;
            // Older files write identifiers such as "AddBlack"; their capitals are the name.
            while (!atEnd() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) {
                if (std::isupper(static_cast<unsigned char>(text_[pos_]))) {
                    property.ident += text_[pos_];
                }
                ++pos_;
            }
            // No identifier here means that the node has ended; mainLine judges the character that
            // follows.
            if (property.ident.empty()) return std::nullopt;
            skipBlanks();
            while (!atEnd() && text_[pos_] == '[') {
                if (auto error = readValue(property.values)) return error;
                skipBlanks();
            }
            // Keeps the rule that a stored property has at least one value, on which the front()
            // calls in valueOf and parseSgf rely.
            if (property.values.empty()) {
                return malformed("has the property " + property.ident +
                                 " without a value on line " + std::to_string(lineNumber()));
            }
            node.push_back(std::move(property));
        }
    }

    // A value runs to the first "]" that no backslash escapes; an escaped line end is dropped.
    std::optional<RecordError> readValue(std::vector<std::string>& values) {
        // Taken before reading moves pos_, so that an unclosed value is reported where it began
        // and not at the end of the file.
        const int opened = lineNumber();
        ++pos_;
        std::string value;
        while (!atEnd() && text_[pos_] != ']') {
            // The character after a backslash is added below without passing the loop condition,
            // so "a\]b" yields "a]b". A backslash that is the last byte has nothing to escape and
            // is kept, but the value is then unclosed and refused.
            if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
                ++pos_;
                if (text_[pos_] == '\r' || text_[pos_] == '\n') {
                    const char first = text_[pos_++];
                    // CR LF, or LF CR, is one line end; two equal characters are two, and only the
                    // first is dropped.
                    if (!atEnd() && text_[pos_] == (first == '\r' ? '\n' : '\r')) ++pos_;
                    continue;
                }
            }
            value += text_[pos_++];
        }
        if (!take(']')) {
            return malformed("has a value opened on line " + std::to_string(opened) +
                             " that is never closed");
        }
        values.push_back(std::move(value));
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The first value of the first property with that name, or null if the node has none. The pointer
// leads into node, so it holds only while node exists unchanged.
const std::string* valueOf(const Node& node, std::string_view ident) {
    for (const Property& property : node) {
        if (property.ident == ident) return &property.values.front();
    }
    return nullptr;
}

std::string lowered(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// The game information of the root that decides whether the game can be played here.
std::optional<RecordError> checkRoot(const Node& root) {
    // A missing GM is accepted and only a different game is refused, whereas a missing SZ is
    // refused below.
    if (const auto* game = valueOf(root, "GM"); game && *game != "4") {
        return malformed("holds a game of kind " + quotedField(*game) +
                         " (GM), not gomoku (GM[4])");
    }
    const auto* size = valueOf(root, "SZ");
    if (!size) {
        return RecordError{RecordError::Kind::unsuitableBoard,
                           "the SGF file does not give its board size (SZ); only 15 x 15 games "
                           "can be loaded"};
    }
    if (*size != "15" && *size != "15:15") {
        return RecordError{RecordError::Kind::unsuitableBoard,
                           "the SGF game is on a board of size " + quotedField(*size) +
                               "; only 15 x 15 games can be loaded"};
    }
    if (const auto* rule = valueOf(root, "RU")) {
        // Case is ignored in the comparison, while the message quotes the rule as the file has it.
        const std::string name = lowered(*rule);
        if (name != "0" && name != "freestyle" && name != "free style" && name != "free-style") {
            return RecordError{RecordError::Kind::notFreestyle,
                               "the SGF game is played under the rule " + quotedField(*rule) +
                                   "; only freestyle games (five or more in a row win) can be "
                                   "loaded"};
        }
    }
    return std::nullopt;
}

// A coordinate letter: a to z are 1 to 26, A to Z 27 to 52.
int coordinate(char letter) {
    if (letter >= 'a' && letter <= 'z') return letter - 'a' + 1;
    if (letter >= 'A' && letter <= 'Z') return letter - 'A' + 27;
    // Zero marks a character that is no letter; addMove tests for it.
    return 0;
}

std::optional<RecordError> addMove(MoveList& moves, int colour, const std::string& point) {
    const std::string name = moveName(moves.size() + 1);
    if (point.empty()) {
        return malformed("passes at " + name + "; a gomoku game has no passes");
    }
    // Only the form is checked here: "hh" is column 8, row 8, while "ph" also passes and is left
    // to MoveList, which refuses column 16.
    if (point.size() != 2 || !coordinate(point[0]) || !coordinate(point[1])) {
        return malformed("places " + name + " on " + quotedField(point) +
                         ", which is not two letters");
    }
    return moves.add({colour, coordinate(point[0]), coordinate(point[1])});
}

// The inverse of coordinate() for lower-case letters, for 1 to 26: 1 gives a and 15 gives o.
char letterOf(int coordinate) {
    return static_cast<char>('a' + coordinate - 1);
}

std::string escaped(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        // Unescaped, a "]" inside a name would end the value early, and a backslash would be read
        // as an escape.
        if (ch == ']' || ch == '\\') out += '\\';
        out += ch;
    }
    return out;
}

}  // namespace

std::string sgfResult(GameResult result) {
    if (result == GameResult::blackWon) return "B+";
    if (result == GameResult::whiteWon) return "W+";
    if (result == GameResult::drawn) return "Draw";
    return "";
}

bool looksLikeSgf(std::string_view text) {
    const auto open = text.find_first_not_of(" \t\r\n");
    if (open == std::string_view::npos || text[open] != '(') return false;
    const auto node = text.find_first_not_of(" \t\r\n", open + 1);
    return node != std::string_view::npos && text[node] == ';';
}

GameText formatSgfGame(const GameRecord& record, const SgfGameInfo& info) {
    std::string out = "(;FF[4]GM[4]SZ[15]RU[0]CA[UTF-8]";
    const auto add = [&out](const char* ident, const std::string& value) {
        // The inner parentheses build a string first; ident + '[' on its own would move the
        // pointer instead of joining text.
        if (!value.empty()) out += ident + ('[' + escaped(value) + ']');
    };
    add("GN", info.name);
    add("PB", info.black);
    add("PW", info.white);
    add("RE", info.result);
    constexpr int movesPerLine = 10;
    for (std::size_t i = 0; i < record.moves.size(); ++i) {
        const RecordedMove& move = record.moves[i];
        if (!isColour(move.colour)) {
            return RecordError{RecordError::Kind::malformed,
                               moveName(static_cast<int>(i) + 1) + " has colour " +
                                   std::to_string(move.colour) +
                                   ", which SGF cannot write; a stone is 1 (black) or -1 (white)"};
        }
        // The opening and the moves after it begin lines of their own, ten stones to a line.
        const int n = static_cast<int>(i);
        const bool opening = n < info.openingStones;
        // Each part counts from its own start: with 3 opening stones, new lines begin before n =
        // 0, 3, 13 and 23.
        if ((opening ? n : n - info.openingStones) % movesPerLine == 0) out += '\n';
        out += move.colour == black ? ";B[" : ";W[";
        out += letterOf(move.x);
        out += letterOf(move.y);
        out += opening ? "]C[opening move]" : "]";
    }
    return out + ")\n";
}

RecordReadResult parseSgf(std::string_view text) {
    auto read = SgfReader(text).mainLine();
    if (const auto* error = std::get_if<RecordError>(&read)) return *error;
    const auto& nodes = std::get<std::vector<Node>>(read);
    if (nodes.empty()) return malformed("holds a game tree without nodes");
    // The root is judged before any move, so a game of another kind or size is refused for that
    // and not for a move that does not fit.
    if (auto error = checkRoot(nodes.front())) return *error;
    MoveList moves;
    // The root is included, so a move that stands in it counts as well.
    for (const Node& node : nodes) {
        for (const Property& property : node) {
            if (property.ident == "AB" || property.ident == "AW" || property.ident == "AE") {
                return malformed("sets up stones with " + property.ident +
                                 "; only games of moves (B and W) can be loaded");
            }
            if (property.ident != "B" && property.ident != "W") continue;
            // The colour comes from the property itself, so moves need not alternate, unlike in a
            // .psq file.
            const int colour = property.ident == "B" ? black : white;
            if (auto error = addMove(moves, colour, property.values.front())) return *error;
        }
    }
    return moves.take();
}

}  // namespace tarnwick
