#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CommandRunner.h"

namespace tarnwick::testing {

// Runs tarnwick-cli in a scratch folder of the test's own, so that relative paths start there.
class ScratchCli : public ::testing::Test {
protected:
    CommandResult cli(const std::string& arguments) const {
        return runCommand(
            "cd '" + scratch.path().string() + "' && " + TARNWICK_CLI + " " + arguments,
            scratch.path());
    }
    std::filesystem::path in(const std::string& name) const { return scratch.path() / name; }

    TempFolder scratch;
};

}  // namespace tarnwick::testing
