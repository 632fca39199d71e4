// "Vista de presentación" (F5) on the offscreen screens of full_screen_screens.json: the projector
// of 1920 x 1080 at device pixel ratio 1 and, as projector_hidpi, at 2; and the toolkit's drawing
// of points for it.
//
// On 1920 x 1080 the plot, 6000 x 5000 twips, is the largest at 6:5 that leaves the readouts' strip
// its room: limited by the height, 1080 high and 1080 x 6 / 5 = 1296 wide, at the screen's left;
// the strip takes the other 624 pixels. A pixel of the drawing at 100 % (15 twips) is then
// 1080 / (5000 / 15) = 3.24 pixels, and a twip 0.216 pixels.
//
// Crossing: 1 = (0, 0, 0, 0, 10) flies level from the origin, x = 10 t, y = -4.9 t^2; 2 = (2, 20,
// 0, 0, 0) is dropped at x = 20 at t = 2; final time 5. The plot spans x from 0 to 50 and y from
// -122.5 to 0: sx = 600 + 96 x twips, sy = 500 + 160 t^2 twips for 1. The paths cross at (20,
// -19.6), (2520, 1140) twips, (544.32, 246.24) pixels in the view. 1's path falls 160 x 2 t / 96 x
// dt / dx = 0.333 t pixels per pixel across, less than 2 / 3 before t = 2; from t = 0.5 on it is
// 34.56 t^2 >= 8.6 pixels below the horizontal axis, which is at y = 0, on the plot area's top
// (500 twips, 108 pixels).

#include "ui/aids/colours.h"
#include "ui/aids/keyboard_probe.h"
#include "ui/aids/motion_graphs.h"
#include "ui/aids/motion_graphs_aid.h"
#include "ui/aids/motion_graphs_drawing.h"
#include "ui/aids/presentation_view.h"
#include "ui/aids/replay.h"
#include "ui/forms/form1.h"

#include "model/surface.h"
#include "toolkit/drawing_geometry.h"
#include "toolkit/drawing_record.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/picture_box.h"
#include "toolkit/zoom.h"

#include "main_form.h"
#include "support/actions.h"
#include "support/cases.h"
#include "support/setting_bars.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quiravel::ui {
namespace {

using test::Child;
using toolkit::DrawingGeometry;
using toolkit::DrawingRecord;

constexpr SimulationInput kCrossing{{0, 0, 0, 0, 10}, {2, 20, 0, 0, 0}, 5};
// In the view on 1920 x 1080, in its pixels.
constexpr double kPixelsPerTwip = 0.216;
constexpr QRect kPlotPixels{0, 0, 1296, 1080};
constexpr QRect kStripPixels{1296, 0, 624, 1080};

constexpr Rgb kWhite{255, 255, 255};

// WCAG's contrast of two colours: (L1 + 0.05) / (L2 + 0.05) of their relative luminances, the
// lighter's above.
double Contrast(QRgb a, QRgb b) {
    const auto luminance = [](QRgb c) {
        const auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb RgbOf(Rgb c) {
    return qRgb(c.red, c.green, c.blue);
}

// How many pixels of the image have each colour.
std::map<QRgb, int> ColoursOf(const QImage& image) {
    std::map<QRgb, int> colours;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            ++colours[line[x] | 0xff000000u];
        }
    }
    return colours;
}

// Whether `colour` is a tint of `base` towards white, as antialiasing blends an edge over white:
// white + a (base - white) for some 0 < a < 1, to within 3 in each channel.
bool IsTintOf(QRgb colour, QRgb base) {
    const int channels[3][2] = {
        {qRed(colour), qRed(base)}, {qGreen(colour), qGreen(base)}, {qBlue(colour), qBlue(base)}};
    int widest = 0;
    for (int c = 1; c < 3; ++c) {
        widest = channels[c][1] < channels[widest][1] ? c : widest;
    }
    if (channels[widest][1] == 255) {
        return false;
    }
    const double a = (255.0 - channels[widest][0]) / (255.0 - channels[widest][1]);
    if (a <= 0 || a >= 1) {
        return false;
    }
    for (const auto& channel : channels) {
        if (std::abs(255 + a * (channel[1] - 255) - channel[0]) > 3) {
            return false;
        }
    }
    return true;
}

struct Screen : test::NamedRow {
    const char* screen;
    double ratio;
};

// A Spanish main form shown and active on the screen of the row, its plot focused.
class PresentationTest : public testing::TestWithParam<Screen> {
protected:
    PresentationTest()
        : form(test::MainFormIn()) {
        EXPECT_EQ(toolkit::Zoom::Instance().Percent(), 100);
        test::ShowOn(*form, GetParam().screen);
        Activate(*form);
        plot = Child<toolkit::PictureBox>(form.get(), QStringLiteral("Picture1"));
        plot->setFocus();
    }
    ~PresentationTest() override {
        form.reset();
        toolkit::Zoom::Instance().Reset();
    }

