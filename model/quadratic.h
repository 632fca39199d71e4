#pragma once

// Real roots of a quadratic, worked so that no root loses its digits to cancellation.

#include <array>

namespace quiravel {

struct QuadraticRoots {
    int Count = 0;                // 0, 1 or 2
    bool Double = false;          // the one root is a double root: the curve touches zero there
    std::array<double, 2> Root{}; // the first Count, ascending
};

// The roots of a * u * u + b * u + c = 0, for a != 0. With the discriminant b * b - 4 * a * c
// above `touchTolerance`, two roots: q = -(b + sign(b) * sqrt(discriminant)) / 2, then q / a and
// c / q, so b and the square root are never subtracted from each other (sign(0) taken as +1).
// With it within `touchTolerance` of 0, the double root -b / (2 * a). Below, none.
QuadraticRoots SolveQuadratic(double a, double b, double c, double touchTolerance = 0);

} // namespace quiravel
