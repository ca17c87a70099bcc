#pragma once

#include <stdexcept>
#include <string>

namespace tarnwick::cli {

// A bad argument or input: main prints the message on stderr and exits with status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failure while running a command (a file that cannot be written): exit status 1.
class RunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarnwick::cli
