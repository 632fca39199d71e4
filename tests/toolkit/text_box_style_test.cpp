#include "toolkit/text_box_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace quiravel::toolkit {
namespace {

// One look of a text box's panel.
struct Panel {
    QSize size;
    QStyle::State state;
    QColor base; // the palette's Base, what the box is filled with
    std::string name;
};

QStyleOptionFrame OptionFor(const Panel& panel, QPoint at) {
    QStyleOptionFrame option;
    option.rect = QRect(at, panel.size);
    option.state = panel.state;
    option.lineWidth = 1;
    option.palette = QApplication::palette();
    option.palette.setColor(QPalette::Base, panel.base);
    return option;
}

// The panel drawn by `style` at (3, 2) on an opaque grey image of device pixel ratio `ratio`.
QImage Draw(const QStyle& style, const Panel& panel, qreal ratio) {
    const QSize logical = panel.size + QSize(6, 4);
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(200, 200, 200));
    QPainter painter(&image);
    const QStyleOptionFrame option = OptionFor(panel, QPoint(3, 2));
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter);
    return image;
}

// The largest difference of one colour channel between two images of one size.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                largest = std::max(largest, std::abs(d));
            }
        }
    }
    return largest;
}

// Panels that share a size and differ in state or palette, and panels of other sizes, all drawn
// through one style: a pixmap reused for the wrong look shows up as a wrong picture.
const std::vector<Panel> kPanels = {
    {{81, 19}, QStyle::State_Enabled, Qt::white, "readout"},
    {{81, 19}, QStyle::State_Enabled | QStyle::State_HasFocus, Qt::white, "readout with focus"},
    {{81, 19}, QStyle::State_None, Qt::white, "disabled readout"},
    {{81, 19}, QStyle::State_Enabled, QColor(255, 255, 200), "readout on another palette"},
    {{97, 19}, QStyle::State_Enabled, Qt::white, "wider box"},
    {{81, 25}, QStyle::State_Enabled, Qt::white, "taller box"},
};

class TextBoxStyleTest : public testing::TestWithParam<qreal> {};

TEST_P(TextBoxStyleTest, DrawsEveryPanelAsItsBaseStyleDoes) {
    const qreal ratio = GetParam();
    TextBoxStyle style;
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(style.baseStyle()->name()));
    ASSERT_NE(plain, nullptr);
    // The second round draws every panel from the pixmaps the first one made.
    for (int round = 1; round <= 2; ++round) {
        for (const Panel& panel : kPanels) {
            const QImage expected = Draw(*plain, panel, ratio);
            const QImage drawn = Draw(style, panel, ratio);
            // Blending the panel's pixmap rounds its antialiased edges once more than drawing it.
            EXPECT_LE(LargestDifference(drawn, expected), 2) << panel.name << ", round " << round;
        }
    }
    // The looks do differ: otherwise the comparison above proves nothing about the keys.
    EXPECT_GT(LargestDifference(Draw(*plain, kPanels[0], ratio), Draw(*plain, kPanels[1], ratio)),
              2);
    EXPECT_GT(LargestDifference(Draw(*plain, kPanels[0], ratio), Draw(*plain, kPanels[3], ratio)),
              2);
}

TEST_P(TextBoxStyleTest, OtherElementsAreLeftToTheBaseStyle) {
    const qreal ratio = GetParam();
    TextBoxStyle style;
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(style.baseStyle()->name()));
    const auto draw = [ratio](const QStyle& with) {
        QImage image(QSize(40, 30) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(200, 200, 200));
        QPainter painter(&image);
        QStyleOptionFrame option = OptionFor(kPanels[0], QPoint(2, 2));
        option.rect.setSize(QSize(30, 20));
        with.drawPrimitive(QStyle::PE_Frame, &option, &painter);
        return image;
    };
    EXPECT_EQ(draw(style), draw(*plain));
}

// What the style does with a panel it draws itself: drawn by the base style at (0, 0) of a
// transparent pixmap, which is then drawn in its place.
QImage DrawThroughPixmap(const QStyle& base, const Panel& panel, qreal ratio) {
    QPixmap pixmap(panel.size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter onPixmap(&pixmap);
    const QStyleOptionFrame atOrigin = OptionFor(panel, QPoint(0, 0));
    base.drawPrimitive(QStyle::PE_PanelLineEdit, &atOrigin, &onPixmap);
    onPixmap.end();
    QImage image((panel.size + QSize(6, 4)) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(200, 200, 200));
    QPainter painter(&image);
    painter.drawPixmap(QPoint(3, 2), pixmap);
    return image;
}

// At a whole pixel ratio, where panels are kept, a panel of any width, however the style makes it,
// has exactly the pixels of the base style's panel of that width: the widths about the one wider
// panels are made from, the main form's, and a wide one, at the heights of the main form's boxes
// at 100, 150 and 300 %.
class TextBoxPanelWidthTest : public testing::TestWithParam<qreal> {};

TEST_P(TextBoxPanelWidthTest, PanelsOfEveryWidthHaveTheBaseStylesPixels) {
    const qreal ratio = GetParam();
    TextBoxStyle style;
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(style.baseStyle()->name()));
    ASSERT_NE(plain, nullptr);
    for (int height : {19, 28, 57}) {
        for (int width : {24, 31, 32, 33, 34, 40, 73, 81, 97, 146, 500}) {
            for (QStyle::State state : {QStyle::State(QStyle::State_Enabled),
                                        QStyle::State_Enabled | QStyle::State_HasFocus}) {
                const Panel panel{{width, height}, state, Qt::white, "panel"};
                EXPECT_EQ(Draw(style, panel, ratio), DrawThroughPixmap(*plain, panel, ratio))
                    << width << " x " << height << ", state " << state.toInt();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WholeRatios, TextBoxPanelWidthTest, testing::Values(1.0, 2.0),
                         [](const testing::TestParamInfo<qreal>& info) {
                             return "ratio_" + std::to_string(static_cast<int>(info.param * 10));
                         });

INSTANTIATE_TEST_SUITE_P(Ratios, TextBoxStyleTest, testing::Values(1.0, 2.0, 1.5),
                         [](const testing::TestParamInfo<qreal>& info) {
                             return "ratio_" + std::to_string(static_cast<int>(info.param * 10));
                         });

} // namespace
} // namespace quiravel::toolkit
