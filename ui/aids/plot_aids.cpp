#include "ui/aids/plot_aids.h"

#include "toolkit/picture_box.h"
#include "ui/actions.h"
#include "ui/aids/earlier_shots.h"
#include "ui/aids/encounter.h"
#include "ui/aids/flight_data_copy.h"
#include "ui/aids/flight_sound_aid.h"
#include "ui/aids/key_points.h"
#include "ui/aids/keyboard_probe.h"
#include "ui/aids/motion_graphs_aid.h"
#include "ui/aids/mouse_probe.h"
#include "ui/aids/plot_points.h"
#include "ui/aids/presentation_view.h"
#include "ui/aids/replay.h"
#include "ui/aids/replay_controls.h"
#include "ui/aids/time_marks.h"
#include "ui/aids/vectors.h"

#include <QWidget>

#include <cmath>
#include <utility>

namespace quiravel::ui {

PlotAids::PlotAids(toolkit::PictureBox& box, FlightReplay& flightReplay,
                   const toolkit::LocaleNumberFormat& format, QWidget& form,
                   std::function<void()> redraw)
    : QObject(&form)
    , view(box)
    , speech(box)
    , points(new PlotPoints(view, format, this))
    , replay(flightReplay) {
    setObjectName(QStringLiteral("PlotAids"));
    // The probes first: the others follow where they stand. Over the replay's markers, the
    // overlays from the dots at the bottom to the probe's box and the replay's time at the top:
    // each aid's go under the keyboard probe's, in the order of the list.
    keyboard = new KeyboardProbe(*points, replay, speech, form);
    mouse = new MouseProbe(*points, replay, format, &form);
    timeMarks = new TimeMarks(*points, speech, form);
    keyPoints = new KeyPoints(*points, speech, form);
    auto* vectors = new Vectors(*points, replay, speech, form);
    auto* replayControls = new ReplayControls(*points, replay, speech, format, form);
    auto* sound = new FlightSoundAid(*points, replay, speech, form);
    auto* encounter = new Encounter(*points, speech, format, form);
    earlier = new EarlierShots(*points, speech, form, std::move(redraw));
    auto* dataCopy = new FlightDataCopy(format, form);
    auto* motionGraphs = new MotionGraphsAid(*points, *keyboard, form);
    aids = {keyboard, mouse,     timeMarks, keyPoints, vectors,     replayControls,
            sound,    encounter, earlier,   dataCopy,  motionGraphs};
    // The plot's menu: the aids that look at one flight, then those that compare.
    actions << keyboard->Actions() << MakeSeparator(form);
    for (Aid* aid : {static_cast<Aid*>(timeMarks), static_cast<Aid*>(keyPoints),
                     static_cast<Aid*>(vectors), static_cast<Aid*>(replayControls),
                     static_cast<Aid*>(sound), static_cast<Aid*>(motionGraphs)}) {
        actions << aid->Actions();
    }
    actions << MakeSeparator(form);
    for (Aid* aid :
         {static_cast<Aid*>(encounter), static_cast<Aid*>(earlier), static_cast<Aid*>(dataCopy)}) {
        actions << aid->Actions();
    }
    actions << aids.emplace_back(new PresentationView(box, replay, format, form, *motionGraphs))
                   ->Actions();

    connect(keyboard, &KeyboardProbe::Moved, this, &PlotAids::TimeMoved);
    connect(mouse, &MouseProbe::Moved, this, &PlotAids::TimeMoved);
    connect(&replay, &FlightReplay::Started, this, [this] {
        keyboard->Hide(false); // the form describes the replay next
        TimeMoved();
    });
    connect(&replay, &FlightReplay::Moved, this, &PlotAids::TimeMoved);
    connect(&replay, &FlightReplay::Finished, this, &PlotAids::TimeMoved);
}

PlotAids::~PlotAids() = default;

QList<QAction*> PlotAids::Actions() {
    return actions;
}

std::span<KeptFlight> PlotAids::EarlierForPress() {
    return earlier->ForNextPress();
}

std::vector<Shot> PlotAids::Drew(const Shot& press, const PressResult& result) {
    return earlier->Drew(press, result.Extents, result.Flight);
}

void PlotAids::Drawn(const PressAnalysis& press) {
    view.SetExtents(press.Extents());
    speech.SetEarlier(false);
    points->Drawn(press);
    // The probes' moves while the aids hear of the press are told once, after.
    drawing = true;
    for (Aid* aid : aids) {
        aid->Drawn(press);
    }
    drawing = false;
    TimeMoved();
}

void PlotAids::Refused(const QString& why) {
    speech.SetEarlier(points->Press() != nullptr);
    for (Aid* aid : aids) {
        aid->Refused();
    }
    speech.Update(QString());
    speech.AnnounceInWindow(why);
}

void PlotAids::Announce(const QString& text) {
    speech.AnnounceInWindow(text);
}

void PlotAids::Describe(const QString& description) {
    speech.Describe(description);
}

QString PlotAids::ToolTip(double x, double y) {
    return mouse->ToolTip(x, y);
}

QList<const toolkit::Overlay*> PlotAids::CopiedOverlays() const {
    return timeMarks->Copied() << &keyPoints->Copied();
}

void PlotAids::TimeMoved() {
    if (drawing) {
        return;
    }
    // An aid may move a probe as it hears of a move (the keyboard's hides where the replay has not
    // come yet): then every aid hears of the time anew, rather than some of a time gone.
    if (telling) {
        again = true;
        return;
    }
    telling = true;
    do {
        again = false;
        const SharedTime now{.Probed = keyboard->Probed(),
                             .MouseProbed = mouse->Probed(),
                             .Replay = replay.IsRunning() ? std::optional<double>(replay.Time())
                                                          : std::nullopt};
        for (Aid* aid : aids) {
            aid->TimeMoved(now);
            if (again) {
                break;
            }
        }
    } while (again);
    telling = false;
}

} // namespace quiravel::ui
