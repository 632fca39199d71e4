#include "ui/aids/flight_data_copy.h"

#include "model/encounter.h"

#include <optional>
#include <vector>

namespace quiravel::ui {

TextTable FlightDataTable(const SimulationInput& input, const toolkit::LocaleNumberFormat& format) {
    TextTable table{{QStringLiteral("t"), QStringLiteral("x1"), QStringLiteral("y1"),
                     QStringLiteral("vx1"), QStringLiteral("vy1"), QStringLiteral("x2"),
                     QStringLiteral("y2"), QStringLiteral("vx2"), QStringLiteral("vy2")}};
    const auto cells = [&format](QStringList& row, const std::optional<FlightState>& state) {
        if (!state) {
            row << QString() << QString() << QString() << QString();
            return;
        }
        row << format.TextTwoDecimals(state->X) << format.TextTwoDecimals(state->Y)
            << format.TextTwoDecimals(state->Vx) << format.TextTwoDecimals(state->Vy);
    };
    const std::vector<FlightDataRow> rows = FlightData(input);
    table.reserve(static_cast<qsizetype>(rows.size()) + 1);
    for (const FlightDataRow& data : rows) {
        QStringList row{format.TextTwoDecimals(data.T)};
        cells(row, data.Projectile1);
        cells(row, data.Projectile2);
        table.append(row);
    }
    return table;
}

} // namespace quiravel::ui
