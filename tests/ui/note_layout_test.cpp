// The notes over the main form's plot as the plot shows them: the replay's clock, the encounter's
// note (E) and the keyboard probe's, each where it covers no drawn point of either path, no label
// of the axes and no other note, at every stop of the probe and every frame of a replay; and a
// note with no free place left translucent.
//
// A note's box is what the figures overlay paints it in (FiguresOverlay::NoteBox, device-
// independent pixels of the drawing area); a drawn point is the device pixels its pixel of the
// drawing covers (DrawingGeometry::Span); a label is the ink of the record's texts rendered alone
// in the box's font, so that the rectangles the layout works with are checked against what is
// drawn.

#include "ui/aids/note_layout.h"
#include "ui/forms/form1.h"

#include "toolkit/figures_overlay.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"
#include "toolkit/zoom.h"

#include "main_form.h"
#include "replay_driver.h"
#include "support/cases.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QRectF>
#include <QTest>

#include <cstddef>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace quiravel::ui {
namespace {

using test::Child;
using toolkit::FiguresOverlay;

// Lesson 3 of the guide: the dart from the origin at 45 degrees and 30 at the target dropped from
// (50, 50), final time 3; they meet at t = 2.36 at (50, 22.8).
constexpr SimulationInput kDart{{0, 0, 0, 45, 30}, {0, 50, 50, 0, 0}, 3};
// The guide's second question: the dart a second later, final time 4; the paths cross where the
// two pass at different times, and the note has a line for the crossing.
constexpr SimulationInput kLateDart{{1, 0, 0, 45, 30}, {0, 50, 50, 0, 0}, 4};

struct ShownNote {
    QRect box;
    bool translucent;
    std::string text;
};

class NoteLayoutTest {
protected:
    NoteLayoutTest()
        : form(test::MainFormIn())
        , drive(*form) {}
    void ShowOn(const char* screen) {
        test::ShowOn(*form, screen);
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    ~NoteLayoutTest() {
        form.reset();
        toolkit::Zoom::Instance().Reset();
    }

    void Press(const SimulationInput& input) {
        drive.Set(input);
        drive.Press();
        drive.plot->setFocus();
        ASSERT_TRUE(drive.plot->hasFocus());
    }
    void Key(Qt::Key key) { QTest::keyClick(form->windowHandle(), key); }
    void Encounter() {
        auto* action = form->findChild<QAction*>(QStringLiteral("encounterAction"));
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    // The notes of the plot's shown overlays.
    std::vector<ShownNote> Notes() const {
        const toolkit::DrawingGeometry geometry = drive.plot->Geometry();
        std::vector<ShownNote> notes;
        for (const char* name : {"replay time", "encounter", "probe"}) {
            const auto* overlay = dynamic_cast<const FiguresOverlay*>(
                drive.plot->OverlayNamed(QString::fromLatin1(name)));
            EXPECT_NE(overlay, nullptr) << name;
            if (overlay == nullptr || !overlay->IsShown()) {
                continue;
            }
            for (const FiguresOverlay::Note& note : overlay->Shown().Notes) {
                notes.push_back({FiguresOverlay::NoteBox(note, geometry), note.translucent,
                                 note.text.toStdString()});
            }
        }
        return notes;
    }

    // The device-independent rectangles of the drawn points.
    std::vector<QRectF> PointPixels() const {
        const toolkit::DrawingGeometry geometry = drive.plot->Geometry();
        const double ratio = geometry.Ratio();
        std::vector<QRectF> points;
        for (const toolkit::DrawingRecord::Call& call : drive.plot->Record().Calls()) {
            if (call.kind == toolkit::DrawingRecord::Kind::Point) {
                const toolkit::DeviceSpan xs = geometry.Span(toolkit::TwipsToPixelIndex(call.x1));
                const toolkit::DeviceSpan ys = geometry.Span(toolkit::TwipsToPixelIndex(call.y1));
                points.emplace_back(QPointF(xs.begin / ratio, ys.begin / ratio),
                                    QPointF(xs.end / ratio, ys.end / ratio));
            }
        }
        return points;
    }

    // The centres of the device pixels that the labels' ink covers, device-independent.
    std::vector<QPointF> LabelInk() const {
        const toolkit::DrawingRecord& record = drive.plot->Record();
        toolkit::DrawingRecord texts;
        texts.SetColours(Qt::white, Qt::black);
        for (const toolkit::DrawingRecord::Call& call : record.Calls()) {
            if (call.kind == toolkit::DrawingRecord::Kind::Text) {
                texts.MoveTo(call.x1, call.y1);
                texts.PrintText(record.TextOf(call).toStdString());
            }
        }
        const toolkit::DrawingGeometry geometry = drive.plot->Geometry();
        const QImage image = texts.Rendered(geometry, drive.plot->font());
        std::vector<QPointF> ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    ink.emplace_back((x + 0.5) / geometry.Ratio(), (y + 0.5) / geometry.Ratio());
                }
            }
        }
        return ink;
    }

