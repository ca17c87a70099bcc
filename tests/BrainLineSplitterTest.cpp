#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brain/LineSplitter.h"

namespace tarnwick::brain {

void PrintTo(const InputLine& line, std::ostream* out) {
    if (line.overlong) {
        *out << "(overlong)";
    } else {
        *out << ::testing::PrintToString(line.text.substr(0, 40)) << " of " << line.text.size();
    }
}

namespace {

using Lines = std::vector<InputLine>;

InputLine line(std::string text) {
    return {std::move(text), false};
}
const InputLine overlong{{}, true};

// Everything the splitter gives for a stream read in pieces of the given sizes, the last
// piece running to the end.
Lines split(const std::string& stream, const std::vector<std::size_t>& pieces) {
    LineSplitter splitter;
    Lines lines;
    std::size_t at = 0;
    auto take = [&](std::size_t size) {
        for (auto& l : splitter.feed(std::string_view(stream).substr(at, size))) {
            lines.push_back(std::move(l));
        }
        at = std::min(stream.size(), at + size);
    };
    for (const std::size_t size : pieces) take(size);
    take(std::string::npos);
    if (auto last = splitter.finish()) lines.push_back(std::move(*last));
    return lines;
}

struct SplitCase {
    const char* name;
    std::string stream;
    Lines lines;
};

class LineSplitterTest : public ::testing::TestWithParam<SplitCase> {};

// Managers end lines with CR LF, LF or CR alone. Reads may cut the stream anywhere, also
// between the CR and the LF of one line end: every cut gives the same lines.
TEST_P(LineSplitterTest, GivesTheSameLinesWhereverTheReadsCut) {
    const auto& c = GetParam();
    EXPECT_EQ(split(c.stream, {}), c.lines);
    for (std::size_t cut = 0; cut <= c.stream.size(); ++cut) {
        EXPECT_EQ(split(c.stream, {cut}), c.lines) << "cut at " << cut;
    }
    std::vector<std::size_t> bytes(c.stream.size(), 1);
    EXPECT_EQ(split(c.stream, bytes), c.lines) << "byte by byte";
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, LineSplitterTest,
    ::testing::Values(
        SplitCase{"CrLf", "START 15\r\nBEGIN\r\n", {line("START 15"), line("BEGIN")}},
        SplitCase{"Lf", "START 15\nBEGIN\n", {line("START 15"), line("BEGIN")}},
        SplitCase{"Cr",
                  "START 15\rBEGIN\rTURN 1,2\r",
                  {line("START 15"), line("BEGIN"), line("TURN 1,2")}},
        SplitCase{"Mixed", "A\rB\nC\r\nD", {line("A"), line("B"), line("C"), line("D")}},
        SplitCase{"CrInsideALine", "TURN 1\rOK,2\r\n", {line("TURN 1"), line("OK,2")}},
        SplitCase{
            "EmptyLines", "A\r\r\n\n\rB", {line("A"), line(""), line(""), line(""), line("B")}},
        SplitCase{"LfCrIsTwoLineEnds", "A\n\rB", {line("A"), line(""), line("B")}},
        SplitCase{"NoLineEndAtTheEnd", "BOARD\r\n7,7,1", {line("BOARD"), line("7,7,1")}},
        SplitCase{
            "OtherBytesKept", std::string("a\0\xff\tb\n", 6), {line(std::string("a\0\xff\tb", 5))}},
        SplitCase{"Nothing", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The longest line is kept whole; one byte more is reported once, as soon as it is passed,
// and the lines after it are read as ever.
TEST(LineSplitterBoundTest, ReportsALineLongerThanTheBoundOnceAndGoesOn) {
    const std::string longest(maxLineLength, 'x');
    EXPECT_EQ(split(longest + "\r\nEND\r\n", {}), (Lines{line(longest), line("END")}));
    EXPECT_EQ(split(longest + "x\r\nEND\r\n", {}), (Lines{overlong, line("END")}));
    EXPECT_EQ(split(longest + "x\r\nEND\r\n", {maxLineLength - 3, 2, 5}),
              (Lines{overlong, line("END")}));

    LineSplitter splitter;
    EXPECT_EQ(splitter.feed(longest), Lines{});
    EXPECT_EQ(splitter.feed("x"), Lines{overlong});
    // The rest of the line is skipped, however long it runs, up to its line end.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(splitter.feed(longest), Lines{});
    EXPECT_EQ(splitter.feed("\rBEGIN"), Lines{});
    EXPECT_EQ(splitter.feed("\n"), Lines{line("BEGIN")});
}

TEST(LineSplitterBoundTest, AnEndlessLineIsReportedBeforeItsEnd) {
    LineSplitter splitter;
    Lines lines;
    for (int i = 0; i < 5; ++i) {
        for (auto& l : splitter.feed(std::string(maxLineLength / 2, 'y'))) lines.push_back(l);
    }
    EXPECT_EQ(lines, Lines{overlong});
    EXPECT_EQ(splitter.finish(), std::nullopt);
}

}  // namespace
}  // namespace tarnwick::brain
