#pragma once

#include <string_view>
#include <vector>

namespace tarnwick {

// The lines of a text, without their ends: CR LF or a lone LF. A last line without an end
// counts; an end at the very end of the text starts no empty line after it.
std::vector<std::string_view> textLines(std::string_view text);

}  // namespace tarnwick
