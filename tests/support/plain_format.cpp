#include "support/plain_format.h"

#include <charconv>

namespace quiravel::test {

std::string PlainFormat::OneDecimal(double value) const {
    // The largest double takes 309 digits before the point.
    char text[320];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    std::string result(text, end.ptr);
    if (result == "-0.0") {
        result = "0.0";
    }
    return result;
}

} // namespace quiravel::test
