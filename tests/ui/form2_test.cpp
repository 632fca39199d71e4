/*
 * Checks a title form while it is on screen: caption, size, control positions, texts, fonts, tab
 * order and window icon. The fixture builds and shows a new form for each test, and the tests look
 * its controls up by object name and compare them with expected values written out here. Control
 * positions run as a parameterised test on the same fixture, one case per control. The icon is
 * compared both with the one a main form carries and with the XPM picture compiled into this test.
 */
#include "ui/forms/form1.h"
#include "ui/forms/form2.h"
#include "ui/forms/forms.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <memory>
#include <ostream>

// The window icon's picture, `window_icon_xpm`.
#include "ui/resources/quiravel.xpm"

namespace quiravel::ui {
namespace {

// A title form, made and shown on its own.
class Form2Test : public testing::Test {
protected:
    // The wait matters because Show() returns before the window system has put the window up. A
    // failed wait is recorded, but the test body still runs.
    Form2Test()
        : form(std::make_unique<Form2>()) {
        form->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    template <typename T> T* Find(const char* name) const {
        return test::Child<T>(form.get(), QString::fromLatin1(name));
    }

    // Owned by the fixture, so the form goes away with each test and no focus or geometry carries
    // over to the next.
    std::unique_ptr<Form2> form;
};

TEST_F(Form2Test, WindowHasItsCaptionSizeAndButtons) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quiravel. Tolmendo."));
    EXPECT_EQ(form->size(), QSize(602, 519)); // 9030 x 7785 twips
    test::ExpectSizableWithOnlyACloseBox(*form);
    EXPECT_TRUE(test::IsCentred(*form));
}

using test::Placement;

class Form2LayoutTest : public Form2Test, public testing::WithParamInterface<Placement> {};

TEST_P(Form2LayoutTest, ControlStandsAtItsTwips) {
    const QWidget* control = Find<QWidget>(GetParam().name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), GetParam().pixels);
}

// Pixels are twips / 15: Command1 at 840, 6600 with size 2895 x 615 twips gives 56, 440, 193 x 41.
INSTANTIATE_TEST_SUITE_P(Controls, Form2LayoutTest,
                         testing::Values(Placement{"Image1", {208, 16, 162, 142}},
                                         Placement{"Label2", {112, 184, 361, 97}},
                                         Placement{"Label1", {104, 304, 377, 57}},
                                         Placement{"Label3", {160, 384, 273, 33}},
                                         Placement{"Command1", {56, 440, 193, 41}},
                                         Placement{"Command2", {344, 440, 193, 41}}),
                         test::RowName());

TEST_F(Form2Test, ShowsTheEmblemAtItsNaturalSize) {
    const QLabel* image = Find<QLabel>("Image1");
    ASSERT_NE(image, nullptr);
    const QPixmap emblem = image->pixmap();
    ASSERT_FALSE(emblem.isNull());
    // The same size as Image1's box, so the unscaled picture fills the label exactly.
    EXPECT_EQ(emblem.size(), QSize(162, 142));
    EXPECT_FALSE(image->hasScaledContents());
    EXPECT_EQ(image->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

struct Caption {
    const char* name;
    const char* text;
    qreal points;
};

TEST_F(Form2Test, CreditsAreCentredWrappedArialTexts) {
    const Caption captions[] = {
        {"Label2", "Ostrevia Dpto. de Falcira Área de Física", 18},
        {"Label1", " Sistema de Simulación para el Quiravel", 18},
        {"Label3", "Tolmendo", 15.75},
    };
    for (const Caption& c : captions) {
        const QLabel* label = Find<QLabel>(c.name);
        ASSERT_NE(label, nullptr);
        // The captions hold accented letters, several bytes each in UTF-8, which a Latin-1
        // conversion would split into wrong characters.
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text)) << c.name;
        // Plain text keeps QLabel from guessing whether a caption is rich text.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << c.name;
        EXPECT_EQ(label->alignment(), Qt::AlignHCenter | Qt::AlignTop) << c.name;
        EXPECT_TRUE(label->wordWrap()) << c.name;
        EXPECT_EQ(label->font().family(), QStringLiteral("Arial")) << c.name;
        EXPECT_EQ(label->font().pointSizeF(), c.points) << c.name;
        EXPECT_EQ(label->font().weight(), QFont::Normal) << c.name;
        EXPECT_FALSE(label->font().italic()) << c.name;
    }
    EXPECT_TRUE(Find<QLabel>("Label1")->text().startsWith(QLatin1Char(' ')));
}

TEST_F(Form2Test, CreditsFitTheirBoxesWithArialMetrics) {
    const QLabel* label2 = Find<QLabel>("Label2");
    // QFontInfo tells which font was really matched, while the label's own font only repeats the
    // one asked for. Liberation Sans has Arial's widths, so it serves as well; with another font
    // the measurements below would prove nothing.
    const QString family = QFontInfo(label2->font()).family();
    if (family != QStringLiteral("Arial") && family != QStringLiteral("Liberation Sans")) {
        GTEST_SKIP() << "no font with Arial metrics, got " << family.toStdString();
    }
    for (const char* name : {"Label2", "Label1", "Label3"}) {
        const QLabel* label = Find<QLabel>(name);
        // The height the text needs once wrapped at the label's width; more than the box would be
        // cut off.
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
    }
    // The department line is too wide for one line and wraps.
    EXPECT_GT(label2->fontMetrics().horizontalAdvance(label2->text()), label2->width());
    const QLabel* label3 = Find<QLabel>("Label3");
    // Label3 has to fit on a single line.
    EXPECT_LE(label3->fontMetrics().horizontalAdvance(label3->text()), label3->width());
}

TEST_F(Form2Test, ButtonsUseTheFormFont) {
    for (const char* name : {"Command1", "Command2"}) {
        const QPushButton* button = Find<QPushButton>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->font(), toolkit::FormFont()) << name;
        EXPECT_TRUE(button->autoDefault()) << name;
    }
    EXPECT_EQ(Find<QPushButton>("Command1")->text(), QStringLiteral("Continuar"));
    EXPECT_EQ(Find<QPushButton>("Command2")->text(), QStringLiteral("Salir"));
}

