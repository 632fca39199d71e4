#include "ui/aids/replay.h"

#include "toolkit/form.h"

#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace quiravel::ui {

namespace {

// The longest replay, in seconds: a longer sweep is replayed faster.
constexpr double kLongestReplay = 10;

constexpr std::size_t kNoStep = SIZE_MAX;

constexpr double kNotShownUpTo = std::numeric_limits<double>::quiet_NaN();

// A marker's radius, in pixels of the drawing.
constexpr double kMarkerRadius = 3;

// A frame for each refresh of the screen the box is on, 60 Hz where the screen does not say: the
// whole milliseconds below a refresh's period (16 ms at 60 Hz), so that no refresh goes without a
// new frame.
int FrameIntervalMs(const QWidget& box) {
    const QScreen* screen = box.screen();
    const double rate = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60;
    return std::clamp(static_cast<int>(1000 / rate), 4, 50);
}

} // namespace

FlightReplay::FlightReplay(toolkit::PictureBox& picture, QWidget& window)
    : QObject(&window)
    , box(picture)
    , markers(kMarkerRadius)
    , escape(new QShortcut(QKeySequence(Qt::Key_Escape), &window)) {
    setObjectName(QStringLiteral("FlightReplay"));
    monotonic.start();
    now = [this] {
        return monotonic.elapsed();
    };
    escape->setContext(Qt::WindowShortcut);
    escape->setEnabled(false); // Esc is the window's own while no replay runs
    connect(escape, &QShortcut::activated, this, &FlightReplay::Stop);
    box.AddOverlay(markers);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &FlightReplay::Frame);
    // The drawing is rendered again at the form's new zoom, the program's or, in full screen, its
    // own; the replay would start over from nothing.
    toolkit::ConnectZoomChanged(&window, this, &FlightReplay::Stop);
}

qint64 FlightReplay::DurationMs(double span) {
    return std::llround(std::min(span, kLongestReplay) * 1000);
}

void FlightReplay::Start(const FlightRecord& record) {
    const auto drawn = static_cast<std::size_t>(
        std::count_if(record.begin(), record.end(), [](const FlightPoint& p) { return p.Drawn; }));
    const std::optional<std::size_t> sweepStart = box.Record().LatestMark(SurfaceMark::SweepStart);
    if (record.empty() || !sweepStart || box.Record().CallCount() - *sweepStart < drawn) {
        Stop();
        return;
    }
    flight = &record;
    frameCalls = *sweepStart;
    // The first step is at the sweep's start time and the last at the final time.
    const double span = record.back().T - record.front().T;
    duration = DurationMs(span);
    flightPerMs = std::max(span / kLongestReplay, 1.0) / 1000;
    next = 0;
    drawnShown = 0;
    latest.fill(kNoStep);
    running = true;
    paused = false;
    shownUpTo = kNotShownUpTo;
    pacedFrom = 0;
    reachedFrom = 0;
    reached = 0;
    escape->setEnabled(true);
    markers.SetDiscs({});
    markers.SetShown(true);
    box.ShowFirstCalls(frameCalls); // what the press drew before its sweep
    resumedAt = now();
    timer.start(FrameIntervalMs(box));
    emit Started();
    Frame();
}

void FlightReplay::Stop() {
    if (running) {
        Finish();
    }
}

double FlightReplay::PacedAt(qint64 at) const {
    return pacedFrom + static_cast<double>(at - resumedAt) * pace;
}

double FlightReplay::ReachedAt(qint64 at) const {
    return reachedFrom + static_cast<double>(at - resumedAt) * pace * flightPerMs;
}

void FlightReplay::Rebase(qint64 at) {
    pacedFrom = PacedAt(at);
    reachedFrom = ReachedAt(at);
    resumedAt = at;
}

void FlightReplay::Frame() {
    if (running && !paused) {
        FrameAt(now());
    }
}

void FlightReplay::FrameAt(qint64 at) {
    if (PacedAt(at) >= static_cast<double>(duration)) {
        Finish();
        return;
    }
    const double start = flight->front().T;
    const double seconds = ReachedAt(at); // of flight
    reached = seconds;
    ShowSteps([start, seconds](const FlightPoint& p) { return p.T - start <= seconds; });
}

void FlightReplay::Pause() {
    if (!running || paused) {
        return;
    }
    const qint64 at = now();
    FrameAt(at);
    if (!running) {
        return;
    }
    Rebase(at);
    paused = true;
    timer.stop();
}

void FlightReplay::Resume() {
    if (!IsPaused()) {
        return;
    }
    if (!std::isnan(shownUpTo)) {
        reachedFrom = shownUpTo - flight->front().T;
        pacedFrom = reachedFrom / flightPerMs;
        shownUpTo = kNotShownUpTo;
    }
    paused = false;
    resumedAt = now();
    timer.start(FrameIntervalMs(box));
    Frame();
}

void FlightReplay::ShowUpTo(double t) {
    if (!IsPaused()) {
        return;
    }
    const double upTo = std::clamp(t, flight->front().T, flight->back().T);
    shownUpTo = upTo;
    ShowSteps([upTo](const FlightPoint& p) { return p.T <= upTo; });
}

double FlightReplay::Time() const {
    if (!running) {
        return std::numeric_limits<double>::infinity();
    }
    return std::isnan(shownUpTo) ? flight->front().T + reached : shownUpTo;
}

const FlightPoint* FlightReplay::MarkedStep(int projectile) const {
    if (!running || (projectile != 1 && projectile != 2)) {
        return nullptr;
    }
    const std::size_t step = latest[static_cast<std::size_t>(projectile - 1)];
    return step != kNoStep && (*flight)[step].Drawn ? &(*flight)[step] : nullptr;
}

void FlightReplay::SetPace(double fraction) {
    if (running && !paused) {
        const qint64 at = now();
        FrameAt(at);
        Rebase(at);
    }
    pace = fraction;
}

template <typename Reached> void FlightReplay::ShowSteps(Reached isReached) {
    const FlightRecord& steps = *flight;
    for (; next < steps.size() && isReached(steps[next]); ++next) {
        drawnShown += steps[next].Drawn ? 1 : 0;
        latest[steps[next].Projectile == 1 ? 0 : 1] = next;
    }
    // Back to an earlier time: the latest steps are found again among those still shown.
    if (next > 0 && !isReached(steps[next - 1])) {
        while (next > 0 && !isReached(steps[next - 1])) {
            --next;
            drawnShown -= steps[next].Drawn ? 1 : 0;
        }
        latest.fill(kNoStep);
        for (std::size_t i = next; i-- > 0 && (latest[0] == kNoStep || latest[1] == kNoStep);) {
            std::size_t& slot = latest[steps[i].Projectile == 1 ? 0 : 1];
            slot = slot == kNoStep ? i : slot;
        }
    }
    box.ShowFirstCalls(frameCalls + drawnShown);
    std::vector<toolkit::DiscsOverlay::Disc> discs;
    for (const std::size_t step : latest) {
        if (step != kNoStep && steps[step].Drawn) {
            const FlightPoint& p = steps[step];
            discs.push_back({p.ScreenX, p.ScreenY,
                             p.Projectile == 1 ? kProjectile1Colour : kProjectile2Colour});
        }
    }
    markers.SetDiscs(std::move(discs));
    emit Moved();
}

void FlightReplay::Finish() {
    timer.stop();
    running = false;
    paused = false;
    shownUpTo = kNotShownUpTo;
    escape->setEnabled(false);
    flight = nullptr;
    markers.SetDiscs({});
    markers.SetShown(false);
    box.ShowAllCalls();
    emit Finished();
}

} // namespace quiravel::ui