    // No opaque note over a drawn point or a label's ink, no two notes over each other; the
    // translucent notes found in `translucent`.
    testing::AssertionResult NothingHidden(int* translucent = nullptr) const {
        const std::vector<ShownNote> notes = Notes();
        std::ostringstream faults;
        const std::vector<QRectF> points = PointPixels();
        const std::vector<QPointF> ink = LabelInk();
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const ShownNote& note = notes[i];
            if (note.translucent) {
                if (translucent) {
                    ++*translucent;
                }
                continue;
            }
            const QRectF box(note.box);
            int hidden = 0;
            for (const QRectF& point : points) {
                hidden += box.intersects(point) ? 1 : 0;
            }
            int inked = 0;
            for (const QPointF& at : ink) {
                inked += box.contains(at) ? 1 : 0;
            }
            if (hidden > 0 || inked > 0) {
                faults << "\"" << note.text << "\" hides " << hidden << " points and " << inked
                       << " label pixels; ";
            }
            for (std::size_t j = i + 1; j < notes.size(); ++j) {
                if (note.box.intersects(notes[j].box)) {
                    faults << "\"" << note.text << "\" overlaps \"" << notes[j].text << "\"; ";
                }
            }
        }
        if (faults.str().empty()) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << faults.str();
    }

    std::unique_ptr<Form1> form;
    test::ReplayDriver drive;
};

// On the screens of zoom_screens.json: "large" at pixel ratio 1, "retina" at 2.
struct NotesCase : test::NamedRow {
    SimulationInput input;
    const char* screen;
    int percent;
    bool fullScreen;
};

const NotesCase kNotesCases[] = {
    {{"dart"}, kDart, "large", 100, false},
    {{"dart_at_200"}, kDart, "large", 200, false},
    {{"dart_on_retina"}, kDart, "retina", 100, false},
    {{"dart_in_full_screen"}, kDart, "wide", 100, true},
    {{"late_dart"}, kLateDart, "large", 100, false},
    {{"late_dart_at_150_on_retina"}, kLateDart, "retina", 150, false},
};

class PlacedNotesTest : public NoteLayoutTest, public testing::TestWithParam<NotesCase> {
protected:
    void SetUp() override {
        const NotesCase& c = GetParam();
        ShowOn(c.screen);
        ASSERT_EQ(test::ZoomUpTo(c.percent), c.percent);
        if (c.fullScreen) {
            Key(Qt::Key_F11);
            ASSERT_TRUE(QTest::qWaitFor([this] { return form->isFullScreen(); }));
        }
        Press(c.input);
    }
};

TEST_P(PlacedNotesTest, EncounterHidesNothing) {
    Encounter();
    ASSERT_EQ(Notes().size(), 1U);
    EXPECT_TRUE(NothingHidden());
}

TEST_P(PlacedNotesTest, ProbeAndEncounterHideNothingAtAnyStop) {
    Encounter();
    Key(Qt::Key_Home);
    // Every stop of both flights' walks and of the crossings'.
    for (int walk = 0; walk < 3; ++walk) {
        for (int step = 0; step < 60; ++step) {
            ASSERT_EQ(Notes().size(), 2U) << walk << ", " << step;
            EXPECT_TRUE(NothingHidden()) << "walk " << walk << ", step " << step;
            Key(Qt::Key_Right);
        }
        Key(Qt::Key_Down);
    }
}

TEST_P(PlacedNotesTest, ReplayClockHidesNothingAtAnyFrame) {
    Encounter();
    drive.Choose();
    for (qint64 ms = 0; ms <= 4000; ms += 50) {
        drive.At(ms);
        if (!drive.replay->IsRunning()) {
            break;
        }
        ASSERT_EQ(Notes().size(), 2U) << ms;
        EXPECT_TRUE(NothingHidden()) << "at " << ms << " ms";
    }
}

INSTANTIATE_TEST_SUITE_P(Plots, PlacedNotesTest, testing::ValuesIn(kNotesCases), test::RowName());

} // namespace
} // namespace quiravel::ui