    static void Activate(QWidget& window) {
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void Press(const SimulationInput& input) {
        EXPECT_TRUE(test::SetBars(*form, input));
        Child<QPushButton>(form.get(), QStringLiteral("Command1"))->click();
        plot->setFocus();
    }
    // A key as the keyboard gives it, to the window that is active.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWindow* active = QGuiApplication::focusWindow();
        ASSERT_NE(active, nullptr);
        QTest::keyClick(active, key, modifiers);
    }

    QWidget* Window() const {
        return form->findChild<QWidget*>(QStringLiteral("PresentationWindow"));
    }
    bool Shown() const { return Window() && Window()->isVisible(); }
    QWidget* ViewPlot() const {
        return Child<QWidget>(form.get(), QStringLiteral("PresentationPlot"));
    }
    // F5 on the form's focused plot: the view, active, with the focus on its plot.
    void Enter() {
        ASSERT_TRUE(plot->hasFocus());
        Key(Qt::Key_F5);
        ASSERT_TRUE(Shown());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
        ASSERT_TRUE(ViewPlot()->hasFocus());
    }
    // The view's plot as it is on the screen, in device pixels.
    QImage ViewImage() const {
        QCoreApplication::sendPostedEvents();
        return ViewPlot()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    double Ratio() const { return GetParam().ratio; }
    // The graphs against time the view shows, x, y, vx and vy.
    std::vector<QWidget*> ViewGraphs() const {
        std::vector<QWidget*> shown;
        for (const char* name : {"GraphX", "GraphY", "GraphVx", "GraphVy"}) {
            auto* graph =
                form->findChild<QWidget*>(QStringLiteral("Presentation") + QLatin1String(name));
            if (graph && graph->isVisible()) {
                shown.push_back(graph);
            }
        }
        return shown;
    }
    static QImage Grabbed(QWidget* widget) {
        QCoreApplication::sendPostedEvents();
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // G on the form's plot, then back to it: the graphs' window open behind the form.
    void OpenGraphs() {
        Key(Qt::Key_G);
        ASSERT_NE(form->findChild<MotionGraphsAid*>()->Window(), nullptr);
        Activate(*form);
        plot->setFocus();
    }

    std::unique_ptr<Form1> form;
    toolkit::PictureBox* plot = nullptr;
};

// The plot the largest at 6:5 at the screen's left, the readouts and their labels beside it as
// the form's boxes show them, on the form's screen; the form as it was.
TEST_P(PresentationTest, FillsTheScreenBesideTheReadouts) {
    Press(kCrossing);
    QAction* entry = test::ActionNamed(*plot, "Vista de presentación");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->objectName(), QStringLiteral("MenuPresentation"));
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F5));
    Enter();
    QScreen* screen = test::ScreenNamed(GetParam().screen);
    EXPECT_EQ(Window()->screen(), screen);
    EXPECT_TRUE(Window()->isFullScreen());
    EXPECT_EQ(Window()->geometry(), screen->geometry());
    EXPECT_EQ(Window()->devicePixelRatioF(), Ratio());
    EXPECT_EQ(ViewPlot()->geometry(), kPlotPixels);
    EXPECT_EQ(Child<QWidget>(form.get(), QStringLiteral("PresentationStrip"))->geometry(),
              kStripPixels);
    EXPECT_EQ(ViewImage().size(), kPlotPixels.size() * Ratio());
    for (int n = 12; n <= 19; ++n) {
        const QString box = Child<QLineEdit>(form.get(), QStringLiteral("Text%1").arg(n))->text();
        EXPECT_FALSE(box.isEmpty());
        EXPECT_EQ(Child<QLabel>(form.get(), QStringLiteral("PresentationText%1").arg(n))->text(),
                  box)
            << n;
    }
    const char* const rows[] = {"Posición Horizontal Final", "Posición Vertical Final",
                                "Ángulo Final", "Rapidez Final"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(
            Child<QLabel>(form.get(), QStringLiteral("PresentationLabel%1").arg(row + 1))->text(),
            QString::fromUtf8(rows[row]));
    }
    EXPECT_EQ(Child<QLabel>(form.get(), QStringLiteral("PresentationNumber1"))->text(),
              QStringLiteral("1"));
    EXPECT_EQ(Child<QLabel>(form.get(), QStringLiteral("PresentationNumber2"))->text(),
              QStringLiteral("2"));
    EXPECT_FALSE(form->IsFullScreen());
    EXPECT_EQ(form->ZoomFactor(), 1.0);
}

