// Copying the plot: the drawing as an image and the experiment as a table, on the clipboard in one
// piece. Runs at the screen's pixel ratio (this file also runs at QT_SCALE_FACTOR=2); the offscreen
// platform's clipboard is the program's own.

#include "ui/aids/plot_copy.h"
#include "ui/forms/form1.h"

#include "toolkit/picture_box.h"

#include "main_form.h"
#include "support/actions.h"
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
        form = test::MainFormIn();
        form->Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        plot = Child<toolkit::PictureBox>(form.get(), QStringLiteral("Picture1"));
        copy = test::ActionNamed(*plot, "Copiar gráfica");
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

    // Projectile 1 thrown level at 10, projectile 2 dropped from (20, 100), final time 2. Both fall
    // alike, so 1 stays 100 below 2 and comes under it at x = 20, at the final time: nearest then,
    // 100 apart.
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

    // The table the form shows now: its labels, the readout boxes' texts and the bars' values,
    // and the nearest distance of PressADrawingPress.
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
                {QString::fromUtf8("Tiempo Final"), value(11), QString()},
                {QString::fromUtf8("Distancia mínima"), QStringLiteral("100,0"), QString()},
                {QString::fromUtf8("Tiempo de la distancia mínima"), QStringLiteral("2,00"),
                 QString()}};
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

// --- The table's rows of the nearest distance, and its columns of earlier presses ---------------

const PlotTableLabels kLabels{
    {QStringLiteral("1"), QStringLiteral("2")},
    {QString::fromUtf8("Posición Horizontal Final"), QString::fromUtf8("Posición Vertical Final"),
     QString::fromUtf8("Ángulo Final"), QStringLiteral("Rapidez Final")},
    {QStringLiteral("Tiempo Inical"), QString::fromUtf8("Posición Horizontal Inicial"),
     QString::fromUtf8("Posición Vertical Inicial"), QString::fromUtf8("Ángulo Inicial"),
     QStringLiteral("Rapidez Inicial"), QStringLiteral("Tiempo Final")}};

// A press with readouts chosen to be told apart; the table takes them as they are.
Shot ShotOf(const SimulationInput& input, double readout) {
    const ProjectileReadout r{readout, readout + 1, readout + 2, readout + 3};
    return {input, {r, {readout + 4, readout + 5, readout + 6, readout + 7}}};
}

// Each projectile as (launch time, x0, y0, angle, speed).
SimulationInput InputOf(ProjectileLaunch p1, ProjectileLaunch p2, int finalTime) {
    return {p1, p2, static_cast<std::int16_t>(finalTime)};
}

struct NearestRows : test::NamedRow {
    SimulationInput input;
    const char* distance;
    const char* time;
    bool filled; // the second cells empty, else both "—"
};

class PlotTableNearestTest : public testing::TestWithParam<NearestRows> {};

TEST_P(PlotTableNearestTest, EndsWithTheNearestDistanceAndItsTime) {
    const NearestRows& r = GetParam();
    const TextTable table =
        PlotTable(kLabels, ShotOf(r.input, 1), {},
                  toolkit::LocaleNumberFormat(QLocale(QLocale::Spanish, QLocale::Spain)),
                  QLocale(QLocale::Spanish, QLocale::Spain));
    ASSERT_EQ(table.size(), 13);
    const QString second = r.filled ? QString() : QString::fromUtf8(r.distance);
    EXPECT_EQ(table[11], (QStringList{QString::fromUtf8("Distancia mínima"),
                                      QString::fromUtf8(r.distance), second}));
    EXPECT_EQ(table[12], (QStringList{QString::fromUtf8("Tiempo de la distancia mínima"),
                                      QString::fromUtf8(r.time), r.filled ? QString() : second}));
}

// By hand: the dart at 45 and 30 from the origin, the target dropped from (50, 50) as it is
// thrown: both fall alike, so the dart flies straight at it and reaches x = 50 at 50 / (30 cos 45)
// = 2.357, where they meet (0.00013 apart, with pi as 3.1416). Speed 10 from the origin and speed
// 20 from (-50, 10), both level: (50 - 10 t, -10) apart, 10 at t = 5. Launched at the final time:
// never in flight together.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlotTableNearestTest,
    testing::Values(
        NearestRows{{"dart_and_target"},
                    InputOf({0, 0, 0, 45, 30}, {0, 50, 50, 0, 0}, 5),
                    "0,0",
                    "2,36",
                    true},
        NearestRows{{"ten_apart_at_5"},
                    InputOf({0, 0, 0, 0, 10}, {0, -50, 10, 0, 20}, 10),
                    "10,0",
                    "5,00",
                    true},
        NearestRows{
            {"never_together"}, InputOf({0, 0, 0, 45, 30}, {5, 50, 50, 0, 0}, 5), "—", "—", false}),
    test::RowName());

// Each earlier press gets a pair of columns after the press's, the most recent first, with its
// own settings, readouts and nearest distance.
TEST(PlotTableEarlier, AddsAPairOfColumnsForEachEarlierPress) {
    const toolkit::LocaleNumberFormat format(QLocale::c());
    const Shot press = ShotOf(InputOf({0, 0, 0, 45, 30}, {0, 50, 50, 0, 0}, 5), 10);
    const Shot earlier[] = {ShotOf(InputOf({0, 0, 0, 0, 10}, {0, -50, 10, 0, 20}, 10), 20),
                            ShotOf(InputOf({1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, 11), 30)};
    const TextTable table = PlotTable(kLabels, press, earlier, format, QLocale::c());
    ASSERT_EQ(table.size(), 13);
    EXPECT_EQ(table[0], (QStringList{QString(), QStringLiteral("1"), QStringLiteral("2"),
                                     QStringLiteral("Disparo anterior 1, proyectil 1"),
                                     QStringLiteral("Disparo anterior 1, proyectil 2"),
                                     QStringLiteral("Disparo anterior 2, proyectil 1"),
                                     QStringLiteral("Disparo anterior 2, proyectil 2")}));
    // Readouts in the boxes' order: x of 1 and 2, then y, angle and speed.
    EXPECT_EQ(table[1], (QStringList{QString::fromUtf8("Posición Horizontal Final"), "10.0", "14.0",
                                     "20.0", "24.0", "30.0", "34.0"}));
    EXPECT_EQ(table[4], (QStringList{QStringLiteral("Rapidez Final"), "13.0", "17.0", "23.0",
                                     "27.0", "33.0", "37.0"}));
    EXPECT_EQ(table[5],
              (QStringList{QStringLiteral("Tiempo Inical"), "0", "0", "0", "0", "1", "6"}));
    EXPECT_EQ(table[9],
              (QStringList{QStringLiteral("Rapidez Inicial"), "30", "0", "10", "20", "5", "10"}));
    EXPECT_EQ(table[10],
              (QStringList{QStringLiteral("Tiempo Final"), "5", "", "10", "", "11", ""}));
    EXPECT_EQ(table[11][1], QStringLiteral("0.0"));
    EXPECT_EQ(table[11][3], QStringLiteral("10.0"));
    EXPECT_EQ(table[12][3], QStringLiteral("5.00"));
    for (const QStringList& row : table) {
        EXPECT_EQ(row.size(), 7) << row.join(QLatin1Char('|')).toStdString();
    }
}

} // namespace
} // namespace quiravel::ui
