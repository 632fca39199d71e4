#include "bench/lesson_bench.h"

#include "bench/inputs.h"
#include "bench/zoom_bench.h"

#include "toolkit/overlay.h"
#include "toolkit/picture_box.h"
#include "toolkit/picture_box_accessible.h"
#include "toolkit/zoom.h"
#include "ui/aids/plot_points.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

namespace quiravel::bench {

namespace {

// The form of PlotOnZoomScreen, its plot and its aids.
struct Lesson {
    std::unique_ptr<ui::Form1> form;
    toolkit::PictureBox* plot = nullptr;
    ui::PlotPoints* points = nullptr;

    explicit operator bool() const { return form && plot && points; }
    QAction* Action(const char* name) const {
        return form->findChild<QAction*>(QString::fromLatin1(name));
    }
    // A key on the window, with the focus on the plot, and the repaint it asks for.
    void Key(Qt::Key key) const {
        QTest::keyClick(form->windowHandle(), key);
        QCoreApplication::sendPostedEvents();
    }
};

Lesson LessonAt(benchmark::State& state, const BenchInput& input, int percent) {
    Lesson lesson;
    lesson.form = PlotOnZoomScreen(state, input.input, percent);
    if (!lesson.form) {
        return lesson;
    }
    lesson.plot = lesson.form->findChild<toolkit::PictureBox*>(QStringLiteral("Picture1"));
    lesson.points = lesson.form->findChild<ui::PlotPoints*>();
    if (!lesson) {
        state.SkipWithError("the main form has no plot with its aids");
        return lesson;
    }
    QApplication::setActiveWindow(lesson.form.get());
    lesson.plot->setFocus();
    if (!QTest::qWaitForWindowActive(lesson.form.get()) || !lesson.plot->hasFocus()) {
        state.SkipWithError("the plot does not have the keyboard's focus");
        lesson.form.reset();
    }
    return lesson;
}

// Right, from mark to mark of projectile 1's flight, and Home again at its end (not timed).
void ProbeStep(benchmark::State& state, const BenchInput& input, int percent) {
    const Lesson lesson = LessonAt(state, input, percent);
    if (!lesson) {
        toolkit::Zoom::Instance().Reset();
        return;
    }
    lesson.Key(Qt::Key_Home);
    const std::size_t marks = lesson.points->Points().Walks[0].size();
    std::size_t place = 0;
    for (auto _ : state) {
        lesson.Key(Qt::Key_Right);
        if (++place + 1 == marks) {
            state.PauseTiming();
            lesson.Key(Qt::Key_Home);
            place = 0;
            state.ResumeTiming();
        }
    }
    state.counters["marks"] = static_cast<double>(marks);
    toolkit::Zoom::Instance().Reset();
}

// An aid's key, switching it on and off in turn, each timed; with V, the probe shows a mark.
void Switch(benchmark::State& state, const BenchInput& input, Qt::Key key) {
    const Lesson lesson = LessonAt(state, input, 300);
    if (!lesson) {
        toolkit::Zoom::Instance().Reset();
        return;
    }
    lesson.Key(Qt::Key_End);
    lesson.points->Points(); // worked out already: only the switch is timed
    for (auto _ : state) {
        lesson.Key(key);
    }
    toolkit::Zoom::Instance().Reset();
}

// The first switch after a press, T, which works out the probe's points of the press.
void FirstSwitch(benchmark::State& state, const BenchInput& input) {
    const Lesson lesson = LessonAt(state, input, 300);
    if (!lesson) {
        toolkit::Zoom::Instance().Reset();
        return;
    }
    auto* aceptar = lesson.form->findChild<QPushButton*>(QStringLiteral("Command1"));
    QAction* timeMarks = lesson.Action("MenuTimeMarks");
    for (auto _ : state) {
        // The marks are switched off and the press made anew in each round: T then always switches
        // them on, and finds no points left from the round before. The repaint of the press is
        // delivered before the clock runs again, so that it isn't charged to the key.
        state.PauseTiming();
        timeMarks->setChecked(false);
        aceptar->click();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
        lesson.Key(Qt::Key_T);
    }
    toolkit::Zoom::Instance().Reset();
}

// A repaint of what an overlay covers, drawing and overlays, with every aid on and the probe on
// the final mark.
void Repaint(benchmark::State& state, const BenchInput& input, const char* overlay) {
    const Lesson lesson = LessonAt(state, input, 300);
    if (!lesson) {
        toolkit::Zoom::Instance().Reset();
        return;
    }
    for (const Qt::Key key : {Qt::Key_T, Qt::Key_P, Qt::Key_V, Qt::Key_End}) {
        lesson.Key(key);
    }
    const QRegion covered = lesson.plot->OverlayNamed(QString::fromLatin1(overlay))
                                ->Covers(lesson.plot->Geometry())
                                .translated(lesson.plot->contentsRect().topLeft());
    double area = 0;
    for (const QRect& rect : covered) {
        area += static_cast<double>(rect.width()) * rect.height();
    }
    for (auto _ : state) {
        lesson.plot->repaint(covered);
    }
    state.counters["px"] = area; // device-independent pixels repainted
    toolkit::Zoom::Instance().Reset();
}

// From an action to the screen reader's announcement of it: T switched from its menu entry, each
// iteration until its announcement is made, without the repaint that follows.
void Announcement(benchmark::State& state, const BenchInput& input) {
    const Lesson lesson = LessonAt(state, input, 100);
    if (!lesson) {
        toolkit::Zoom::Instance().Reset();
        return;
    }
    QAction* timeMarks = lesson.Action("MenuTimeMarks");
    lesson.points->Points(); // worked out already
    int announced = toolkit::AnnouncedIn(*lesson.form).Count;
    for (auto _ : state) {
        timeMarks->trigger();
        const int now = toolkit::AnnouncedIn(*lesson.form).Count;
        if (now != announced + 1) {
            state.SkipWithError("the switch was not announced");
            break;
        }
        announced = now;
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(); // the repaint, not timed
        state.ResumeTiming();
    }
    toolkit::Zoom::Instance().Reset();
}

// The body is copied into the registered function, because it runs only after the registration has
// returned.
void Register(const std::string& name, const BenchInput& input,
              std::function<void(benchmark::State&)> body) {
    benchmark::RegisterBenchmark((name + '/' + input.name).c_str(), [body](
                                                                        benchmark::State& state) {
        body(state);
    })->Unit(benchmark::kMicrosecond);
}

} // namespace

void RegisterLessonBenchmarks() {
    struct Aid {
        const char* name;
        Qt::Key key;
        const char* overlay;
    };
    const Aid aids[] = {{"time_marks", Qt::Key_T, "time marks"},
                        {"key_points", Qt::Key_P, "key points"},
                        {"vectors", Qt::Key_V, "vectors"},
                        {"probe", Qt::Key_unknown, "probe"}};
    for (const BenchInput& input : kInputs) {
        if (!input.plotted) {
            continue;
        }
        for (const int percent : {100, 300}) {
            Register(
                "lesson_step/" + std::to_string(percent), input,
                [&input, percent](benchmark::State& state) { ProbeStep(state, input, percent); });
        }
        for (const Aid& aid : aids) {
            if (aid.key != Qt::Key_unknown) {
                Register(std::string("lesson_switch/") + aid.name, input,
                         [&input, key = aid.key](benchmark::State& state) {
                             Switch(state, input, key);
                         });
            }
        }
        Register("lesson_announcement", input,
                 [&input](benchmark::State& state) { Announcement(state, input); });
        Register("lesson_first_switch", input,
                 [&input](benchmark::State& state) { FirstSwitch(state, input); });
        for (const Aid& aid : aids) {
            Register(std::string("lesson_repaint/") + aid.name, input,
                     [&input, overlay = aid.overlay](benchmark::State& state) {
                         Repaint(state, input, overlay);
                     });
        }
    }
}

} // namespace quiravel::bench
