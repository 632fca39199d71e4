/*
 * Builds the table that goes with a copied plot and packs it for the clipboard. PlotTable lays out
 * a header row and a label column, then adds two columns for each press, one per projectile, from
 * the pairs PairsOf works out. TableMimeData offers a table as tab-separated text and as HTML, and
 * PlotMimeData adds the drawing to that. The row labels and the pairs are made separately and
 * matched by position alone, so a row added to one needs its counterpart in the other.
 */
#include "ui/aids/plot_copy.h"

#include "model/encounter.h"
#include "model/settings.h"
#include "ui/aids/shot_name.h"
#include "ui/forms/readouts.h"

#include <QBuffer>
#include <QByteArray>
#include <QMimeData>

#include <cstddef>
#include <optional>
#include <vector>

namespace quiravel::ui {

namespace {

constexpr std::size_t kReadoutRows = 4;
constexpr std::size_t kSettingRows = 6;

// One press's pair of cells in each row after the header, in the table's order.
std::vector<std::array<QString, 2>>
PairsOf(const Shot& shot, const toolkit::LocaleNumberFormat& format, const QLocale& integers) {
    std::vector<std::array<QString, 2>> pairs;
    const std::array<QString, 8> shown = ReadoutTexts(shot.Readouts, format);
    // The eight texts lie in pairs, so row 1 takes shown[2] and shown[3].
    for (std::size_t row = 0; row < kReadoutRows; ++row) {
        pairs.push_back({shown[2 * row], shown[2 * row + 1]});
    }
    // Settings in the bars' order: both projectiles' values row by row, the final time last.
    const SettingValues values = SettingValuesOf(shot.Input);
    for (std::size_t row = 0; row < kSettingRows; ++row) {
        const std::size_t first = 2 * row;
        // The last row starts at values[10]. When that is the final value, it belongs to both
        // projectiles and the second cell stays empty.
        pairs.push_back({toolkit::IntegerText(values[first], integers),
                         first + 1 < values.size()
                             ? toolkit::IntegerText(values[first + 1], integers)
                             : QString()});
    }
    // Both branches add two rows, so that every press gives 4 + 6 + 2 = 12 pairs and the columns
    // stay level.
    if (const std::optional<NearestApproach> nearest = NearestApproachOf(shot.Input)) {
        pairs.push_back({format.Text(nearest->Distance), QString()});
        pairs.push_back({format.TextTwoDecimals(nearest->T), QString()});
    } else {
        const QString none = QString::fromUtf8("—");
        pairs.push_back({none, none});
        pairs.push_back({none, none});
    }
    return pairs;
}

} // namespace

TextTable PlotTable(const PlotTableLabels& labels, const Shot& press, std::span<const Shot> earlier,
                    const toolkit::LocaleNumberFormat& format, const QLocale& integers) {
    TextTable table{{QString(), labels.Columns[0], labels.Columns[1]}};
    // The header gets its cells in the order in which the presses are added below. With two
    // earlier presses it has 1 + 2 + 4 = 7 cells.
    for (std::size_t k = 0; k < earlier.size(); ++k) {
        for (const QString& projectile : labels.Columns) {
            table[0] << EarlierShotName(k + 1, projectile);
        }
    }
    QStringList rowLabels(labels.Readouts.begin(), labels.Readouts.end());
    rowLabels.append(QStringList(labels.Settings.begin(), labels.Settings.end()));
    rowLabels << QString::fromUtf8("Distancia mínima")
              << QString::fromUtf8("Tiempo de la distancia mínima");
    for (const QString& label : rowLabels) {
        table.append({label});
    }
    const auto addPairs = [&table, &format, &integers](const Shot& shot) {
        const std::vector<std::array<QString, 2>> pairs = PairsOf(shot, format, integers);
        for (std::size_t row = 0; row < pairs.size(); ++row) {
            // Row 0 is the header, so pair 0 goes to row 1. The row must already exist with its
            // label in it, which is why the labels are added first.
            table[static_cast<qsizetype>(row) + 1] << pairs[row][0] << pairs[row][1];
        }
    };
    addPairs(press);
    for (const Shot& shot : earlier) {
        addPairs(shot);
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
            // Both arguments are replaced in a single pass, so a "%1" within a cell's text stays
            // as it is. Escaping keeps characters such as "<" from being read as markup.
            html += QStringLiteral("<%1>%2</%1>").arg(cell, text.toHtmlEscaped());
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table></body></html>\n");
}

// The object has no parent: it is the caller's until handed on, for example to the clipboard.
QMimeData* TableMimeData(const TextTable& table) {
    auto* data = new QMimeData;
    data->setText(TabSeparated(table));
    data->setHtml(HtmlTable(table));
    return data;
}

QMimeData* PlotMimeData(const QImage& drawing, const TextTable& table) {
    QMimeData* data = TableMimeData(table);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    drawing.save(&buffer, "PNG");
    data->setData(QStringLiteral("image/png"), png);
    // The drawing is offered twice: as PNG bytes for programs that ask for that type, and as an
    // image that Qt can convert to the platform's own formats.
    data->setImageData(drawing);
    return data;
}

} // namespace quiravel::ui