TEST_F(Form2Test, FocusStartsOnContinuarAndTabGoesBetweenTheButtons) {
    // Without an active window QApplication has no focus widget, and the key clicks below would
    // have no target.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        // The focus widget is read again on each round, since the previous Tab moved it. Three
        // steps show the order wrapping round, with no other control taking part.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, (QStringList{"Command2", "Command1", "Command2"}));
}

// Every distinct colour of an image, transparency included.
QSet<QRgb> Colours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

TEST_F(Form2Test, BothFormsCarryTheSame32By32IconOf16Colours) {
    const auto main = std::make_unique<Form1>();
    const QIcon titleIcon = form->windowIcon();
    const QIcon mainIcon = main->windowIcon();
    ASSERT_FALSE(titleIcon.isNull());
    ASSERT_FALSE(mainIcon.isNull());
    // With 32 x 32 as the sole size, the pixmaps taken below are not scaled, which could blend in
    // new colours.
    EXPECT_EQ(titleIcon.availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(mainIcon.availableSizes(), QList<QSize>{QSize(32, 32)});
    // A pixel ratio of 1 keeps the picture at 32 x 32 pixels on a high-density screen too.
    const QImage picture = titleIcon.pixmap(QSize(32, 32), 1.0).toImage();
    EXPECT_EQ(picture.size(), QSize(32, 32));
    EXPECT_LE(Colours(picture).size(), 16);
    EXPECT_EQ(mainIcon.pixmap(QSize(32, 32), 1.0).toImage(), picture);
}

// The icon has the pixels of its picture as Qt's XPM reader reads it.
TEST_F(Form2Test, IconIsItsPictureAsQtReadsIt) {
    // Both sides are brought to ARGB32 because QImage's comparison also takes the format into
    // account, so equal pixels in different formats could compare unequal.
    const QImage read = QPixmap(window_icon_xpm).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(read.size(), QSize(32, 32));
    EXPECT_EQ(
        WindowIcon().pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
        read);
}

} // namespace
} // namespace quiravel::ui
