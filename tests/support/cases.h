#pragma once

// Rows of a parameterised test that carry a `name` saying their case: the row's test is named
// after it, and GoogleTest prints the row as it.
//
//   struct RowCase { std::string name; ... };
//   using test::operator<<; // where RowCase is declared, so that GoogleTest finds the printer
//   INSTANTIATE_TEST_SUITE_P(Cases, RowTest, testing::Values(...), test::CaseName());

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace quiravel::test {

template <typename Case>
concept NamedCase = requires(const Case& c) {
    std::string_view(c.name);
};

struct CaseName {
    template <NamedCase Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

template <NamedCase Case> std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << std::string_view(c.name);
}

} // namespace quiravel::test
