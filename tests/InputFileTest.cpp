/*
 * Checks both outcomes of readInputFile, the text of a file no larger than the bound or an error
 * that tells a file too large from one that cannot be opened.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <variant>

#include "records/InputFile.h"
#include "support/CommandRunner.h"

namespace tarnwick {
namespace {

using testing::TempFolder;

class InputFileTest : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        const auto path = scratch.path() / name;
        // Binary mode keeps the size on disk equal to the text's length. The temporary stream is
        // closed at the end of the statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    TempFolder scratch;
};

TEST_F(InputFileTest, ReadsUpToTheBoundAndRefusesPastIt) {
    constexpr std::size_t bound = 100'000;  // more than one read's worth
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, bound - 1, bound}) {
        std::string text(size, 'x');
        // Different characters at the two ends reveal a text that is cut or shifted. An empty text
        // has no front or back to set.
        if (size > 0) text.front() = '<', text.back() = '>';
        const auto read = readInputFile(write("fits.txt", text), bound);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << size;
        EXPECT_EQ(std::get<std::string>(read), text) << size;
    }
    for (const std::size_t size : {bound + 1, 3 * bound}) {
        const auto read = readInputFile(write("past.txt", std::string(size, 'x')), bound);
        ASSERT_TRUE(std::holds_alternative<InputFileError>(read)) << size;
        EXPECT_EQ(std::get<InputFileError>(read), InputFileError::tooLarge) << size;
    }
}

TEST_F(InputFileTest, ADeviceWithoutEndIsRefusedAtTheBound) {
    // The device never reports an end, so only counting the bytes read can stop this.
    const auto read = readInputFile("/dev/zero", 1000);
    ASSERT_TRUE(std::holds_alternative<InputFileError>(read));
    EXPECT_EQ(std::get<InputFileError>(read), InputFileError::tooLarge);
}

TEST_F(InputFileTest, WhatCannotBeOpenedSaysSo) {
    // The second path is the folder itself, which must be refused like a missing file.
    for (const auto& path : {scratch.path() / "missing.txt", scratch.path()}) {
        const auto read = readInputFile(path, 1000);
        ASSERT_TRUE(std::holds_alternative<InputFileError>(read)) << path;
        EXPECT_EQ(std::get<InputFileError>(read), InputFileError::cannotOpen) << path;
    }
}

}  // namespace
}  // namespace tarnwick
