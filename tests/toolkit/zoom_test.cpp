#include "toolkit/zoom.h"

#include "toolkit/form.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>
#include <utility>
#include <vector>

namespace quiravel::toolkit {
namespace {

// Each test starts at 100 % and leaves the zoom there.
class ZoomTest : public testing::Test {
protected:
    ZoomTest() { EXPECT_EQ(zoom.Percent(), 100); }
    ~ZoomTest() override { zoom.Reset(); }

    Zoom& zoom = Zoom::Instance();
};

TEST_F(ZoomTest, GoesThroughItsStepsAndStopsAtBothEnds) {
    QSignalSpy changes(&zoom, &Zoom::Changed);
    EXPECT_FALSE(zoom.CanZoomOut());
    zoom.ZoomOut();
    EXPECT_EQ(zoom.Percent(), 100);
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        zoom.ZoomIn();
        seen.push_back(zoom.Percent());
    }
    EXPECT_EQ(seen, (std::vector<int>{125, 150, 175, 200, 250, 300, 300, 300}));
    EXPECT_EQ(zoom.Factor(), 3.0);
    EXPECT_FALSE(zoom.CanZoomIn());
    EXPECT_TRUE(zoom.CanZoomOut());
    zoom.ZoomOut();
    EXPECT_EQ(zoom.Factor(), 2.5);
    zoom.Reset();
    EXPECT_EQ(zoom.Factor(), 1.0);
    // One signal for each change, none for a step that changes nothing.
    ASSERT_EQ(changes.count(), 8);
    EXPECT_EQ(changes.at(0).at(0).toDouble(), 1.25);
    EXPECT_EQ(changes.at(2).at(0).toDouble(), 1.75);
    EXPECT_EQ(changes.at(6).at(0).toDouble(), 2.5);
    EXPECT_EQ(changes.at(7).at(0).toDouble(), 1.0);
}

// The offscreen screen is 800 x 800, and a form's window has a frame of 2 pixels all round. A form
// of 6000 x 6000 twips is 400 x 400 pixels at 100 %: 704 pixels wide with its frame at 175 %, 804
// at 200 %.
TEST_F(ZoomTest, StopsAtTheLargestStepAtWhichEveryFormFitsItsScreen) {
    Form small(QStringLiteral("small"), 3000, 3000); // 600 + 4 at 300 %: fits
    small.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&small));
    Form large(QStringLiteral("large"), 6000, 6000);
    large.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&large));
    for (int i = 0; i < 6; ++i) {
        zoom.ZoomIn();
    }
    EXPECT_EQ(zoom.Percent(), 175);
    EXPECT_FALSE(zoom.CanZoomIn());
    EXPECT_EQ(large.size(), QSize(700, 700));
    EXPECT_EQ(large.frameGeometry().size(), QSize(704, 704));
    // A hidden form still counts: it comes back at this zoom.
    large.Hide();
    EXPECT_FALSE(zoom.CanZoomIn());
}

TEST_F(ZoomTest, ComesDownWhenAFormThatDoesNotFitIsFirstShown) {
    for (int i = 0; i < 6; ++i) {
        zoom.ZoomIn();
    }
    ASSERT_EQ(zoom.Percent(), 300);
    Form large(QStringLiteral("large"), 6000, 6000);
    EXPECT_EQ(large.size(), QSize(1200, 1200)); // made at the zoom
    large.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&large));
    EXPECT_EQ(zoom.Percent(), 175);
    EXPECT_EQ(large.size(), QSize(700, 700));
    EXPECT_TRUE(test::IsCentred(large));
}

// A window counts as its registration says, whatever it is, while the registration lives: moved,
// it still counts; emptied, it no longer does.
TEST_F(ZoomTest, ARegisteredWindowCapsTheZoomWhileItsRegistrationLives) {
    double largest = 1.5; // the largest factor at which the window fits
    Zoom::Registration registration =
        zoom.Register([&largest](double factor) { return factor <= largest; });
    EXPECT_EQ(test::ZoomUpTo(300), 150);
    EXPECT_FALSE(zoom.CanZoomIn());
    // Asked again each time: the window no longer fits at 150 %.
    largest = 1.25;
    zoom.FitScreens();
    EXPECT_EQ(zoom.Percent(), 125);
    Zoom::Registration moved = std::move(registration);
    registration = Zoom::Registration();
    EXPECT_FALSE(zoom.CanZoomIn());
    moved = Zoom::Registration();
    EXPECT_TRUE(zoom.CanZoomIn());
    EXPECT_EQ(test::ZoomUpTo(300), 300);
}

