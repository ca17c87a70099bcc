/*
 * Rewrites outside text so that it fits on one line of a message. Both rewriters limit the input
 * bytes, not the output, and share one set of escapes; names keep their bytes above 127, while
 * quoted fields escape them too.
 */
#include "records/Quoting.h"

#include <algorithm>
#include <cstdio>

namespace tarnwick {

namespace {

constexpr std::size_t maxNameBytes = 4096;
constexpr std::size_t maxQuotedBytes = 32;

// The unsigned parameter matters: as a signed char, a byte such as 0xC3 would be negative and
// count as below 32.
bool isControl(unsigned char byte) {
    return byte < 32 || byte == 127;
}

void appendEscape(std::string& out, unsigned char byte) {
    switch (byte) {
        case '\r':
            out += "\\r";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\t':
            out += "\\t";
            return;
        default: {
            // Room for the backslash, the x, two digits and the closing null: byte 27 gives \x1b.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        }
    }
}

}  // namespace

bool holdsControlByte(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char ch) { return isControl(static_cast<unsigned char>(ch)); });
}

std::string printableName(std::string_view name) {
    const bool cut = name.size() > maxNameBytes;
    std::string out;
    for (const char ch : name.substr(0, maxNameBytes)) {
        if (isControl(static_cast<unsigned char>(ch)))
            appendEscape(out, static_cast<unsigned char>(ch));
        else
            out += ch;
    }
    if (cut) out += "...";
    return out;
}

std::string quotedField(std::string_view field) {
    std::string out = "\"";
    // At four characters a byte at most, 32 bytes give up to 128 between the quotes.
    for (const char ch : field.substr(0, maxQuotedBytes)) {
        const auto byte = static_cast<unsigned char>(ch);
        if (isControl(byte) || byte > 127) {
            appendEscape(out, byte);
        } else {
            if (ch == '"' || ch == '\\') out += '\\';
            out += ch;
        }
    }
    out += '"';
    if (field.size() > maxQuotedBytes) out += "...";
    return out;
}

}  // namespace tarnwick
