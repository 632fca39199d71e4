// A full press of "Aceptar" on a shown main form: guard, frame, sweep, readouts, and the picture
// box painted again.

#include "ui/form1.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <utility>

namespace {

using Setting = std::pair<const char*, int>;

void BM_Press(benchmark::State& state, std::initializer_list<Setting> settings) {
    auto* form = new quiravel::ui::Form1;
    form->Show();
    if (!QTest::qWaitForWindowExposed(form)) {
        state.SkipWithError("the main form was not shown");
        return;
    }
    for (const auto& [bar, value] : settings) {
        form->findChild<QScrollBar*>(QString::fromLatin1(bar))->setValue(value);
    }
    auto* aceptar = form->findChild<QPushButton*>(QStringLiteral("Command1"));
    QWidget* picture = form->findChild<QWidget*>(QStringLiteral("Picture1"));
    for (auto _ : state) {
        aceptar->click();
        picture->repaint();
    }
    delete form;
}

// Projectile 2 launched later; both fly the whole range of time.
BENCHMARK_CAPTURE(BM_Press, long_flight_later_launch,
                  {{"HScroll2", 10},
                   {"HScroll3", -100},
                   {"HScroll5", -100},
                   {"HScroll7", 60},
                   {"HScroll9", 100},
                   {"HScroll4", -50},
                   {"HScroll8", 30},
                   {"HScroll10", 90},
                   {"HScroll11", 50}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Press, vertical_launch,
                  {{"HScroll7", 90}, {"HScroll9", 50}, {"HScroll11", 10}})
    ->Unit(benchmark::kMicrosecond);
// Both at rest at one place: the guard refuses the press.
BENCHMARK_CAPTURE(BM_Press, refused_by_guard, {{"HScroll11", 5}})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