// Projectile 1's path at least 3 pixels thick down every column, and along its place: its top edge
// steps by a device pixel or two from a column to the next, where the plot magnified 3.24 times
// would step by 3 or more.
TEST_P(PresentationTest, PathsAreThickAndDrawnAtTheirPlace) {
    Press(kCrossing);
    Enter();
    const QImage image = ViewImage();
    const QRgb blue = RgbOf(PresentationColourOf(1));
    const double ratio = Ratio();
    std::optional<int> lastTop;
    int columns = 0;
    // x from 5 to 19: t from 0.5 to 1.9; clear of 2's path at 544 pixels.
    for (int column = static_cast<int>(std::ceil((600 + 96 * 5) * kPixelsPerTwip * ratio));
         column <= static_cast<int>((600 + 96 * 19) * kPixelsPerTwip * ratio); ++column) {
        const double t = ((column + 0.5) / ratio / kPixelsPerTwip - 600) / 96 / 10;
        const double y = (500 + 160 * t * t) * kPixelsPerTwip * ratio;
        // The first of projectile 1's pixels from 10 pixels above, and those below it.
        int top = static_cast<int>(y - 10 * ratio);
        while (top < y + 10 * ratio && image.pixel(column, top) != blue) {
            ++top;
        }
        int run = 0;
        while (image.pixel(column, top + run) == blue) {
            ++run;
        }
        ASSERT_GE(run, 3 * ratio) << column;
        // A square 4.05 pixels wide (1.25 pixels of the drawing) swept along a slope of at most
        // 0.64 covers at most 4.05 x 1.64 + 1 = 7.6 pixels of a column, rounded.
        EXPECT_LE(run, 8 * ratio) << column;
        EXPECT_NEAR(top + run / 2.0, y, 2 * ratio) << column;
        if (lastTop) {
            EXPECT_LE(std::abs(top - *lastTop), 2) << column;
        }
        lastTop = top;
        ++columns;
    }
    EXPECT_GE(columns, 289 * ratio); // from 233.3 to 523.6
}

