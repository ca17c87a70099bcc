#pragma once

#include <optional>
#include <string_view>

namespace tarnwick {

// The whole number a box holds, with blanks around it allowed; nullopt for any other text
// ("2.5", "x", "").
std::optional<int> wholeNumber(std::string_view text);

}  // namespace tarnwick
