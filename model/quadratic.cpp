/*
 * Solves a quadratic by its discriminant, treating near-zero, negative and positive values apart.
 */
#include "model/quadratic.h"

#include <cmath>
#include <utility>

namespace quiravel {

QuadraticRoots SolveQuadratic(double a, double b, double c, double touchTolerance) {
    const double discriminant = (b * b) - ((4 * a) * c);
    QuadraticRoots roots;
    // Tested before the sign, so a slightly negative discriminant within the tolerance still gives
    // the touching root.
    if (std::abs(discriminant) <= touchTolerance) {
        roots.Count = 1;
        roots.Double = true;
        roots.Root[0] = -b / (2 * a);
        return roots;
    }
    if (discriminant < 0) {
        return roots;
    }
    const double root = std::sqrt(discriminant);
    // |q| >= root / 2 > 0, so c / q is defined.
    const double q = -(b + (b < 0 ? -root : root)) / 2;
    roots.Count = 2;
    // For a = 1, b = -5, c = 6, q is 3, giving 3 and 2, swapped below.
    roots.Root = {q / a, c / q};
    if (roots.Root[1] < roots.Root[0]) {
        std::swap(roots.Root[0], roots.Root[1]);
    }
    return roots;
}

} // namespace quiravel
