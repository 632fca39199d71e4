// The picture box's tooltip: the position in twips that the cursor stands for, at every zoom, and a
// tooltip that shows its source's text there, follows the cursor and goes where there is none.
// This file also runs at QT_SCALE_FACTOR=2, where the positions are the same device-independent
// pixels.

#include "toolkit/picture_box.h"

#include "toolkit/zoom.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

#include <vector>

namespace quiravel::toolkit {
namespace {

// A position of the widget and the twips it stands for at a zoom: the centre of its pixel, counted
// from inside the border (as wide as the zoom, rounded), (p + 0.5) x 15 / zoom.
struct TwipsCase : test::NamedRow {
    int percent;
    QPointF position;
    QPointF twips;
};

class PictureBoxTwipsTest : public testing::TestWithParam<TwipsCase> {
protected:
    ~PictureBoxTwipsTest() override { Zoom::Instance().Reset(); }
};

TEST_P(PictureBoxTwipsTest, PositionStandsForTheCentreOfItsPixel) {
    ASSERT_EQ(test::ZoomUpTo(GetParam().percent), GetParam().percent);
    PictureBox box;
    box.resize(1200, 1000);
    EXPECT_EQ(box.TwipsAt(GetParam().position), GetParam().twips);
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, PictureBoxTwipsTest,
    testing::Values(TwipsCase{{"first_pixel"}, 100, {1, 1}, {7.5, 7.5}},
                    TwipsCase{{"inside"}, 100, {201, 101}, {3007.5, 1507.5}},
                    TwipsCase{{"inside_between_pixels"}, 100, {201.9, 101.2}, {3007.5, 1507.5}},
                    TwipsCase{{"on_the_border"}, 100, {0, 0}, {-7.5, -7.5}},
                    TwipsCase{{"at125"}, 125, {201, 101}, {2406, 1206}}, // 200.5 x 12
                    TwipsCase{{"at200_first_pixel"}, 200, {2, 2}, {3.75, 3.75}},
                    TwipsCase{{"at200"}, 200, {402, 202}, {3003.75, 1503.75}}, // 400.5 x 7.5
                    TwipsCase{{"at300"}, 300, {603, 303}, {3002.5, 1502.5}}),  // 600.5 x 5
    test::RowName());

// A shown picture box at 100 % whose source has a text left of 3000 twips and none right of it;
// every position it is asked for is kept.
class PictureBoxToolTipTest : public testing::Test {
protected:
    PictureBoxToolTipTest() {
        box.resize(400, 333);
        box.SetToolTipSource([this](double x, double y) {
            asked.emplace_back(x, y);
            return x < 3000 ? QStringLiteral("%1; %2").arg(x).arg(y) : QString();
        });
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    }
    ~PictureBoxToolTipTest() override {
        box.SetToolTipSource(nullptr); // a late rest of the mouse shows nothing
        QToolTip::hideText();
        EXPECT_TRUE(Hidden());
        Zoom::Instance().Reset();
    }

    // The tooltip event Qt sends when the mouse rests at `position`; whether it was accepted.
    bool RestAt(QPoint position) {
        QHelpEvent event(QEvent::ToolTip, position, box.mapToGlobal(position));
        QApplication::sendEvent(&box, &event);
        return event.isAccepted();
    }
    // A move of the mouse to `position`. (QTest::mouseMove, through the window, can land a pixel
    // away at a scale factor of 2.)
    void MoveTo(QPoint position) {
        QMouseEvent event(QEvent::MouseMove, position, box.mapToGlobal(position), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &event);
    }
    static bool Shows(const QString& text) {
        return QToolTip::isVisible() && QToolTip::text() == text;
    }
    // Qt takes a tooltip away after a short delay.
    static bool Hidden() {
        return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, test::kPatienceMs);
    }

    PictureBox box;
    std::vector<QPointF> asked;
};

TEST_F(PictureBoxToolTipTest, ShowsTheSourcesTextForThePositionTheMouseRestsAt) {
    EXPECT_TRUE(RestAt({101, 51}));
    EXPECT_EQ(asked, std::vector<QPointF>{QPointF(1507.5, 757.5)});
    EXPECT_TRUE(Shows(QStringLiteral("1507.5; 757.5")));
}

TEST_F(PictureBoxToolTipTest, ShowsNothingWhereTheSourceHasNoText) {
    EXPECT_FALSE(RestAt({301, 51}));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(PictureBoxToolTipTest, BorderStandsForNoPositionOfTheDrawing) {
    for (const QPoint border : {QPoint(0, 50), QPoint(50, 0), QPoint(399, 50), QPoint(50, 332)}) {
        EXPECT_FALSE(RestAt(border)) << border.x() << ", " << border.y();
    }
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(PictureBoxToolTipTest, FollowsTheCursorAndGoesWhereThereIsNothing) {
    ASSERT_TRUE(RestAt({101, 51}));
    MoveTo({111, 61});
    EXPECT_TRUE(Shows(QStringLiteral("1657.5; 907.5")));
    MoveTo({301, 61});
    EXPECT_TRUE(Hidden());
    // Moves with no tooltip shown ask nothing: it comes back when the mouse rests again.
    const std::size_t askedBefore = asked.size();
    MoveTo({121, 61});
    EXPECT_EQ(asked.size(), askedBefore);
    EXPECT_FALSE(QToolTip::isVisible());
}

// The tooltip's font is its usual one times the zoom, as the picture box's context menu's is.
TEST_F(PictureBoxToolTipTest, TextIsZoomed) {
    const auto shownSize = [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->inherits("QTipLabel") && window->isVisible()) {
                return window->font().pointSizeF();
            }
        }
        ADD_FAILURE() << "no tooltip shown";
        return 0.0;
    };
    ASSERT_TRUE(RestAt({101, 51}));
    const double usual = shownSize();
    QToolTip::hideText();
    ASSERT_TRUE(Hidden());
    Zoom::Instance().ZoomIn();
    Zoom::Instance().ZoomIn(); // 150 %: a border of 2, a pixel of 10 twips
    ASSERT_TRUE(RestAt({101, 51}));
    EXPECT_TRUE(Shows(QStringLiteral("995; 495")));
    EXPECT_EQ(shownSize(), 1.5 * usual);
    QToolTip::hideText();
    ASSERT_TRUE(Hidden());
    Zoom::Instance().Reset();
    ASSERT_TRUE(RestAt({101, 51}));
    EXPECT_EQ(shownSize(), usual);
}

TEST_F(PictureBoxToolTipTest, GoesWhenTheMouseLeaves) {
    ASSERT_TRUE(RestAt({101, 51}));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&box, &leave);
    EXPECT_TRUE(Hidden());
}

} // namespace
} // namespace quiravel::toolkit
