#include "toolkit/application.h"
#include "toolkit/fonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>

#include <memory>

namespace quiravel::toolkit {
namespace {

// The forms' font becomes the default for widgets; Qt's menus and tooltips, which no form holds,
// keep the desktop's font. A widget takes a font set for its class when it is polished, as it is
// before it is first shown. The tests' main has set the program's look already; setting it again
// changes nothing.
TEST(FormFontByDefault, WidgetsTakeTheFormFontAndQtPopupsTheDesktopFont) {
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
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
}

} // namespace
} // namespace quiravel::toolkit
