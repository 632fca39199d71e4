// Copying the plot: the drawing as an image and the experiment as a table, on the clipboard in one
// piece. Runs at the screen's pixel ratio (this file also runs at QT_SCALE_FACTOR=2); the offscreen
// platform's clipboard is the program's own.

#include "ui/form1.h"
#include "ui/plot_copy.h"

#include "toolkit/picture_box.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QWindow>

#include <memory>
#include <ostream>

namespace quiravel::ui {
namespace {

using test::Child;

// The rows of the text/plain table: lines ended by line feeds, cells parted by tabs.
TextTable RowsOfText(const QString& text) {
    TextTable rows;
    QStringList lines = text.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.takeLast(), QString()) << "the last line is ended";
    for (const QString& line : lines) {
        rows.append(line.split(QLatin1Char('\t')));
    }
    return rows;
}

// The rows of the first table of an HTML text, as a rich text reader finds them.
TextTable RowsOfHtml(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QTextTable* table = QTextCursor(&document).currentTable();
    if (!table) {
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::NextBlock);
        table = cursor.currentTable();
    }
    TextTable rows;
    if (!table) {
        ADD_FAILURE() << "no table in " << html.toStdString();
        return rows;
    }
    for (int row = 0; row < table->rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            cells << cursor.selectedText();
        }
        rows.append(cells);
    }
    return rows;
}

std::string Printed(const TextTable& table) {
    return TabSeparated(table).toStdString();
}

TEST(PlotTableText, IsTabSeparatedOneLineARow) {
    const TextTable table{{"", "1", "2"}, {"Tiempo Final", "7", ""}};
    EXPECT_EQ(TabSeparated(table).toStdString(), "\t1\t2\nTiempo Final\t7\t\n");
}

TEST(PlotTableText, IsAnHtmlTableWithEscapedTexts) {
    const TextTable table{{"", "a<b", "2"}, {"x & y", "\"1\"", ""}};
    EXPECT_EQ(HtmlTable(table).toStdString(),
              "<html><head><meta charset=\"utf-8\"></head><body><table>\n"
              "<tr><th></th><th>a&lt;b</th><th>2</th></tr>\n"
              "<tr><td>x &amp; y</td><td>&quot;1&quot;</td><td></td></tr>\n"
              "</table></body></html>\n");
    EXPECT_EQ(Printed(RowsOfHtml(HtmlTable(table))), Printed(table));
}

// A main form made in the Spanish locale, shown and active, with its plot's copy action.
class PlotCopyTest : public testing::Test {
protected:
    PlotCopyTest() {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        form.reset(new Form1); // as the program makes it
        QLocale::setDefault(QLocale::c());
        form->Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        plot = Child<toolkit::PictureBox>(form.get(), QStringLiteral("Picture1"));
        for (QAction* action : plot->actions()) {
            if (action->text() == QString::fromUtf8("Copiar gráfica")) {
                copy = action;
            }
        }
        EXPECT_NE(copy, nullptr);
        QGuiApplication::clipboard()->setText(kMarker);
    }

    QScrollBar* Bar(int n) const {
        return Child<QScrollBar>(form.get(), QStringLiteral("HScroll%1").arg(n));
    }
    QString Text(int n) const {
        return Child<QLineEdit>(form.get(), QStringLiteral("Text%1").arg(n))->text();
    }
    void Press() const { Child<QPushButton>(form.get(), QStringLiteral("Command1"))->click(); }

    // Projectile 1 thrown level at 10, projectile 2 dropped from (20, 100), final time 2.
    void PressADrawingPress() {
        Bar(9)->setValue(10);
        Bar(4)->setValue(20);
        Bar(6)->setValue(100);
        Bar(11)->setValue(2);
        Press();
    }

    // Ctrl+C with the plot focused, as the keyboard gives it.
    void CopyWithTheKeys() {
        plot->setFocus();
        QTest::keyClick(form->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    }

    // "Copiar gráfica" chosen in the plot's context menu.
    void CopyFromTheMenu() {
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {},
                          plot->mapTo(form.get(), plot->rect().center()));
        QMenu* menu = plot->ContextMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
        EXPECT_FALSE(menu->isVisible());
    }

