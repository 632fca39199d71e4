#pragma once

// Helpers of the tests of forms and widgets: finding a form's controls, where its window stands,
// and tables of cases whose rows carry their own names.

#include <gtest/gtest.h>

#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <ostream>
#include <string>

namespace quiravel::test {

// The form's control of that name and type; a failure when there is none.
template <typename T> T* Child(const QWidget* form, const QString& name) {
    T* child = form->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

// Centred on the available area of its screen, to a pixel.
inline bool IsCentred(const QWidget& form) {
    const QPoint screen = form.screen()->availableGeometry().center();
    const QPoint centre = form.geometry().center();
    return std::abs(centre.x() - screen.x()) <= 1 && std::abs(centre.y() - screen.y()) <= 1;
}

// A sizable window with a close box and no minimize or maximize button.
inline void ExpectSizableWithOnlyACloseBox(const QWidget& form) {
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(form.minimumSize(), form.maximumSize());
}

// The first member of a row of a table of cases: its name, which names the test that runs it and
// stands for it in failure messages. A row derived from it starts with the name: {"name", ...}.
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

// A control's name and where it must stand, in pixels.
struct Placement : NamedRow {
    QRect pixels;
};

} // namespace quiravel::test

// QRect in failure messages.
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x "
         << rect.height() << ")";
}
