#pragma once

#include "model/flight_data.h"
#include "toolkit/format.h"
#include "ui/aids/aid.h"
#include "ui/aids/plot_copy.h"

#include <QObject>

#include <span>

class QAction;
class QWidget;

namespace quiravel::ui {

// The flight of a press as data, its rows at the time marks of its sweep (FlightData):
// a header row "t", "x1", "y1", "vx1", "vy1", "x2", "y2", "vx2", "vy2", then a row for each mark
// with its time and both projectiles' position and velocity there, every number with two decimals
// in the format's locale, and empty cells for a projectile not launched yet. No rows but the
// header when the sweep has no time.
TextTable FlightDataTable(std::span<const FlightDataRow> rows,
                          const toolkit::LocaleNumberFormat& format);

// "Copiar datos" (Ctrl+Shift+C on the focused plot): the last drawing press's flight as data
// (FlightDataTable) on the clipboard, as text and HTML, without an image; disabled before the
// first press that draws.
class FlightDataCopy : public QObject, public Aid {
    Q_OBJECT
public:
    FlightDataCopy(const toolkit::LocaleNumberFormat& format, QWidget& form);

    QList<QAction*> Actions() override { return {copyData}; }
    void Drawn(const PressAnalysis& press) override;

private:
    void Copy();

    const toolkit::LocaleNumberFormat& format;
    QAction* copyData = nullptr;
    const PressAnalysis* press = nullptr;
};

} // namespace quiravel::ui