    // The table the form shows now: its labels, the readout boxes' texts and the bars' values.
    TextTable Shown() const {
        const auto value = [this](int n) {
            return QString::number(Bar(n)->value());
        };
        const auto readouts = [this](const char* label, int first) {
            return QStringList{QString::fromUtf8(label), Text(first), Text(first + 1)};
        };
        const auto settings = [&value](const char* label, int first) {
            return QStringList{QString::fromUtf8(label), value(first), value(first + 1)};
        };
        return {{QString(), QStringLiteral("1"), QStringLiteral("2")},
                readouts("Posición Horizontal Final", 12),
                readouts("Posición Vertical Final", 14),
                readouts("Ángulo Final", 16),
                readouts("Rapidez Final", 18),
                settings("Tiempo Inical", 1),
                settings("Posición Horizontal Inicial", 3),
                settings("Posición Vertical Inicial", 5),
                settings("Ángulo Inicial", 7),
                settings("Rapidez Inicial", 9),
                {QString::fromUtf8("Tiempo Final"), value(11), QString()}};
    }

    // The clipboard holds the drawing, in both image formats, and `table`, in both text formats.
    void ExpectOnTheClipboard(const TextTable& table) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        for (const char* format :
             {"image/png", "application/x-qt-image", "text/plain", "text/html"}) {
            EXPECT_TRUE(data->hasFormat(QString::fromLatin1(format))) << format;
        }
        const QImage drawing = plot->Drawing().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(drawing.size(), plot->contentsRect().size() * plot->devicePixelRatioF());
        const QImage image = qvariant_cast<QImage>(data->imageData());
        EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), drawing);
        const QImage png = QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), drawing);
        // The picture box as it shows itself, inside its border.
        const QImage grabbed = plot->grab(plot->contentsRect()).toImage();
        EXPECT_EQ(grabbed.convertToFormat(QImage::Format_RGB32), drawing);
        EXPECT_EQ(Printed(RowsOfText(data->text())), Printed(table));
        EXPECT_EQ(Printed(RowsOfHtml(data->html())), Printed(table));
    }

    static inline const QString kMarker = QStringLiteral("(nada copiado)");
    std::unique_ptr<Form1> form;
    toolkit::PictureBox* plot = nullptr;
    QAction* copy = nullptr;
};

TEST_F(PlotCopyTest, NothingIsCopiedBeforeAPressDraws) {
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isEnabled());
    CopyWithTheKeys();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kMarker);
    Press(); // every setting at 0: refused
    EXPECT_FALSE(copy->isEnabled());
    CopyWithTheKeys();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kMarker);
    PressADrawingPress();
    EXPECT_TRUE(copy->isEnabled());
}

TEST_F(PlotCopyTest, KeysCopyThePlotAndTheExperimentInEveryFormat) {
    PressADrawingPress();
    CopyWithTheKeys();
    ExpectOnTheClipboard(Shown());
}

TEST_F(PlotCopyTest, MenuCopiesThePlotAndTheExperimentInEveryFormat) {
    ASSERT_NE(copy, nullptr);
    PressADrawingPress();
    CopyFromTheMenu();
    ExpectOnTheClipboard(Shown());
}

// The table is the experiment of the press that drew the plot, whatever the bars and the boxes
// show afterwards.
TEST_F(PlotCopyTest, TableIsThePressThatDrewThePlot) {
    PressADrawingPress();
    const TextTable drawn = Shown();
    Bar(9)->setValue(55);
    Child<QLineEdit>(form.get(), QStringLiteral("Text12"))->setText(QStringLiteral("escrito"));
    Bar(1)->setValue(2); // launched at the final time: refused
    Press();
    ASSERT_NE(Printed(Shown()), Printed(drawn));
    CopyWithTheKeys();
    ExpectOnTheClipboard(drawn);
}

} // namespace
} // namespace quiravel::ui
