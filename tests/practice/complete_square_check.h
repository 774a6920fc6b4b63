#pragma once
// What makes a built square complete, checked cell by cell: each number of the
// run s, s + d, ... once, and one total on every row, column and broken
// diagonal. Shared by the tests of the construction and of the batch paths.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "state/state.h"

namespace nltest {

inline double magictotal(int n, double s, double d) { return n * s + d * n * (n * n - 1) / 2.0; }

// Every cell 1..n holds s + (v - 1) * d for a v of 1..n², no v twice.
inline ::testing::AssertionResult holdsrunonce(const nl::Grid& g, int n, double s, double d, double tol) {
    std::vector<bool> seen(static_cast<size_t>(n) * n + 1, false);
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            const double value = g(x, y);
            const double v = std::round((value - s) / d) + 1;
            if (v < 1 || v > n * n || std::fabs(s + (v - 1) * d - value) > tol)
                return ::testing::AssertionFailure() << "cell (" << x << ", " << y << ") holds " << value;
            if (seen[static_cast<size_t>(v)])
                return ::testing::AssertionFailure()
                       << "number " << v << " twice, again at (" << x << ", " << y << ")";
            seen[static_cast<size_t>(v)] = true;
        }
    return ::testing::AssertionSuccess();
}

// Rows, columns and both families of broken diagonals.
inline ::testing::AssertionResult linessum(const nl::Grid& g, int n, double total, double tol) {
    auto cell = [&](int x, int y) { return g((x % n + n) % n + 1, (y % n + n) % n + 1); };
    for (int k = 0; k < n; ++k) {
        double row = 0, col = 0, up = 0, down = 0;
        for (int i = 0; i < n; ++i) {
            row += cell(i, k);
            col += cell(k, i);
            up += cell(i, k - i);
            down += cell(i, k + i);
        }
        const double sums[] = {row, col, up, down};
        const char* names[] = {"row", "column", "diagonal up", "diagonal down"};
        for (int l = 0; l < 4; ++l)
            if (std::fabs(sums[l] - total) > tol)
                return ::testing::AssertionFailure()
                       << names[l] << " " << k + 1 << " sums to " << sums[l] << ", not " << total;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace nltest
