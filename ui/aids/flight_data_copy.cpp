/*
 * Turns the flight of the press last drawn into a table and puts it on the clipboard when the
 * action is triggered. Drawn only remembers the press and enables the action; the rows are read
 * and the table built in Copy, so a press that is not copied costs no table here.
 */
#include "ui/aids/flight_data_copy.h"

#include "model/press_analysis.h"
#include "toolkit/picture_box_accessible.h"
#include "ui/actions.h"
#include "ui/aids/announcements.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include <optional>

namespace quiravel::ui {

TextTable FlightDataTable(std::span<const FlightDataRow> rows,
                          const toolkit::LocaleNumberFormat& format) {
    TextTable table{{QStringLiteral("t"), QStringLiteral("x1"), QStringLiteral("y1"),
                     QStringLiteral("vx1"), QStringLiteral("vy1"), QStringLiteral("x2"),
                     QStringLiteral("y2"), QStringLiteral("vx2"), QStringLiteral("vy2")}};
    const auto cells = [&format](QStringList& row, const std::optional<FlightState>& state) {
        if (!state) {
            // Four empty cells hold the places of x, y, vx and vy: with projectile 1 missing,
            // projectile 2 still starts at the sixth column, and the row keeps 1 + 4 + 4 = 9 cells
            // like the header.
            row << QString() << QString() << QString() << QString();
            return;
        }
        row << format.TextTwoDecimals(state->X) << format.TextTwoDecimals(state->Y)
            << format.TextTwoDecimals(state->Vx) << format.TextTwoDecimals(state->Vy);
    };
    table.reserve(static_cast<qsizetype>(rows.size()) + 1);
    for (const FlightDataRow& data : rows) {
        QStringList row{format.TextTwoDecimals(data.T)};
        cells(row, data.Projectile1);
        cells(row, data.Projectile2);
        table.append(row);
    }
    return table;
}

FlightDataCopy::FlightDataCopy(const toolkit::LocaleNumberFormat& numberFormat, QWidget& form)
    : QObject(&form)
    , format(numberFormat) {
    setObjectName(QStringLiteral("FlightDataCopy"));
    copyData = MakeAction(form, {.Name = "MenuCopyData",
                                 .Text = QStringLiteral("Copiar datos"),
                                 .Keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}});
    copyData->setEnabled(false);
    connect(copyData, &QAction::triggered, this, &FlightDataCopy::Copy);
}

void FlightDataCopy::Drawn(const PressAnalysis& drawn) {
    // Only the address is kept, so the press must still be alive when Copy reads it.
    press = &drawn;
    copyData->setEnabled(true);
}

void FlightDataCopy::Copy() {
    if (press) {
        QGuiApplication::clipboard()->setMimeData(
            TableMimeData(FlightDataTable(press->Data(), format)));
        // The parent is the form given to the constructor, which is what makes the cast to QWidget
        // hold.
        toolkit::AnnounceInWindow(*static_cast<QWidget*>(parent()),
                                  AnnouncementText(Announcement::DataCopied));
    }
}

} // namespace quiravel::ui