// The strip's texts and the plot's tick labels at least 28 pixels high: the strip's fonts by their
// metrics, and the plot's lowest label, "-122,5" at the left of the vertical axis, by its ink,
// against the ink of the same text in a font 28 pixels high.
TEST_P(PresentationTest, TextsAreAtLeast28PixelsHigh) {
    Press(kCrossing);
    Enter();
    const auto* strip = Child<QWidget>(form.get(), QStringLiteral("PresentationStrip"));
    // The graphs against time, with texts in proportion to them, are not of the strip's type.
    QList<QWidget*> texts = strip->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    texts.removeAll(Child<QWidget>(strip, QStringLiteral("PresentationGraphs")));
    ASSERT_GE(texts.size(), 15); // the legend, the numbers, the labels and the readouts
    for (const QWidget* text : texts) {
        EXPECT_GE(QFontMetrics(text->font()).height(), 28) << text->objectName().toStdString();
    }
    QFont reference = toolkit::FormFont();
    reference.setPixelSize(28);
    const int least = QFontMetrics(reference).tightBoundingRect(QStringLiteral("-122,5")).height();
    // The label stands left of the vertical axis, 129.6 pixels, and of its tick, from about 972
    // pixels down.
    const QImage image = ViewImage();
    const double ratio = Ratio();
    int first = -1;
    int last = -1;
    for (int y = static_cast<int>(940 * ratio); y < static_cast<int>(1075 * ratio); ++y) {
        for (int x = 0; x < static_cast<int>(105 * ratio); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    ASSERT_GE(first, 0);
    EXPECT_GE((last - first + 1) / ratio, least);
}

// Every colour that covers the view's plot and strip, but for the tints towards white that
// antialiasing blends at the edges of another, at least 3:1 against the white they stand on,
// projectile 2's green among them; the plot's colours at rest, which are below that, nowhere.
TEST_P(PresentationTest, EveryColourStandsOutFromWhite) {
    Press(kCrossing);
    Key(Qt::Key_A); // keeps the presses from the next on
    SimulationInput faster = kCrossing;
    faster.Projectile1.Speed = 12;
    faster.Projectile2.X0 = 30;
    Press(faster);
    faster.Projectile1.Speed = 14;
    faster.Projectile2.X0 = 40;
    Press(faster);
    Key(Qt::Key_T);
    Enter();
    const QImage plotImage = ViewImage();
    const QImage stripImage =
        Child<QWidget>(form.get(), QStringLiteral("PresentationStrip"))->grab().toImage();
    const int area = static_cast<int>(std::lround(Ratio() * Ratio()));
    for (const QImage* image : {&plotImage, &stripImage}) {
        const std::map<QRgb, int> colours = ColoursOf(*image);
        EXPECT_GT(colours.at(RgbOf(kWhite)), image->width() * image->height() / 2);
        std::vector<QRgb> covering;
        for (const auto& [colour, pixels] : colours) {
            if (colour != RgbOf(kWhite) && pixels >= 200 * area) {
                covering.push_back(colour);
            }
        }
        for (const QRgb colour : covering) {
            if (std::any_of(covering.begin(), covering.end(),
                            [colour](QRgb base) { return IsTintOf(colour, base); })) {
                continue;
            }
            EXPECT_GE(Contrast(colour, RgbOf(kWhite)), 3.0)
                << qRed(colour) << ", " << qGreen(colour) << ", " << qBlue(colour) << ": "
                << colours.at(colour) << " pixels";
        }
    }
    const std::map<QRgb, int> colours = ColoursOf(plotImage);
    const QRgb green = RgbOf(PresentationColourOf(2));
    ASSERT_GT(colours.count(green), 0u);
    EXPECT_GT(colours.at(green), 200 * area);
    EXPECT_GE(Contrast(green, RgbOf(kWhite)), 3.0);
    // A blend at an edge may fall on one of them, here and there.
    for (const Rgb atRest : {kProjectile2Colour, kFadedTrajectoryColours.Projectile1,
                             kFadedTrajectoryColours.Projectile2}) {
        EXPECT_LT(colours.count(RgbOf(atRest)) ? colours.at(RgbOf(atRest)) : 0, 20 * area)
            << int(atRest.red) << ", " << int(atRest.green) << ", " << int(atRest.blue);
    }
}

// The crossing of the paths a dark-blue diamond on a white halo, and nothing of the plot red.
TEST_P(PresentationTest, TheCrossingIsADiamondOfNoRedOrGreen) {
    Press(kCrossing);
    Key(Qt::Key_E);
    Enter();
    const QImage image = ViewImage();
    const double ratio = Ratio();
    const QPoint crossing(static_cast<int>(2520 * kPixelsPerTwip * ratio),
                          static_cast<int>(1140 * kPixelsPerTwip * ratio));
    EXPECT_EQ(image.pixel(crossing), RgbOf(kPresentationColours.Mark));
    // White around the diamond's tips, on the halo, where projectile 1's path runs level.
    int white = 0;
    int mark = 0;
    const int reach = static_cast<int>(12 * ratio);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QRgb pixel = image.pixel(crossing + QPoint(dx, dy));
            white += pixel == RgbOf(kWhite) ? 1 : 0;
            mark += pixel == RgbOf(kPresentationColours.Mark) ? 1 : 0;
        }
    }
    EXPECT_GT(mark, 40 * ratio * ratio);
    EXPECT_GT(white, 0);
    for (const auto& [colour, pixels] : ColoursOf(image)) {
        const bool red = qRed(colour) > 2 * qGreen(colour) + 40 && qRed(colour) > qBlue(colour);
        EXPECT_FALSE(red) << qRed(colour) << ", " << qGreen(colour) << ", " << qBlue(colour);
    }
    EXPECT_GE(Contrast(RgbOf(kPresentationColours.Mark), RgbOf(kWhite)), 3.0);
}

