#pragma once

#include "model/frame.h"
#include "toolkit/format.h"

#include <string>

namespace quiravel::ui {

// The numbers of a plot's axes in the user's locale: the model's format of the frame's labels,
// written as the toolkit writes numbers.
class AxisFormat : public NumberFormat {
public:
    explicit AxisFormat(const toolkit::LocaleNumberFormat& format)
        : format(format) {}
    std::string OneDecimal(double value) const override { return format.OneDecimal(value); }

private:
    const toolkit::LocaleNumberFormat& format;
};

} // namespace quiravel::ui
