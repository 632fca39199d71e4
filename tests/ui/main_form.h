#pragma once

// A main form made as the program makes it where the user's locale is the given one.

#include "ui/forms/form1.h"

#include <QLocale>

#include <memory>

namespace quiravel::test {

// The form, made while `locale` is the default one (its boxes and readouts take it then), which
// is the C locale again afterwards.
inline std::unique_ptr<ui::Form1> MainFormIn(const QLocale& locale = QLocale(QLocale::Spanish,
                                                                             QLocale::Spain)) {
    QLocale::setDefault(locale);
    auto form = std::make_unique<ui::Form1>();
    QLocale::setDefault(QLocale::c());
    return form;
}

} // namespace quiravel::test