// The plot's keys act in the view as on the form's plot: its entries' keys switch them, the arrows
// move the keyboard's probe, R replays, Space pauses; Esc takes back, one at a time, what an aid
// shows (the probe, the replay) before it leaves the view.
TEST_P(PresentationTest, ThePlotsKeysWorkThere) {
    Press(kCrossing);
    Enter();
    const QImage before = ViewImage();
    Key(Qt::Key_T);
    const toolkit::Overlay* marks = plot->OverlayNamed(QStringLiteral("time marks"));
    ASSERT_NE(marks, nullptr);
    EXPECT_TRUE(marks->IsShown());
    EXPECT_NE(ViewImage(), before); // the marks are painted in the view too
    struct Switch {
        Qt::Key key;
        const char* action;
    };
    for (const Switch s :
         {Switch{Qt::Key_P, "MenuKeyPoints"}, Switch{Qt::Key_V, "MenuVectors"},
          Switch{Qt::Key_E, "encounterAction"}, Switch{Qt::Key_A, "MenuKeepShots"}}) {
        auto* action = Child<QAction>(form.get(), QString::fromLatin1(s.action));
        EXPECT_FALSE(action->isChecked()) << s.action;
        Key(s.key);
        EXPECT_TRUE(action->isChecked()) << s.action;
    }
    auto* probe = form->findChild<KeyboardProbe*>();
    ASSERT_NE(probe, nullptr);
    Key(Qt::Key_Home);
    ASSERT_TRUE(probe->Probed());
    const std::size_t home = *probe->Probed();
    Key(Qt::Key_Right);
    ASSERT_TRUE(probe->Probed());
    EXPECT_NE(*probe->Probed(), home);
    Key(Qt::Key_End);
    Key(Qt::Key_Escape); // the probe's
    EXPECT_FALSE(probe->Probed());
    EXPECT_TRUE(Shown());
    auto* replay = form->findChild<FlightReplay*>();
    ASSERT_NE(replay, nullptr);
    replay->SetClock([] { return 0; }); // held at its start
    Key(Qt::Key_R);
    EXPECT_TRUE(replay->IsRunning());
    Key(Qt::Key_Space);
    EXPECT_TRUE(replay->IsPaused());
    Key(Qt::Key_Escape); // the replay's
    EXPECT_FALSE(replay->IsRunning());
    EXPECT_TRUE(Shown());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(plot->hasFocus());
}

// A widget given to stand beside the plot (the window of the graphs against time) goes into the
// strip below the readouts while the view holds it, and back without a parent when taken away.
TEST_P(PresentationTest, HoldsAWidgetBesideThePlot) {
    Press(kCrossing);
    auto* view = form->findChild<PresentationView*>();
    ASSERT_NE(view, nullptr);
    auto graphs = std::make_unique<QWidget>();
    graphs->setMinimumSize(200, 200);
    view->SetBeside(graphs.get());
    Enter();
    const auto* strip = Child<QWidget>(form.get(), QStringLiteral("PresentationStrip"));
    EXPECT_EQ(graphs->parentWidget(), strip);
    EXPECT_TRUE(graphs->isVisible());
    const QRect lastReadout =
        Child<QLabel>(form.get(), QStringLiteral("PresentationText19"))->geometry();
    EXPECT_GT(graphs->geometry().top(), lastReadout.bottom());
    EXPECT_LE(graphs->geometry().bottom(), strip->height());
    EXPECT_GE(graphs->height(), 200);
    EXPECT_EQ(ViewPlot()->geometry(), kPlotPixels); // the strip had room for it
    view->SetBeside(nullptr);
    EXPECT_EQ(graphs->parentWidget(), nullptr);
    EXPECT_FALSE(graphs->isVisible());
}

