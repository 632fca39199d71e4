#include "model/settings.h"
#include "toolkit/scroll_bar_style.h"

#include "toolkit/scroll_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace quiravel::toolkit {
namespace {

// One look of a horizontal scroll bar.
struct Bar {
    const char* name;
    int width;
    int minimum;
    int maximum;
    int value;
    int pageStep;
    QStyle::State state = QStyle::State_Enabled | QStyle::State_Active;
    QStyle::SubControl active = QStyle::SC_None; // the part hovered or pressed
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

std::ostream& operator<<(std::ostream& out, const Bar& bar) {
    return out << bar.name;
}

// The option a scroll bar draws itself with, its rectangle at its own origin.
QStyleOptionSlider OptionOf(const Bar& bar) {
    QStyleOptionSlider option;
    option.rect = QRect(0, 0, bar.width, 17);
    option.state = bar.state | QStyle::State_Horizontal;
    option.direction = bar.direction;
    option.palette = QApplication::palette();
    option.palette.setCurrentColorGroup(!(bar.state & QStyle::State_Enabled)  ? QPalette::Disabled
                                        : !(bar.state & QStyle::State_Active) ? QPalette::Inactive
                                                                              : QPalette::Active);
    option.orientation = Qt::Horizontal;
    option.minimum = bar.minimum;
    option.maximum = bar.maximum;
    option.sliderPosition = bar.value;
    option.sliderValue = bar.value;
    option.singleStep = 1;
    option.pageStep = bar.pageStep;
    option.subControls = QStyle::SC_All;
    option.activeSubControls = bar.active;
    return option;
}

// The bar drawn by `style` through a painter moved to (3, 2) of an opaque grey image of device
// pixel ratio `ratio`.
QImage Draw(const QStyle& style, const Bar& bar, qreal ratio) {
    QImage image(QSize(bar.width + 6, 21) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(200, 200, 200));
    const QStyleOptionSlider option = OptionOf(bar);
    QPainter painter(&image);
    painter.translate(3, 2);
    style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter);
    return image;
}

constexpr QStyle::State kAtRest = QStyle::State_Enabled | QStyle::State_Active;

// The main form's bars (97 pixels: times 0..50 by 5 a page, positions -100..100 and angles
// -90..90 by 10, speeds 0..100 by 10) with the thumb at either end, beside an arrow, and between,
// in every state a bar can be drawn in; and bars too wide to be drawn in pieces.
const std::vector<Bar> kBars = {
    {"time_at_0", 97, 0, 50, 0, 5},
    {"time_at_1", 97, 0, 50, 1, 5},
    {"time_at_25", 97, 0, 50, 25, 5},
    {"time_at_49", 97, 0, 50, 49, 5},
    {"time_at_50", 97, 0, 50, 50, 5},
    {"position_at_minus_100", 97, -100, 100, -100, 10},
    {"position_at_minus_5", 97, -100, 100, -5, 10},
    {"position_at_0", 97, -100, 100, 0, 10},
    {"position_at_5", 97, -100, 100, 5, 10},
    {"position_at_100", 97, -100, 100, 100, 10},
    {"angle_at_0", 97, -90, 90, 0, 10},
    {"angle_at_45", 97, -90, 90, 45, 10},
    {"speed_at_0", 97, 0, 100, 0, 10},
    {"speed_at_100", 97, 0, 100, 100, 10},
    {"focused", 97, 0, 50, 0, 5, kAtRest | QStyle::State_HasFocus},
    {"disabled", 97, -100, 100, 0, 10, QStyle::State_Active},
    {"inactive_window", 97, -100, 100, 0, 10, QStyle::State_Enabled},
    {"thumb_hovered", 97, -100, 100, 0, 10, kAtRest | QStyle::State_MouseOver,
     QStyle::SC_ScrollBarSlider},
    {"thumb_pressed", 97, -100, 100, 0, 10, kAtRest | QStyle::State_Sunken,
     QStyle::SC_ScrollBarSlider},
    {"left_arrow_pressed", 97, -100, 100, -100, 10, kAtRest | QStyle::State_Sunken,
     QStyle::SC_ScrollBarSubLine},
    {"right_arrow_pressed", 97, -100, 100, 100, 10, kAtRest | QStyle::State_Sunken,
     QStyle::SC_ScrollBarAddLine},
    {"page_pressed", 97, -100, 100, 0, 10, kAtRest | QStyle::State_Sunken,
     QStyle::SC_ScrollBarAddPage},
    {"right_to_left_at_minus_100", 97, -100, 100, -100, 10, kAtRest, QStyle::SC_None,
     Qt::RightToLeft},
    {"right_to_left_at_25", 97, 0, 50, 25, 5, kAtRest, QStyle::SC_None, Qt::RightToLeft},
    {"narrow", 40, 0, 50, 10, 5},
    {"wide", 200, -100, 100, 30, 10},
};

// At 100 %.
class ScrollBarStyleTest : public testing::TestWithParam<qreal> {};

// An enabled bar's drawing with its thumb blotted out, and what lies beyond the bar's rectangle,
// which a widget's painter clips: the thumb's rectangle and two pixels each side, where the base
// style's outline of the thumb reaches. The style draws a thumb of its own there (its contrast is
// checked in scroll_bar_zoom_test.cpp), and parts of the base style's outline beyond the bar go
// with it. A disabled bar is left whole.
QImage WithoutThumb(QImage drawn, const Bar& bar) {
    if (!(bar.state & QStyle::State_Enabled)) {
        return drawn;
    }
    const QStyleOptionSlider option = OptionOf(bar);
    const QRect thumb =
        ScrollBarStyle().subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider);
    QPainter painter(&drawn);
    QRegion blotted(QRect(QPoint(0, 0), drawn.deviceIndependentSize().toSize()));
    blotted -= option.rect.translated(3, 2);
    blotted += thumb.translated(3, 2).adjusted(-2, -1, 2, 1);
    painter.setClipRegion(blotted);
    painter.fillRect(blotted.boundingRect(), Qt::magenta);
    return drawn;
}

