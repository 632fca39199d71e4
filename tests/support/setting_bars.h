#pragma once

// Setting the main form's scroll bars, as a user sets them before pressing "Aceptar".

#include "model/settings.h"

#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <cstddef>

namespace quiravel::test {

// Moves HScroll1 to HScroll11 of `form` to `values`. False when the form lacks one of them; the
// others are set all the same.
inline bool SetBars(const QWidget& form, const SettingValues& values) {
    bool found = true;
    for (std::size_t n = 0; n < values.size(); ++n) {
        auto* bar = form.findChild<QScrollBar*>(QStringLiteral("HScroll%1").arg(n + 1));
        if (bar) {
            bar->setValue(values[n]);
        } else {
            found = false;
        }
    }
    return found;
}

// Moves them to the settings that make `input`.
inline bool SetBars(const QWidget& form, const SimulationInput& input) {
    return SetBars(form, SettingValuesOf(input));
}

} // namespace quiravel::test
