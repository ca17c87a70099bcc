#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// Text that came from a file, a command line or a manager, made safe to show in a message or
// to write into a line of the results file: it can never end a line, forge a line of its own
// or drive a terminal.

// Whether text holds a control byte (below 32, or 127): a line end, a tab, an escape.
bool holdsControlByte(std::string_view text);

// A name (a path) as messages and result lines show it: control bytes as \r, \n, \t or \xHH,
// everything else as it is; past the longest path the system opens (4096 bytes) it is cut and
// ends in "...".
std::string printableName(std::string_view name);

// A field that could not be used, as a message quotes it: at most its first 32 bytes in
// double quotes, with control bytes, bytes outside ASCII, quotes and backslashes escaped, and
// "..." after the closing quote when the field is longer. A 50 MB field gives a short message.
std::string quotedField(std::string_view field);

}  // namespace tarnwick
