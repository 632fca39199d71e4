#pragma once

// The number format of the tests and the benchmarks of the model: one decimal, written as the
// program writes it in the C locale, without asking any locale.

#include "model/frame.h"

#include <string>

namespace quiravel::test {

// One decimal with '.' as separator, rounded from the exact value of the double (a tie between
// two decimals goes to the even one), and "0.0" for anything that rounds to zero, never "-0.0":
// the program shows no sign on a zero either.
class PlainFormat : public NumberFormat {
public:
    std::string OneDecimal(double value) const override;
};

} // namespace quiravel::test