// Windows that did not register do not count: a plain window larger than its screen, and a form's
// child window.
TEST_F(ZoomTest, WindowsThatAreNotRegisteredDoNotCount) {
    QWidget plain;
    plain.resize(1000, 1000);
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    Form small(QStringLiteral("small"), 3000, 3000);
    QWidget child(&small, Qt::Tool);
    child.resize(900, 900);
    small.Show();
    child.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&child));
    EXPECT_EQ(test::ZoomUpTo(300), 300);
}

// A form counts while it is loaded: closed with its close box, or destroyed, it no longer holds the
// zoom back.
struct Leaving : test::NamedRow {
    bool destroyed; // else closed
};

class FormLeavingTest : public ZoomTest, public testing::WithParamInterface<Leaving> {};

TEST_P(FormLeavingTest, AFormThatIsGoneNoLongerCapsTheZoom) {
    auto large = std::make_unique<Form>(QStringLiteral("large"), 6000, 6000);
    large->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(large.get()));
    ASSERT_EQ(test::ZoomUpTo(300), 175);
    if (GetParam().destroyed) {
        large.reset();
    } else {
        large->close();
        ASSERT_TRUE(large->IsUnloaded());
    }
    EXPECT_TRUE(zoom.CanZoomIn());
    EXPECT_EQ(test::ZoomUpTo(300), 300);
}

INSTANTIATE_TEST_SUITE_P(Ways, FormLeavingTest,
                         testing::Values(Leaving{"closed", false}, Leaving{"destroyed", true}),
                         test::RowName());

struct Placing : test::NamedRow {
    QSize frame;
    QPointF centre;
    QRect area;
    QPoint topLeft;
};

class PlaceInAreaTest : public testing::TestWithParam<Placing> {};

TEST_P(PlaceInAreaTest, CentresMovesInsideOrStartsAtTheAreasStart) {
    const Placing& p = GetParam();
    EXPECT_EQ(PlaceInArea(p.frame, p.centre, p.area), QRect(p.topLeft, p.frame));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceInAreaTest,
    testing::Values(
        // 729 x 535 centred on (400, 400): 400 - 364.5 and 400 - 267.5, rounded down.
        Placing{"centred", {729, 535}, {400, 400}, {0, 0, 800, 800}, {35, 132}},
        Placing{"centred_on_a_screen_to_the_right",
                {729, 535},
                {1200, 300},
                {800, 0, 800, 600},
                {835, 32}},
        // The centre would put it past the right and the bottom edges.
        Placing{"moved_in_from_the_right", {300, 200}, {780, 790}, {0, 0, 800, 800}, {500, 600}},
        Placing{"moved_in_from_the_left", {300, 200}, {10, -50}, {0, 0, 800, 800}, {0, 0}},
        // An area with a panel on top: it starts at y 30.
        Placing{"under_a_panel", {300, 200}, {400, 40}, {0, 30, 800, 770}, {250, 30}},
        // Larger than the area: at its start, whatever the centre.
        Placing{"too_large", {729, 535}, {320, 256}, {0, 0, 640, 512}, {0, 0}},
        Placing{"too_large_on_a_screen_to_the_right",
                {2179, 1597},
                {900, 400},
                {800, 0, 1920, 1080},
                {800, 0}},
        // Too tall only: at the top-left corner all the same.
        Placing{"too_tall", {606, 523}, {320, 240}, {0, 0, 640, 480}, {0, 0}},
        Placing{"exactly_as_large", {640, 480}, {100, 900}, {0, 0, 640, 480}, {0, 0}}),
    test::RowName());