// With the graphs against time open, their four graphs stand beside the plot, two by two under
// the readouts, each 1.5 times its box's drawing area (3990 x 2470 twips: 399 x 247 pixels), on
// the screen and clear of the plot, the readouts and each other; both projectiles in each, their
// paths at least 3 pixels wide. The plot leaves them room, at its proportions.
TEST_P(PresentationTest, OpenGraphsStandBesideThePlot) {
    Press(kCrossing);
    OpenGraphs();
    Enter();
    const std::vector<QWidget*> graphs = ViewGraphs();
    ASSERT_EQ(graphs.size(), 4u);
    const QRect plotPlace = ViewPlot()->geometry();
    EXPECT_EQ(plotPlace.left(), 0);
    EXPECT_GE(plotPlace.width(), 960);
    EXPECT_LT(plotPlace.width(), kPlotPixels.width());
    EXPECT_NEAR(plotPlace.height(), plotPlace.width() * 5.0 / 6, 1);
    const auto* strip = Child<QWidget>(form.get(), QStringLiteral("PresentationStrip"));
    QRect readouts = Child<QWidget>(strip, QStringLiteral("PresentationLegend"))->geometry();
    for (const QLabel* label : strip->findChildren<QLabel*>()) {
        readouts |= label->geometry();
    }
    readouts.translate(strip->pos());
    std::vector<QRect> places;
    for (QWidget* graph : graphs) {
        const QRect place(graph->mapTo(Window(), QPoint(0, 0)), graph->size());
        const std::string name = graph->objectName().toStdString();
        EXPECT_NEAR(place.width(), 399, 1) << name;
        EXPECT_NEAR(place.height(), 247, 1) << name;
        EXPECT_TRUE(Window()->rect().contains(place)) << name;
        EXPECT_FALSE(place.intersects(plotPlace)) << name;
        EXPECT_FALSE(place.intersects(readouts)) << name;
        for (const QRect& other : places) {
            EXPECT_FALSE(place.intersects(other)) << name;
        }
        places.push_back(place);
        const QImage image = Grabbed(graph);
        EXPECT_EQ(image.size(), place.size() * Ratio()) << name;
        const std::map<QRgb, int> colours = ColoursOf(image);
        for (const Rgb colour : kGraphColours) {
            // Each path runs over at least two fifths of the time axis, about 140 pixels, 3 wide.
            const QRgb rgb = RgbOf(colour);
            EXPECT_GT(colours.count(rgb) ? colours.at(rgb) : 0, 300 * Ratio() * Ratio()) << name;
        }
    }
    // vx: projectile 1's 10, level, across the middle column.
    const QImage vx = Grabbed(graphs[2]);
    const int column = vx.width() / 2;
    const QRgb blue = RgbOf(kGraphColours[0]);
    int run = 0;
    int longest = 0;
    for (int y = 0; y < vx.height(); ++y) {
        run = vx.pixel(column, y) == blue ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_GE(longest, 3 * Ratio());
}

// The graphs follow their window: a move of the shared time (a key on the view's plot) and each
// frame of a replay draw them again; G on the view's plot closes the window and takes them away,
// the plot as without them, and G again brings them back, the view still in front.
TEST_P(PresentationTest, GraphsFollowTheirWindow) {
    Press(kCrossing);
    OpenGraphs();
    Enter();
    ASSERT_EQ(ViewGraphs().size(), 4u);
    const auto renders = [this] {
        std::vector<QImage> images;
        for (QWidget* graph : ViewGraphs()) {
            images.push_back(Grabbed(graph));
        }
        return images;
    };
    const std::vector<QImage> atRest = renders();
    Key(Qt::Key_Home); // the keyboard's probe, and the shared time, on projectile 1's launch
    const std::vector<QImage> probed = renders();
    ASSERT_EQ(probed.size(), 4u);
    for (std::size_t n = 0; n < probed.size(); ++n) {
        EXPECT_NE(probed[n], atRest[n]) << n;
        EXPECT_GT(ColoursOf(probed[n]).count(RgbOf(kSharedTimeColour)), 0u) << n;
    }
    auto* replay = form->findChild<FlightReplay*>();
    ASSERT_NE(replay, nullptr);
    qint64 now = 0;
    replay->SetClock([&now] { return now; });
    Key(Qt::Key_R);
    ASSERT_TRUE(replay->IsRunning());
    std::vector<QImage> last = renders();
    for (int frame = 1; frame <= 2; ++frame) {
        now += 700;
        replay->Frame();
        const std::vector<QImage> shown = renders();
        for (std::size_t n = 0; n < shown.size(); ++n) {
            EXPECT_NE(shown[n], last[n]) << frame << ", " << n;
        }
        last = shown;
    }
    replay->Stop();

    Key(Qt::Key_G);
    EXPECT_EQ(form->findChild<MotionGraphsAid*>()->Window(), nullptr);
    EXPECT_TRUE(ViewGraphs().empty());
    EXPECT_EQ(ViewPlot()->geometry(), kPlotPixels);
    EXPECT_TRUE(Shown());
    Key(Qt::Key_G);
    EXPECT_NE(form->findChild<MotionGraphsAid*>()->Window(), nullptr);
    EXPECT_EQ(ViewGraphs().size(), 4u);
    EXPECT_LT(ViewPlot()->width(), kPlotPixels.width());
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window()));
    EXPECT_TRUE(ViewPlot()->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Projector, PresentationTest,
                         testing::Values(Screen{"ratio_1", "projector", 1.0},
                                         Screen{"ratio_2", "projector_hidpi", 2.0}),
                         test::RowName());