// Drawn in pieces, copied from a look kept, or drawn directly, every bar has the pixels of its base
// style's, but for an enabled bar's thumb.
TEST_P(ScrollBarStyleTest, DrawsEveryBarAsItsBaseStyleDoes) {
    const qreal ratio = GetParam();
    ScrollBarStyle style;
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(style.baseStyle()->name()));
    ASSERT_NE(plain, nullptr);
    // The second round copies the bars at rest from the looks the first one kept.
    for (int round = 1; round <= 2; ++round) {
        for (const Bar& bar : kBars) {
            EXPECT_EQ(WithoutThumb(Draw(style, bar, ratio), bar),
                      WithoutThumb(Draw(*plain, bar, ratio), bar))
                << bar << ", round " << round;
        }
    }
    // The looks do differ: otherwise the comparison above proves nothing.
    EXPECT_NE(WithoutThumb(Draw(*plain, kBars[0], ratio), kBars[0]),
              WithoutThumb(Draw(*plain, kBars[10], ratio), kBars[10]));
    EXPECT_NE(Draw(*plain, kBars[7], ratio), Draw(*plain, kBars[15], ratio));
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScrollBarStyleTest, testing::Values(1.0, 2.0, 1.5),
                         [](const testing::TestParamInfo<qreal>& info) {
                             return "ratio_" + std::to_string(static_cast<int>(info.param * 10));
                         });

// The threads of Qt's pool for painting that this process has started: Qt 6.4 hands a long fill to
// the pool and keeps the pool's threads for a while after.
int PooledThreads() {
    int pooled = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled")) {
            ++pooled;
        }
    }
    return pooled;
}

// The main form's bars are painted at 100 % without Qt's pool; a bar painted by Fusion itself does
// use it.
TEST(ScrollBarStyleThreads, MainFormBarsPaintOnTheCallingThread) {
    if (PooledThreads() > 0) {
        GTEST_SKIP() << "Qt's pool already has threads in this process: run this test alone";
    }
    for (const SettingRange& range : {kTimeRange, kPositionRange, kAngleRange, kSpeedRange}) {
        for (int value : {range.Min, (range.Min + range.Max) / 2, range.Max}) {
            HScrollBar bar(range.Min, range.Max, range.SmallChange, range.LargeChange);
            bar.setValue(value);
            bar.resize(97, 17);
            bar.grab();
        }
    }
    EXPECT_EQ(PooledThreads(), 0);

    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    QScrollBar plain(Qt::Horizontal);
    plain.setStyle(fusion.get());
    plain.setRange(-100, 100);
    plain.setPageStep(10);
    plain.resize(97, 17);
    plain.grab();
    EXPECT_GT(PooledThreads(), 0) << "Fusion's bar no longer goes through Qt's pool";
}

} // namespace
} // namespace quiravel::toolkit
