/*
 * Puts the plot's drawing and its numbers into one QMimeData in several formats. PlotTable builds
 * the rows once as text; TabSeparated and HtmlTable render those same rows, so the plain and the
 * HTML versions agree.
 */
#include "ui/plot_copy.h"

#include "model/settings.h"
#include "ui/readouts.h"

#include <QBuffer>
#include <QByteArray>
#include <QMimeData>

#include <cstddef>

namespace quiravel::ui {

TextTable PlotTable(const PlotTableLabels& labels, const SimulationInput& input,
                    const SweepReadouts& readouts, const toolkit::LocaleNumberFormat& format,
                    const QLocale& integers) {
    // The header's corner cell is empty; each later row also has three cells, which keeps the
    // columns aligned.
    TextTable table{{QString(), labels.Columns[0], labels.Columns[1]}};
    const std::array<QString, 8> shown = ReadoutTexts(readouts, format);
    for (std::size_t row = 0; row < labels.Readouts.size(); ++row) {
        // Row 1 takes texts 2 and 3, the vertical positions. Eight texts allow at most four
        // readout labels.
        table.append({labels.Readouts[row], shown[2 * row], shown[2 * row + 1]});
    }
    // Settings in the bars' order: both projectiles' values row by row, the final time last.
    const SettingValues values = SettingValuesOf(input);
    for (std::size_t row = 0; row < labels.Settings.size(); ++row) {
        const std::size_t first = 2 * row;
        // A last value without a partner leaves the third cell empty: with nine values, row 4
        // reads index 8, and 9 < 9 fails.
        table.append({labels.Settings[row], toolkit::IntegerText(values[first], integers),
                      first + 1 < values.size() ? toolkit::IntegerText(values[first + 1], integers)
                                                : QString()});
    }
    return table;
}

QString TabSeparated(const TextTable& table) {
    QString text;
    for (const QStringList& row : table) {
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString HtmlTable(const TextTable& table) {
    // The character set is named, as word processors may not take UTF-8 for granted.
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    for (qsizetype row = 0; row < table.size(); ++row) {
        const QLatin1String cell(row == 0 ? "th" : "td");
        html += QStringLiteral("<tr>");
        for (const QString& text : table[row]) {
            // Both arguments go in one arg() call, so a "%1" inside a cell's text is not replaced
            // in turn.
            html += QStringLiteral("<%1>%2</%1>").arg(cell, text.toHtmlEscaped());
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table></body></html>\n");
}

QMimeData* PlotMimeData(const QImage& drawing, const TextTable& table) {
    // Created without a parent: the caller receives ownership.
    auto* data = new QMimeData;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    drawing.save(&buffer, "PNG");
    // The picture goes in twice, as encoded PNG bytes and as a QImage for receivers that ask Qt
    // for an image.
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(drawing);
    data->setText(TabSeparated(table));
    data->setHtml(HtmlTable(table));
    return data;
}

} // namespace quiravel::ui
