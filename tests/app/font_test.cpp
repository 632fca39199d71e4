#include "toolkit/application.h"
#include "toolkit/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>

#include <memory>

namespace quiravel::toolkit {
namespace {

// The forms' font becomes the default for widgets; Qt's menus and tooltips, which no form holds,
// keep the desktop's font. A widget takes a font set for its class when it is polished, as it is
// before it is first shown.
TEST(FormFontByDefault, WidgetsTakeTheFormFontAndQtPopupsTheDesktopFont) {
    const QFont desktop = QApplication::font();
    ASSERT_NE(desktop, FormFont()); // else this test shows nothing
    UseProgramLook();
    EXPECT_EQ(QApplication::font(), FormFont());
    QLineEdit box;
    box.ensurePolished();
    EXPECT_EQ(box.font(), FormFont());
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    menu->ensurePolished();
    EXPECT_EQ(menu->font(), desktop);
    EXPECT_EQ(QToolTip::font(), desktop);
    QApplication::setFont(desktop);
}

} // namespace
} // namespace quiravel::toolkit
