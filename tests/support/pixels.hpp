#pragma once
// Small helpers for looking at a surface in tests.

#include <set>
#include <utility>

#include "engine/pixels/surface.hpp"

namespace nubelia::test {

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel that is not black.
inline PixelSet Lit(const Surface& s) {
    PixelSet lit;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (s.At(x, y) != 0) lit.insert({x, y});
    return lit;
}

}  // namespace nubelia::test
