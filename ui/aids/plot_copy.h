#pragma once

#include "model/motion.h"
#include "model/press_analysis.h"
#include "model/sweep.h"
#include "toolkit/format.h"

#include <QImage>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <span>

class QMimeData;

namespace quiravel::ui {

// Texts in rows of cells.
using TextTable = QList<QStringList>;

// The main form's row labels, as its labels show them.
struct PlotTableLabels {
    std::array<QString, 2> Columns;  // the projectiles' numbers
    std::array<QString, 4> Readouts; // from "Posición Horizontal Final" to "Rapidez Final"
    std::array<QString, 6> Settings; // from "Tiempo Inical" to "Tiempo Final"
};

// The experiment of a press as a table: a column of row labels, then a pair of columns for the
// press and one for each of the earlier presses drawn under it (`earlier`, the most recent
// first). A header row (an empty cell, the two projectiles' numbers, and for each earlier press
// "Disparo anterior <k>, proyectil <n>"); a row for each readout with both projectiles' texts as
// ReadoutTexts (ui/forms/readouts.h) gives them; a row for each row of settings with both
// projectiles' values as integer texts in `integers` (the final time's row has the second cell of
// each pair empty); then "Distancia mínima" and "Tiempo de la distancia mínima"
// (model/encounter.h), the distance with one decimal and the time with two in the first cell of
// each pair and the second cell empty, or "—" in both cells when the two projectiles never fly
// together.
TextTable PlotTable(const PlotTableLabels& labels, const Shot& press, std::span<const Shot> earlier,
                    const toolkit::LocaleNumberFormat& format, const QLocale& integers);

// Cells parted by tabs, each row ended by a line feed.
QString TabSeparated(const TextTable& table);
// An HTML document of one table, the first row in header cells, every text escaped.
QString HtmlTable(const TextTable& table);

// The table alone, as tab-separated text (text/plain) and as HTML (text/html). The caller owns it
// until the clipboard takes it.
QMimeData* TableMimeData(const TextTable& table);

// What a copy of the plot puts on the clipboard: the drawing as an image, both as PNG
// (image/png) and as an image for Qt programs (application/x-qt-image), and the table as
// TableMimeData puts it. The caller owns it until the clipboard takes it.
QMimeData* PlotMimeData(const QImage& drawing, const TextTable& table);

} // namespace quiravel::ui
