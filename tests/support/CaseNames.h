#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace tarnwick::testing {

// A test case's name from its description: letters and digits stay, anything else becomes an
// underscore, as GoogleTest's names allow.
inline std::string caseName(std::string description) {
    std::replace_if(
        description.begin(), description.end(), [](unsigned char ch) { return !std::isalnum(ch); },
        '_');
    return description;
}

}  // namespace tarnwick::testing
