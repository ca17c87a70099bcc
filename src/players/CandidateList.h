#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

#include "board/Position.h"

namespace tarnwick {

// A candidate cell of a node: an empty cell next to a stone, with its place in scan order
// (column by column, top to bottom).
struct Candidate {
    std::uint8_t x;
    std::uint8_t y;
    std::uint8_t scan;
};

// The candidate cells of a position, kept in scan order, and an order in which to try them.
// Lives on the stack of one search node; nothing is allocated.
class CandidateList {
public:
    explicit CandidateList(const Position& pos) {
        for (int x = 1; x <= boardSize; ++x)
            for (int y = 1; y <= boardSize; ++y)
                if (pos.isCandidate(x, y)) add(x, y);
    }
    // The candidates of pos, which holds one stone more than the position whose candidates are
    // `before`: on `placed`. A search node takes its list from its parent's so, without a scan
    // of the board: the stone's cell leaves, and its empty neighbours that had no stone beside
    // them, which have it alone as a neighbour now, come in.
    CandidateList(const CandidateList& before, const Position& pos, Cell placed) {
        std::array<Cell, 8> fresh;
        int freshCount = 0;
        for (int x = placed.x - 1; x <= placed.x + 1; ++x)
            for (int y = placed.y - 1; y <= placed.y + 1; ++y)
                if (onBoard(x, y) && pos.stone(x, y) == 0 && pos.neighbours(x, y) == 1)
                    fresh[freshCount++] = {x, y};
        int f = 0;
        for (int i = 0; i < before.size_; ++i) {
            const Candidate& c = before.cells_[i];
            for (; f < freshCount && precedes(fresh[f], c); ++f) add(fresh[f].x, fresh[f].y);
            if (c.x != placed.x || c.y != placed.y) add(c.x, c.y);
        }
        for (; f < freshCount; ++f) add(fresh[f].x, fresh[f].y);
        assert(sameCells(CandidateList(pos)));
    }

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The i-th candidate in scan order.
    const Candidate& inScanOrder(int i) const { return cells_[i]; }
    // The place of cell in scan order, -1 when it is no candidate.
    int scanIndexOf(Cell cell) const {
        for (int i = 0; i < size_; ++i)
            if (cells_[i].x == cell.x && cells_[i].y == cell.y) return i;
        return -1;
    }
    // The i-th candidate in the order of trying.
    const Candidate& tried(int i) const { return cells_[order_[i]]; }

    // Orders the candidates by keyOf(candidate), highest first; equal keys keep scan order, so
    // that the order is the same with every standard library.
    template <typename KeyOf>
    void orderBy(KeyOf&& keyOf) {
        std::array<std::uint64_t, maxStones> words;
        for (int i = 0; i < size_; ++i) words[i] = keyed(i, keyOf);
        std::sort(words.begin(), words.begin() + size_);
        for (int i = 0; i < size_; ++i) order_[i] = static_cast<std::uint8_t>(words[i]);
    }
    // Tries first the candidate with the highest keyOf(candidate), the first of equal ones in
    // scan order; the others keep their order. Where one child settles a node, that is all the
    // order it needs.
    template <typename KeyOf>
    void bestFirst(KeyOf&& keyOf) {
        if (size_ == 0) return;
        std::uint64_t best = keyed(0, keyOf);
        for (int i = 1; i < size_; ++i) best = std::min(best, keyed(i, keyOf));
        tryFirst(static_cast<std::uint8_t>(best));
    }

    // Puts the candidate at scan place `scan` first in the order of trying.
    void tryFirst(int scan) {
        const auto at = std::find(order_.begin(), order_.begin() + size_, scan);
        std::rotate(order_.begin(), at, at + 1);
    }

private:
    void add(int x, int y) {
        const auto scan = static_cast<std::uint8_t>(size_);
        cells_[size_] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), scan};
        order_[size_++] = scan;
    }
    // Whether cell comes before candidate c in scan order.
    static bool precedes(Cell cell, const Candidate& c) {
        return cell.x < c.x || (cell.x == c.x && cell.y < c.y);
    }
    bool sameCells(const CandidateList& other) const {
        if (other.size_ != size_) return false;
        for (int i = 0; i < size_; ++i)
            if (other.cells_[i].x != cells_[i].x || other.cells_[i].y != cells_[i].y) return false;
        return true;
    }

    // One word that orders the candidate at scan place i by keyOf: the key reversed above the
    // place, so that the lowest word has the highest key, the first of equal ones in scan order.
    // Words compare in one instruction, with no key to fetch and no tie to break.
    template <typename KeyOf>
    std::uint64_t keyed(int i, KeyOf&& keyOf) const {
        const std::int32_t key = keyOf(cells_[i]);
        const std::uint32_t descending = ~(static_cast<std::uint32_t>(key) ^ 0x80000000u);
        return std::uint64_t{descending} << 8 | static_cast<std::uint64_t>(i);
    }

    std::array<Candidate, maxStones> cells_;
    std::array<std::uint8_t, maxStones> order_;
    int size_ = 0;
};

}  // namespace tarnwick
