#pragma once

#include <algorithm>
#include <cmath>

/// How the trophies fill the width of the awards page.
struct AwardsLayout {
    double dataWidth = 300;
    int maxElementsPerRow = 4;
    int minElementsPerRow = 2;
    double minElementsDistance = 50;
    int marginDistance = 70;

    struct Rows {
        int elementsPerRow;
        double spacing;
    };

    /// As many trophies a row as fit, one fewer when they would stand too close, never fewer than two.
    Rows For(int screenWidth) const {
        const int layoutWidth = screenWidth - 2 * marginDistance;
        const int fewest = std::max(2, minElementsPerRow);
        const int most = std::max(fewest, maxElementsPerRow);
        const auto spacingOf = [&](int n) { return (layoutWidth - dataWidth * n) / (n - 1); };

        int n = std::clamp(static_cast<int>(std::ceil(layoutWidth / dataWidth)), fewest, most);
        if (minElementsDistance >= spacingOf(n)) n = std::clamp(n - 1, fewest, most);
        return {n, spacingOf(n)};
    }
};
