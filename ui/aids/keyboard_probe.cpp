#include "ui/aids/keyboard_probe.h"

#include "model/marks.h"
#include "toolkit/form.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"
#include "ui/actions.h"
#include "ui/aids/announcements.h"
#include "ui/aids/colours.h"
#include "ui/aids/note_layout.h"
#include "ui/aids/plot_points.h"
#include "ui/aids/plot_speech.h"
#include "ui/aids/plot_view.h"
#include "ui/aids/replay.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>

#include <utility>
#include <vector>

namespace quiravel::ui {

namespace {

// Two rings, one inside the other, a line of two pixels, in pixels of the drawing.
constexpr double kRingRadius = 6;

// The probe's text as its box shows it: the name, the time and the position, the velocity.
QString NoteText(const QString& text) {
    QString note = text;
    return note.replace(QStringLiteral(": t = "), QStringLiteral(":\nt = "))
        .replace(QStringLiteral("; vx = "), QStringLiteral(";\nvx = "));
}

} // namespace

KeyboardProbe::KeyboardProbe(PlotPoints& plotPoints, const FlightReplay& flightReplay,
                             PlotSpeech& plotSpeech, QWidget& form)
    : QObject(&form)
    , points(plotPoints)
    , replay(flightReplay)
    , speech(plotSpeech) {
    setObjectName(QStringLiteral("KeyboardProbe"));
    figures.SetName(QStringLiteral("probe"));
    toolkit::PictureBox& box = points.View().Box();
    box.AddOverlay(figures);
    NoteLayout::Of(box).Add(NoteLayout::Rank::Probe, figures, *this);
    box.installEventFilter(this);
    connect(&points, &PlotPoints::Changed, this, &KeyboardProbe::PointsChanged);
    // A zoom step of the form, the program's or in full screen its own, shows it again where it
    // was, its rings at the new zoom.
    toolkit::ConnectZoomChanged(&form, this, [this] {
        if (probe) {
            Show(*probe, true);
        }
    });
    QAction* describe = MakeAction(form, {.Name = "MenuDescribe",
                                          .Text = QStringLiteral("Describir"),
                                          .Keys = {QKeySequence(Qt::Key_D)}});
    connect(describe, &QAction::triggered, this, [this] { speech.Announce(speech.Description()); });
    QAction* information = MakeAction(form, {.Name = "MenuInformation",
                                             .Text = QString::fromUtf8("Información"),
                                             .Keys = {QKeySequence(Qt::Key_I)}});
    connect(information, &QAction::triggered, this,
            [this] { speech.Announce(probe ? WholeText(PointAt(*probe)) : speech.Description()); });
    actions = {describe, information};
}

QList<QAction*> KeyboardProbe::Actions() {
    return actions;
}

QString KeyboardProbe::WholeText(const NamedPoint& point) {
    return point.Details.isEmpty() ? point.Spoken
                                   : point.Spoken + QStringLiteral(", ") + point.Details;
}

void KeyboardProbe::Drawn(const PressAnalysis& /*press*/) {
    Hide(false); // the form gives the new description next
}

void KeyboardProbe::Refused() {
    Hide(true);
}

void KeyboardProbe::TimeMoved(const SharedTime& now) {
    if (now.Probed && !Counts(*now.Probed)) {
        Hide(true);
    }
}

std::optional<std::size_t> KeyboardProbe::Probed() const {
    if (!probe) {
        return std::nullopt;
    }
    return points.Places().Walks[probe->walk][probe->place];
}

bool KeyboardProbe::Counts(std::size_t point) const {
    return points.Places().Points[point].T <= replay.Time();
}

const NamedPoint& KeyboardProbe::PointAt(Place at) const {
    const ProbePoints& all = points.Places();
    return all.Points[all.Walks[at.walk][at.place]];
}

void KeyboardProbe::PointsChanged() {
    if (!probe) {
        return;
    }
    if (probe->walk >= points.MarkWalks()) {
        Hide(true); // its point may be gone
        return;
    }
    Show(*probe, true); // the marks come first, in the same walks
}

bool KeyboardProbe::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Esc hides a shown probe before it reaches any shortcut of the window; while a replay
        // runs it is the replay's.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && probe &&
            !replay.IsRunning()) {
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier || !points.Press()) {
            return false; // nothing drawn yet to look at
        }
        switch (key->key()) {
        case Qt::Key_Escape:
            if (!probe || replay.IsRunning()) {
                return false;
            }
            Hide(true);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
            Walk(key->key());
            return true;
        default:
            return false;
        }
    }
    default:
        return false;
    }
}

