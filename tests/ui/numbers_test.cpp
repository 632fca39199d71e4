// The main form's numbers in the user's locale: the mirror boxes with the same digits as the
// readouts, and every box aligned the same way whatever the sign of its number.

#include "ui/forms/form1.h"

#include "support/cases.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace quiravel::ui {
namespace {

struct LocaleCase : test::NamedRow {
    QLocale::Language language;
    QLocale::Territory territory;
    // Texts, UTF-8: a mirror at load, Text7 at -90, Text9 at 100, and the readout Text18 at
    // 109.8 (see below).
    const char* zero;
    const char* minusNinety;
    const char* hundred;
    const char* speed;
};

// Egyptian Arabic: Arabic-Indic digits U+0660..U+0669, decimal separator U+066B, minus an Arabic
// letter mark U+061C then "-". Persian: Extended Arabic-Indic digits U+06F0..U+06F9, decimal
// separator U+066B, minus a left-to-right mark U+200E then U+2212.
constexpr LocaleCase kLocales[] = {
    {"c", QLocale::C, QLocale::AnyTerritory, "0", "-90", "100", "109.8"},
    {"es_ES", QLocale::Spanish, QLocale::Spain, "0", "-90", "100", "109,8"},
    {"ar_EG", QLocale::Arabic, QLocale::Egypt, "\u0660", "\u061C-\u0669\u0660",
     "\u0661\u0660\u0660", "\u0661\u0660\u0669\u066B\u0668"},
    {"fa_IR", QLocale::Persian, QLocale::Iran, "\u06F0", "\u200E\u2212\u06F9\u06F0",
     "\u06F1\u06F0\u06F0", "\u06F1\u06F0\u06F9\u066B\u06F8"},
};

// A main form made while the locale of the row was the default, shown; the default is the C
// locale again afterwards, so what the form shows comes from the locale it was made in.
class Form1LocaleTest : public testing::TestWithParam<LocaleCase> {
protected:
    Form1LocaleTest() {
        const LocaleCase& c = GetParam();
        QLocale::setDefault(c.language == QLocale::C ? QLocale::c()
                                                     : QLocale(c.language, c.territory));
        form = std::make_unique<Form1>();
        QLocale::setDefault(QLocale::c());
        form->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QScrollBar* Bar(int n) const {
        return form->findChild<QScrollBar*>(QStringLiteral("HScroll%1").arg(n));
    }
    QLineEdit* Box(int n) const {
        return form->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n));
    }

    std::unique_ptr<Form1> form;
};

TEST_P(Form1LocaleTest, MirrorsWriteTheDigitsOfTheReadouts) {
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(Box(n)->text().toStdString(), GetParam().zero) << n;
    }
    // Projectile 1 thrown straight down at 100 for one second: speed 100 + 9.8 = 109.8.
    Bar(7)->setValue(-90);
    Bar(9)->setValue(100);
    Bar(11)->setValue(1);
    form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(Box(7)->text().toStdString(), GetParam().minusNinety);
    EXPECT_EQ(Box(9)->text().toStdString(), GetParam().hundred);
    EXPECT_EQ(Box(18)->text().toStdString(), GetParam().speed);
}

// The columns of a box's grab that hold the ink of its text, away from its frame.
struct Ink {
    int first = -1;
    int last = -1;
    int width = 0;
};

Ink InkOf(QLineEdit& box) {
    const QImage shown = box.grab().toImage();
    const int margin = 3;
    Ink ink;
    ink.width = shown.width();
    for (int x = margin; x < shown.width() - margin; ++x) {
        for (int y = margin; y < shown.height() - margin; ++y) {
            if (qGray(shown.pixel(x, y)) < 128) {
                ink.first = ink.first < 0 ? x : ink.first;
                ink.last = x;
                break;
            }
        }
    }
    return ink;
}

TEST_P(Form1LocaleTest, NumbersKeepOneAlignmentWhateverTheirSign) {
    // Projectile 1 as above: it ends at x = 0.0, y = -104.9, angle -90.0, speed 109.8; projectile
    // 2 stays at rest and falls: x = 0.0, y = -4.9, angle -90.0, speed 9.8.
    Bar(7)->setValue(-90);
    Bar(9)->setValue(100);
    Bar(11)->setValue(1);
    form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    for (const int n : {7, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
        const Ink ink = InkOf(*Box(n));
        ASSERT_GE(ink.first, 0) << "Text" << n << " shows nothing";
        EXPECT_LT(ink.first, ink.width - 1 - ink.last)
            << "Text" << n << " (" << Box(n)->text().toStdString() << ") is not left-aligned";
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, Form1LocaleTest, testing::ValuesIn(kLocales), test::RowName());

} // namespace
} // namespace quiravel::ui
