#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace tarnwick {

// Keeps in top[0, count) the entries with the largest keys offered so far, best first; of equal
// keys the one offered first stays ahead. keyOf reads an entry's key. Meant for a few entries out
// of many: most offers end at the first comparison.
template <typename Entry, std::size_t size, typename KeyOf>
void keepBest(std::array<Entry, size>& top, int& count, const Entry& entry, KeyOf&& keyOf) {
    constexpr int last = static_cast<int>(size) - 1;
    const auto key = keyOf(entry);
    if (count > last && keyOf(top[last]) >= key) return;
    int at = std::min(count, last);
    for (; at > 0 && keyOf(top[at - 1]) < key; --at) top[at] = top[at - 1];
    top[at] = entry;
    count = std::min(count + 1, last + 1);
}

// The same for entries whose key is their member `key`.
template <typename Entry, std::size_t size>
void keepBest(std::array<Entry, size>& top, int& count, const Entry& entry) {
    keepBest(top, count, entry, [](const Entry& e) { return e.key; });
}

}  // namespace tarnwick