void KeyboardProbe::Walk(int key) {
    const ProbePoints& all = points.Places();
    const std::size_t walks = all.Walks.size();
    if (walks == 0) {
        return;
    }
    const auto last = [&](std::size_t walk) -> std::optional<Place> {
        const std::vector<std::size_t>& along = all.Walks[walk];
        for (std::size_t place = along.size(); place-- > 0;) {
            if (Counts(along[place])) {
                return Place{walk, place};
            }
        }
        return std::nullopt;
    };
    std::optional<Place> to;
    if (!probe || key == Qt::Key_Home) {
        if (key == Qt::Key_End) {
            to = last(0);
        } else if (!all.Walks[0].empty() && Counts(all.Walks[0][0])) {
            to = Place{0, 0};
        }
    } else if (key == Qt::Key_End) {
        to = last(probe->walk);
    } else if (key == Qt::Key_Right || key == Qt::Key_Left) {
        const std::vector<std::size_t>& along = all.Walks[probe->walk];
        const std::size_t place = key == Qt::Key_Right ? probe->place + 1 : probe->place - 1;
        if (place < along.size() && Counts(along[place])) { // below 0 wraps past the size
            to = Place{probe->walk, place};
        }
    } else {
        // The mark of the next (Down) or previous (Up) walk nearest in time.
        const std::size_t walk = (probe->walk + (key == Qt::Key_Down ? 1 : walks - 1)) % walks;
        const NamedPoint& from = PointAt(*probe);
        const std::optional<MarkKind> kind =
            from.Mark ? std::optional<MarkKind>(from.Mark->Kind) : std::nullopt;
        to = NearestInWalk(walk, from.T, kind);
    }
    const bool same = to && probe && to->walk == probe->walk && to->place == probe->place;
    if (to && !same) {
        Show(*to);
    } else if (probe && key != Qt::Key_Up && key != Qt::Key_Down) {
        // Right and End at the last point that counts, Left and Home at the first.
        const bool back = key == Qt::Key_Left || key == Qt::Key_Home;
        speech.Announce(AnnouncementText(back ? Announcement::WalkStart : Announcement::WalkEnd));
    }
}

void KeyboardProbe::Show(Place at, bool anew) {
    if (!anew && probe && probe->walk == at.walk && probe->place == at.place) {
        return;
    }
    probe = at;
    const NamedPoint& point = points.Named(points.Places().Walks[at.walk][at.place]);
    const auto x = static_cast<float>(point.X);
    const auto y = static_cast<float>(point.Y);
    const Rgb colour = ColourOf(point);
    // The note clear of the rings (placed by NoteLayout).
    const auto reach = static_cast<float>((kRingRadius + 1) * toolkit::kTwipsPerPixel);
    toolkit::FiguresOverlay::Figures shown;
    shown.Rings = {{x, y, kRingRadius, colour}, {x, y, kRingRadius + 1, colour}};
    shown.Notes = {{x - reach, y - reach, x + reach, y + reach, NoteText(point.Text)}};
    figures.SetFigures(std::move(shown));
    figures.SetShown(true);
    NoteLayout::Of(points.View().Box()).Arrange();
    speech.SetLead(WholeText(point));
    // Shown anew, its description changes without a word: the probe has not moved.
    speech.Update(anew ? QString() : point.Spoken);
    emit Moved();
}

void KeyboardProbe::Hide(bool describe) {
    if (!probe) {
        return;
    }
    probe.reset();
    figures.SetShown(false);
    NoteLayout::Of(points.View().Box()).Arrange();
    speech.SetLead(QString());
    if (describe) {
        speech.Update(QString()); // said by nothing: the plot has not changed
    }
    emit Moved();
}

void KeyboardProbe::ShowAt(int projectile, double t) {
    if (!points.Press()) {
        return;
    }
    const ProbePoints& all = points.Places();
    for (std::size_t walk = 0; walk < points.MarkWalks(); ++walk) {
        const std::vector<std::size_t>& along = all.Walks[walk];
        if (along.empty() || all.Points[along.front()].Projectile != projectile ||
            all.Points[along.front()].Shot != 0) {
            continue;
        }
        if (const std::optional<Place> nearest = NearestInWalk(walk, t)) {
            Show(*nearest);
        }
        return;
    }
}

std::optional<KeyboardProbe::Place> KeyboardProbe::NearestInWalk(std::size_t walk, double t,
                                                                 std::optional<MarkKind> kind) {
    const ProbePoints& all = points.Places();
    FlightMarks marks;
    std::vector<std::size_t> places;
    const std::vector<std::size_t>& along = all.Walks[walk];
    for (std::size_t place = 0; place < along.size(); ++place) {
        const NamedPoint& point = all.Points[along[place]];
        if (Counts(along[place])) {
            // A point that is no mark is found by its time alone.
            marks.push_back(point.Mark ? *point.Mark
                                       : FlightMark{MarkKind::TimeMark, FlightState{point.T}});
            places.push_back(place);
        }
    }
    if (const std::optional<std::size_t> nearest = NearestMarkInTime(marks, t, kind)) {
        return Place{walk, places[*nearest]};
    }
    return std::nullopt;
}

} // namespace quiravel::ui