// On a screen too small for graphs that can be read beside a plot that can (the graphs, 856
// pixels wide, would leave the plot 168 of 1024, or 424 of 1280), the view with the graphs open
// is the view without them.
class SmallScreenTest : public PresentationTest {};

TEST_P(SmallScreenTest, NoRoomNoGraphs) {
    Press(kCrossing);
    Enter();
    const QRect without = ViewPlot()->geometry();
    Key(Qt::Key_Escape);
    ASSERT_FALSE(Shown());
    OpenGraphs();
    Enter();
    EXPECT_TRUE(ViewGraphs().empty());
    EXPECT_EQ(ViewPlot()->geometry(), without);
}

INSTANTIATE_TEST_SUITE_P(Small, SmallScreenTest,
                         testing::Values(Screen{"xga", "xga", 1.0}, Screen{"hd", "hd_hidpi", 2.0}),
                         test::RowName());

// The graphs' zoom: 1.5 up to 1080 lines, then in proportion to the screen's height.
TEST(PresentationGraphsZoomTest, OneAndAHalfOn1080LinesAndInProportionAbove) {
    EXPECT_EQ(PresentationGraphsZoom(768), 1.5);
    EXPECT_EQ(PresentationGraphsZoom(1080), 1.5);
    EXPECT_EQ(PresentationGraphsZoom(1440), 2.0);
    EXPECT_EQ(PresentationGraphsZoom(2160), 3.0);
}

// Esc or F5 in the view, from a form in a window at 100 % or 125 % or in full screen: back to the
// form as it was, active, its plot focused; the program's zoom as it was.
struct Way : test::NamedRow {
    bool fullScreen;
    int percent;
    Qt::Key key;
};

class WayBackTest : public testing::TestWithParam<Way> {};

TEST_P(WayBackTest, BackToWhereTheFormWas) {
    const Way& way = GetParam();
    std::unique_ptr<Form1> form = test::MainFormIn();
    test::ShowOn(*form, "projector");
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_EQ(test::ZoomUpTo(way.percent), way.percent);
    if (way.fullScreen) {
        form->SetFullScreen(true);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return form->geometry() == test::ScreenNamed("projector")->geometry(); },
            test::kPatienceMs));
    }
    EXPECT_TRUE(test::SetBars(*form, kCrossing));
    Child<QPushButton>(form.get(), QStringLiteral("Command1"))->click();
    auto* plot = Child<toolkit::PictureBox>(form.get(), QStringLiteral("Picture1"));
    plot->setFocus();
    QCoreApplication::processEvents();
    const QRect geometry = form->geometry();
    const double factor = form->ZoomFactor();
    const QRect plotGeometry = plot->geometry();

    QTest::keyClick(form->windowHandle(), Qt::Key_F5);
    auto* window = form->findChild<QWidget*>(QStringLiteral("PresentationWindow"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->windowHandle(), way.key);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(plot->hasFocus());
    EXPECT_EQ(form->IsFullScreen(), way.fullScreen);
    EXPECT_EQ(form->geometry(), geometry);
    EXPECT_EQ(form->ZoomFactor(), factor);
    EXPECT_EQ(plot->geometry(), plotGeometry);
    EXPECT_EQ(toolkit::Zoom::Instance().Percent(), way.percent);
    EXPECT_FALSE(Child<QAction>(form.get(), QStringLiteral("MenuPresentation"))->isChecked());
    // And in again, as the first time.
    QTest::keyClick(form->windowHandle(), Qt::Key_F5);
    EXPECT_TRUE(window->isVisible());
    form.reset();
    toolkit::Zoom::Instance().Reset();
}

INSTANTIATE_TEST_SUITE_P(Ways, WayBackTest,
                         testing::Values(Way{"window_esc", false, 100, Qt::Key_Escape},
                                         Way{"window_f5", false, 100, Qt::Key_F5},
                                         Way{"zoomed_esc", false, 125, Qt::Key_Escape},
                                         Way{"full_screen_esc", true, 100, Qt::Key_Escape},
                                         Way{"full_screen_f5", true, 100, Qt::Key_F5}),
                         test::RowName());

// The view's place on screens of other sizes, worked by hand: the largest 6:5 that leaves the
// strip its width, in the middle from top to bottom.
struct Layout : test::NamedRow {
    QSize screen;
    int strip;
    QRect plot;
    QRect rest;
    double zoom;
};

class LayoutTest : public testing::TestWithParam<Layout> {};

