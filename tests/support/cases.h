#pragma once

// Tables of cases whose rows carry their own names: a row's name names the test that runs it and
// stands for it in failure messages.
//
//   struct RowCase : test::NamedRow { ... };   // written {"name", ...}
//   INSTANTIATE_TEST_SUITE_P(Cases, RowTest, testing::Values(...), test::RowName());

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quiravel::test {

// The first member of a row of a table of cases: its name. A row derived from it starts with the
// name: {"name", ...}.
struct NamedRow {
    const char* name;
    friend std::ostream& operator<<(std::ostream& out, const NamedRow& row) {
        return out << row.name;
    }
};

// The name generator of INSTANTIATE_TEST_SUITE_P for a table of NamedRow.
struct RowName {
    template <typename Row> std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

} // namespace quiravel::test
