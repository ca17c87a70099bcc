#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Sanitizers.h"
#include "TempFolder.h"

namespace tarnwick::testing {

struct CommandResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string slurp(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs a shell command line with stdout and stderr captured in files of a scratch folder.
inline CommandResult runCommand(const std::string& commandLine,
                                const std::filesystem::path& scratch) {
    const auto out = scratch / "stdout.txt", err = scratch / "stderr.txt";
    const std::string line = commandLine + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(line.c_str());
    CommandResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = slurp(out);
    result.err = slurp(err);
    return result;
}

// The start of a command line that caps the address space of its command at mebibytes, so that
// a program that would take all the memory there is fails at once instead. It is empty under
// the address and thread sanitizers, which reserve far more address space for themselves than
// any such cap allows.
inline std::string addressSpaceCap(int mebibytes) {
    if (underAddressSanitizer || underThreadSanitizer) return "";
    return "prlimit --as=" + std::to_string(static_cast<long long>(mebibytes) << 20) + " ";
}

}  // namespace tarnwick::testing
