#pragma once

#include <string_view>

namespace tarnwick::testing {

// A collection of two games that a gomoku match runner wrote with its -sgf option while it
// played pbrain-tarnwick against itself from a three-stone opening.
inline constexpr std::string_view managerCollection =
    R"sgf((;FF[4]GM[4]GN[1]EV[B x A]DT[2026.12.18 19:09:25]RO[1.1]RU[0]SZ[15]PB[B]PW[A]RE[B+1]TE[Black win by five connection]
;B[hh]C[opening move];W[ii]C[opening move];B[hi]C[opening move]
;W[hj]C[1ms];B[jh]C[0ms];W[gk]C[1ms];B[ih]C[1ms];W[gh]C[0ms];B[kh]C[1ms];W[lh]C[1ms];B[ji]C[1ms]
;W[gj]C[2ms];B[gi]C[0ms];W[fj]C[2ms];B[ij]C[0ms];W[fl]C[1ms];B[em]C[0ms];W[hk]C[1ms];B[lg]C[2ms]
;W[mf]C[2ms];B[jg]C[4ms];W[ej]C[2ms];B[dj]C[1ms];W[jf]C[3ms];B[kf]C[5ms];W[le]C[4ms];B[jk]C[4ms]
;W[jj]C[4ms];B[kl]C[5ms];W[lm]C[6ms];B[kg]C[6ms];W[fi]C[4ms];B[ig]C[1ms];W[hg]C[3ms];B[mg]C[0ms])

(;FF[4]GM[4]GN[2]EV[A x B]DT[2026.12.18 19:09:25]RO[1.2]RU[0]SZ[15]PB[A]PW[B]RE[B+1]TE[Black win by five connection]
;B[hh]C[opening move];W[ii]C[opening move];B[hi]C[opening move]
;W[hj]C[0ms];B[jh]C[1ms];W[ih]C[0ms];B[ig]C[0ms];W[gi]C[0ms];B[hf]C[1ms];W[ge]C[0ms];B[ik]C[2ms]
;W[gf]C[1ms];B[ki]C[1ms];W[lj]C[2ms];B[jj]C[3ms];W[gg]C[2ms];B[gh]C[1ms];W[gd]C[1ms];B[gc]C[1ms]
;W[lh]C[2ms];B[jk]C[4ms];W[he]C[1ms];B[ij]C[2ms];W[fg]C[1ms];B[hl]C[1ms];W[kl]C[2ms];B[gm]C[0ms])

)sgf";

// The stones of those games as the runner told them to the brains (0-based "x,y", black
// first, the opening included), taken from its engine log: what the SGF must say.
inline constexpr std::string_view managerGameStones[] = {
    "7,7 8,8 7,8 7,9 9,7 6,10 8,7 6,7 10,7 11,7 9,8 6,9 6,8 5,9 8,9 5,11 4,12 7,10 11,6 12,5 9,6 "
    "4,9 3,9 9,5 10,5 11,4 9,10 9,9 10,11 11,12 10,6 5,8 8,6 7,6 12,6",
    "7,7 8,8 7,8 7,9 9,7 8,7 8,6 6,8 7,5 6,4 8,10 6,5 10,8 11,9 9,9 6,6 6,7 6,3 6,2 11,7 9,10 7,4 "
    "8,9 5,6 7,11 10,11 6,12",
};

}  // namespace tarnwick::testing