TEST_P(LayoutTest, LargestAtSixFifthsBesideTheStrip) {
    const Layout& l = GetParam();
    const PresentationLayout laid = LayOutPresentation(l.screen, l.strip);
    EXPECT_EQ(laid.Plot, l.plot);
    EXPECT_EQ(laid.Strip, l.rest);
    EXPECT_NEAR(laid.Zoom, l.zoom, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutTest,
    testing::Values(
        // 1080 x 6 / 5 = 1296 leaves 624 >= 600.
        Layout{"projector", {1920, 1080}, 600, {0, 0, 1296, 1080}, {1296, 0, 624, 1080}, 3.24},
        // 1220 wide: zoom 1220 x 15 / 6000 = 3.05, 1016.67 high, from (1080 - 1017) / 2 = 31.
        Layout{"narrow_room", {1920, 1080}, 700, {0, 31, 1220, 1017}, {1220, 0, 700, 1080}, 3.05},
        // 600 x 500 at 1.5, from (768 - 500) / 2 = 134.
        Layout{"xga", {1024, 768}, 424, {0, 134, 600, 500}, {600, 0, 424, 768}, 1.5}),
    test::RowName());

// The toolkit's points for the view: a square of the size given around the point's exact place,
// in its mapped colour; a dashed colour's points joined into dashes, broken between paths.
TEST(PointStyleTest, SquaresAtTheirPlaceAndDashesAlongThePoints) {
    DrawingRecord record;
    constexpr Rgb kFrom{1, 2, 3};
    constexpr Rgb kTo{0, 0, 200};
    constexpr Rgb kDashedFrom{4, 5, 6};
    constexpr Rgb kDashedTo{0, 120, 0};
    // At zoom 2 a twip is 2 / 15 pixels: (157.5, 157.5) twips stands at (21, 21); at rest it
    // would fill its pixel of the drawing, 10, pixels 20 and 21.
    record.Point(157.5F, 157.5F, kFrom);
    // Dashed along y = 60 pixels (450 twips): points every pixel from x = 0 to 40, then from 60 to
    // 99, 20 pixels apart between them.
    for (int x = 0; x <= 40; ++x) {
        record.Point(static_cast<float>(x * 7.5), 450, kDashedFrom);
    }
    for (int x = 60; x < 100; ++x) {
        record.Point(static_cast<float>(x * 7.5), 450, kDashedFrom);
    }
    const DrawingGeometry geometry(2, 1, QSize(100, 100));
    QImage image = record.BlankImage(geometry);
    record.Render(image, geometry, toolkit::FormFont(), 0, record.CallCount(),
                  {.size = 5,
                   .colours = {{kFrom, kTo}, {kDashedFrom, kDashedTo, true}},
                   .dash = 10,
                   .gap = 10,
                   .join = 5});
    // The square from 21 - 2.5 = 18.5, rounded to 19, 5 pixels wide: 19 to 23.
    for (int y = 16; y < 27; ++y) {
        for (int x = 16; x < 27; ++x) {
            const bool inside = x >= 19 && x <= 23 && y >= 19 && y <= 23;
            EXPECT_EQ(image.pixel(x, y), inside ? RgbOf(kTo) : RgbOf(kWhite)) << x << ", " << y;
        }
    }
    // Dashes: on from 0 to 10, off to 20, on to 30, off to 40; the second path goes on along the
    // dashes from where the first ended, 40 = 2 x 20 along: on from 60 to 70, off to 80, on to 90;
    // nothing between the two.
    const QRgb dashed = RgbOf(kDashedTo);
    for (const int x : {2, 5, 8, 22, 25, 28, 62, 65, 68, 82, 85, 88}) {
        EXPECT_EQ(image.pixel(x, 60), dashed) << x;
    }
    for (const int x : {12, 15, 18, 32, 35, 38, 45, 50, 55, 72, 75, 78}) {
        EXPECT_EQ(image.pixel(x, 60), RgbOf(kWhite)) << x;
    }
    // 5 pixels wide around y = 60: 57.5 to 62.5, rows 58 to 61 whole.
    EXPECT_EQ(image.pixel(5, 58), dashed);
    EXPECT_EQ(image.pixel(5, 61), dashed);
    EXPECT_EQ(image.pixel(5, 56), RgbOf(kWhite));
    EXPECT_EQ(image.pixel(5, 63), RgbOf(kWhite));
}

} // namespace
} // namespace quiravel::ui
