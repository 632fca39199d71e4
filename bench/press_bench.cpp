// A full press of "Aceptar" on a shown main form: guard, frame, sweep, readouts, and the repaint
// of everything the press changed, as the event loop would do it next.

#include "bench/benchmarks.h"

#include "model/settings.h"
#include "ui/forms/form1.h"

#include "support/actions.h"
#include "support/setting_bars.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace quiravel::bench {

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QObject* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

std::vector<SimulationInput> EarlierPresses(const SimulationInput& input, int count) {
    std::vector<SimulationInput> presses;
    for (int n = count; n > 0; --n) {
        SimulationInput slower = input;
        for (ProjectileLaunch* p : {&slower.Projectile1, &slower.Projectile2}) {
            p->Speed = static_cast<std::int16_t>(std::max(0, p->Speed - 5 * n));
        }
        presses.push_back(slower);
    }
    return presses;
}

void Press(benchmark::State& state, const BenchInput& bench, const PressSetup& setup) {
    // Made like the program makes it; deleteLater would wait for an event loop.
    std::unique_ptr<ui::Form1> form(new ui::Form1);
    form->Show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        state.SkipWithError("the main form was not shown");
        return;
    }
    test::SetBars(*form, bench.input);
    if (SettingValuesOf(form->Input()) != SettingValuesOf(bench.input)) {
        state.SkipWithError("the scroll bars do not hold the input");
        return;
    }
    auto* aceptar = form->findChild<QPushButton*>(QStringLiteral("Command1"));
    QWidget* picture = form->findChild<QWidget*>(QStringLiteral("Picture1"));
    const auto action = [picture](const char* text) {
        return test::ActionNamed(*picture, text);
    };
    QAction* forget = action("Borrar disparos anteriores");
    // The earlier presses; kept, each is drawn over those before it, and the last press drew
    // them.
    const auto pressEarlier = [&] {
        for (const SimulationInput& press : EarlierPresses(bench.input, setup.earlier)) {
            test::SetBars(*form, press);
            aceptar->click();
        }
        test::SetBars(*form, bench.input);
    };
    if (setup.keep) {
        action("Conservar disparos anteriores")->trigger();
    }
    if (setup.timeMarksAndKeyPoints) {
        action("Marcas de tiempo")->trigger();
        action("Puntos clave")->trigger();
    }
    if (setup.graphsOpen) {
        action("Gráficas del movimiento")->trigger();
    }
    pressEarlier();
    QCoreApplication::sendPostedEvents();

    // One press outside the timing: the picture is repainted exactly when the press plots.
    {
        PaintCounter counter(picture);
        aceptar->click();
        QCoreApplication::sendPostedEvents();
        if ((counter.paints > 0) != bench.plotted) {
            state.SkipWithError("the picture box was not repainted as the press requires");
            return;
        }
    }

    // Pressed again with the same settings, a press writes the same texts into the readout boxes,
    // which then need no repaint. With blankReadouts each press finds them blank, so that it
    // changes and repaints all eight, as a press of new settings does; blanking them is not timed.
    QList<QLineEdit*> readouts;
    for (int box = 12; box <= 19; ++box) {
        readouts.append(form->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(box)));
    }
    for (auto _ : state) {
        if (setup.earlierEachTime) {
            state.PauseTiming();
            if (setup.keep) {
                forget->trigger();
            }
            pressEarlier();
            QCoreApplication::sendPostedEvents();
            state.ResumeTiming();
        }
        if (setup.blankReadouts) {
            state.PauseTiming();
            for (QLineEdit* readout : readouts) {
                readout->clear();
            }
            QCoreApplication::sendPostedEvents();
            state.ResumeTiming();
        }
        aceptar->click();
        // The update requests of the press, delivered: the dirty widgets are painted and the
        // window is flushed.
        QCoreApplication::sendPostedEvents();
    }
}

} // namespace quiravel::bench