// A form of 6000 x 3000 twips with a label, a text box with a font of its own and a picture.
class ZoomedFormTest : public ZoomTest {
protected:
    ZoomedFormTest()
        : form(QStringLiteral("zoomed"), 6000, 3000)
        , label(new QLabel(QStringLiteral("Etiqueta"), &form))
        , box(new QLineEdit(&form))
        , picture(new QLabel(&form)) {
        form.Place(label, {120, 360, 1815, 255});
        form.Place(box, {2160, 3120 - 3000, 1095, 285});
        form.SetControlFont(box, UnshapedFont(FormFont()));
        form.Place(picture, {3120, 600, 2430, 2130});
        QPixmap emblem(162, 142);
        emblem.fill(Qt::darkCyan);
        form.SetPicture(picture, emblem);
    }

    Form form;
    QLabel* label;
    QLineEdit* box;
    QLabel* picture;
};

TEST_F(ZoomedFormTest, LaysOutItsControlsFontsAndPictureAtEachZoom) {
    zoom.ZoomIn(); // 125 %
    // 6000 x 3000 twips: 500 x 250. The label: 120 x 1.25 / 15 = 10, 30, 1815 x 1.25 / 15 =
    // 151.25, and 255 x 1.25 / 15 = 21.25. The box: 180, 10, 91.25, 23.75.
    EXPECT_EQ(form.size(), QSize(500, 250));
    EXPECT_EQ(label->geometry(), QRect(10, 30, 151, 21));
    EXPECT_EQ(box->geometry(), QRect(180, 10, 91, 24));
    EXPECT_EQ(label->font().pointSizeF(), 9.375);
    EXPECT_EQ(box->font().pointSizeF(), 9.375);
    EXPECT_EQ(box->font().styleStrategy(), QFont::PreferNoShaping);
    EXPECT_EQ(picture->pixmap().size(), QSize(203, 178)); // 202.5 x 177.5
    zoom.ZoomIn();                                        // 150 %: halves round away from zero
    // The label: 12, 36, 181.5, 25.5; the box: 216, 12, 109.5, 28.5.
    EXPECT_EQ(form.size(), QSize(600, 300));
    EXPECT_EQ(label->geometry(), QRect(12, 36, 182, 26));
    EXPECT_EQ(box->geometry(), QRect(216, 12, 110, 29));
    EXPECT_EQ(label->font().pointSizeF(), 11.25);
    EXPECT_EQ(picture->pixmap().size(), QSize(243, 213));
    zoom.ZoomIn(); // 175 %: quarters round to the nearer pixel
    // The label: 14, 42, 211.75, 29.75; the box: 252, 14, 127.75, 33.25.
    EXPECT_EQ(form.size(), QSize(700, 350));
    EXPECT_EQ(label->geometry(), QRect(14, 42, 212, 30));
    EXPECT_EQ(box->geometry(), QRect(252, 14, 128, 33));
    EXPECT_EQ(label->font().pointSizeF(), 13.125);
    EXPECT_EQ(picture->pixmap().size(), QSize(284, 249)); // 283.5 x 248.5
    zoom.Reset();
    EXPECT_EQ(form.size(), QSize(400, 200));
    EXPECT_EQ(label->geometry(), QRect(8, 24, 121, 17));
    EXPECT_EQ(box->geometry(), QRect(144, 8, 73, 19));
    EXPECT_EQ(label->font(), FormFont());
    EXPECT_EQ(box->font(), UnshapedFont(FormFont()));
    EXPECT_EQ(picture->pixmap().size(), QSize(162, 142));
}

TEST_F(ZoomedFormTest, PlainShowPlacesTheWindowAsShowDoes) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(test::IsCentred(form));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
}

TEST_F(ZoomedFormTest, ShownWindowKeepsItsCentreThroughAZoomAndBack) {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect before = form.geometry();
    zoom.ZoomIn();
    zoom.ZoomIn();
    EXPECT_TRUE(test::IsCentred(form));
    zoom.Reset();
    EXPECT_EQ(form.geometry(), before);
    // Moved by the user, it keeps its new centre: 200 x 200 pixels more at 150 %.
    form.move(form.pos() + QPoint(-40, 30));
    const QRect moved = form.geometry();
    zoom.ZoomIn();
    zoom.ZoomIn();
    EXPECT_EQ(form.geometry(), moved.adjusted(-100, -50, 100, 50));
}

} // namespace
} // namespace quiravel::toolkit
