/*
 * Checks two ways of showing raw text with its control bytes escaped. quotedField puts a short
 * prefix in quotes and also escapes quotes, backslashes and bytes above 127; printableName leaves
 * backslashes and those high bytes alone and keeps far more of the text. Both put three dots
 * behind what they cut. holdsControlByte is tried on every byte value and also serves to check
 * printableName's output.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/Quoting.h"

namespace tarnwick {
namespace {

using namespace std::string_literals;

// The quoted form of an escaped prefix, followed by "..." when the field was cut.
std::string inQuotes(const std::string& prefix, bool cut = false) {
    std::string quoted = "\"";
    quoted.append(prefix).push_back('"');
    // The dots go outside the closing quote, so they cannot be taken for part of the field.
    if (cut) quoted.append("...");
    return quoted;
}

struct QuoteCase {
    const char* name;
    std::string field;
    std::string quoted;
};

class QuotedFieldTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedFieldTest, ShowsAShortEscapedPrefix) {
    EXPECT_EQ(quotedField(GetParam().field), GetParam().quoted);
}

// The s suffix keeps the bytes after the embedded NUL, where a plain literal would end the string.
// 32 bytes pass whole; the 33rd brings the cut.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuotedFieldTest,
    ::testing::Values(
        QuoteCase{"Plain", "many", "\"many\""}, QuoteCase{"Empty", "", "\"\""},
        QuoteCase{"LineEndsAndTab", "1\r\nOK\t2", "\"1\\r\\nOK\\t2\""},
        QuoteCase{"NulEscapeAndDelete", "a\0b\x1b[2J\x7f"s, "\"a\\x00b\\x1b[2J\\x7f\""},
        QuoteCase{"OutsideAscii", "\xc3\xa9t\xff", "\"\\xc3\\xa9t\\xff\""},
        QuoteCase{"QuotesAndBackslashes", "a\"b\\c", "\"a\\\"b\\\\c\""},
        QuoteCase{"ThirtyTwoBytesWhole", std::string(32, '7'), inQuotes(std::string(32, '7'))},
        QuoteCase{"LongerIsCut", std::string(32, '7') + "8", inQuotes(std::string(32, '7'), true)},
        QuoteCase{"AHugeFieldStaysShort", std::string(1'000'000, '9'),
                  inQuotes(std::string(32, '9'), true)}),
    [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
    const char* name;
    std::string text;
    std::string shown;
};

class PrintableNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PrintableNameTest, EscapesOnlyControlBytes) {
    EXPECT_EQ(printableName(GetParam().text), GetParam().shown);
    EXPECT_FALSE(holdsControlByte(printableName(GetParam().text)));
}

// The path literals are split because a hex escape takes in every hex digit after it, here the e
// of "es".
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableNameTest,
    ::testing::Values(NameCase{"PathAsItIs",
                               "positions/donn\xc3\xa9"
                               "es 1.txt",
                               "positions/donn\xc3\xa9"
                               "es 1.txt"},
                      NameCase{"BackslashKept", "a\\b.txt", "a\\b.txt"},
                      NameCase{"ForgedLine", "a.txt\r\n B 9 B 9", "a.txt\\r\\n B 9 B 9"},
                      NameCase{"OtherControls", "\x01\x7f\t", "\\x01\\x7f\\t"},
                      NameCase{"LongestPathWhole", std::string(4096, 'p'), std::string(4096, 'p')},
                      NameCase{"LongerIsCut", std::string(4097, 'p'),
                               std::string(4096, 'p') + "..."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Quoting, ControlBytesAreThoseBelowSpaceAndDelete) {
    for (int byte = 0; byte < 256; ++byte) {
        // Where char is signed, bytes from 128 up become negative, so a bare "less than space"
        // test would count them as control bytes.
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(holdsControlByte(text), byte < 32 || byte == 127) << byte;
    }
    EXPECT_FALSE(holdsControlByte("plain path.txt"));
    EXPECT_TRUE(holdsControlByte("two\nlines"));
}

}  // namespace
}  // namespace tarnwick
