/*
 * Shows the form's plot again in a full-screen window, beside a strip with a legend, the last
 * press's readouts and, where there is room, the motion graphs. Nothing is calculated afresh: Plot
 * and Graph redraw from the calls kept in the picture boxes' drawing records, and Plot recolours
 * copies of the overlays it knows. Drawn must hand over a press before Show does anything; Show
 * makes the window once and lends the plot the box's actions, and Leave takes them back and hides
 * the window. While it is shown, paint events of the form's plot pass through an event filter to
 * Refresh and on to Plot::Changed, which asks for the repainting. LayOut shares out the room at
 * each resize and whenever the graphs window opens or closes.
 */
#include "ui/aids/presentation_view.h"

#include "model/press_analysis.h"
#include "toolkit/arrows_overlay.h"
#include "toolkit/colour.h"
#include "toolkit/drawing_record.h"
#include "toolkit/figures_overlay.h"
#include "toolkit/fonts.h"
#include "toolkit/overlay.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"
#include "ui/actions.h"
#include "ui/aids/colours.h"
#include "ui/aids/motion_graphs.h"
#include "ui/aids/motion_graphs_aid.h"
#include "ui/aids/replay.h"
#include "ui/forms/readouts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineF>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace quiravel::ui {

namespace {

// The drawing of a picture box in twips, whose proportions the view keeps.
constexpr double kDrawingWidth = 6000;
constexpr double kDrawingHeight = 5000;
// The strip's type on a screen 1080 pixels high, in pixels; it follows the screen's height.
constexpr double kTypePixels = 32;
constexpr double kScreenLines = 1080;
constexpr int kSmallestType = 14;
// The paths' thickness, and the dashes of earlier presses, in pixels of the drawing at 100 %.
constexpr double kPathWidth = 1.25;
constexpr double kDash = 4;
constexpr double kGap = 2.5;
// Two points of an earlier press farther apart than this are of two paths.
constexpr double kJoin = 4;
// A crossing's diamond is this much larger than the cross it stands for, and its halo this wide,
// in pixels of the drawing.
constexpr double kDiamondGrowth = 2;
constexpr double kHaloWidth = 1;
// The graphs' zoom on a screen of kScreenLines: their paths, two pixels of the drawing, 3 pixels
// wide; their texts 15 pixels high.
constexpr double kGraphsZoom = 1.5;

QColor Colour(Rgb rgb) {
    return toolkit::ColourOf(rgb);
}

// The type grows in proportion to the screen's height and is rounded to whole pixels: 32 at 1080
// lines, 43 at 1440 (42.67), 23 at 768 (22.76). On very low screens kSmallestType takes over, so
// 400 lines give 14 and not 12.
int TypePixels(int screenHeight) {
    return std::max(kSmallestType,
                    static_cast<int>(std::lround(kTypePixels * screenHeight / kScreenLines)));
}

QFont TypeOf(int pixels, bool bold = false) {
    QFont font = toolkit::FormFont();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A crossing of the paths, where the plot at rest shows a small cross.
struct Diamond {
    float x = 0;
    float y = 0;
    double half = 0; // pixels of the drawing
};

// The corners run top, right, bottom, left around the centre of the crossing. The growth is added
// before the length is scaled, so it grows with the zoom as the cross does: a cross of half 3
// makes a diamond of half 5, both in pixels of the drawing.
QPolygonF DiamondAt(const Diamond& diamond, const toolkit::DrawingGeometry& geometry) {
    const QPointF c = geometry.PixelCentre(diamond.x, diamond.y);
    const double h = geometry.Length(diamond.half + kDiamondGrowth);
    return QPolygonF(
        {c + QPointF(0, -h), c + QPointF(h, 0), c + QPointF(0, h), c + QPointF(-h, 0)});
}

// The pixels to repaint for one diamond. The halo is the pen's line, of which half lies outside
// the polygon's edge; its whole width is allowed for here, then the rectangle is rounded outwards
// and given one pixel more for the smoothed edges. It must stay at least as large as what
// PaintDiamonds paints, or a moved diamond would leave traces.
QRect DiamondCovers(const Diamond& diamond, const toolkit::DrawingGeometry& geometry) {
    const double halo = geometry.Length(kHaloWidth);
    return DiamondAt(diamond, geometry)
        .boundingRect()
        .adjusted(-halo, -halo, halo, halo)
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

// An overlay of the form's plot as the view paints it: a copy in the presentation's colours, the
// crossings as diamonds, for the overlays whose figures it knows; else the overlay itself.
struct Restyled {
    // Borrowed from the form's plot and not owned, so a Restyled must not outlive the overlay it
    // was made from; paintEvent and OverlaysCover make one, use it and drop it.
    const toolkit::Overlay* original = nullptr;
    std::unique_ptr<toolkit::Overlay> copy;
    std::vector<Diamond> diamonds;

    const toolkit::Overlay& Painted() const { return copy ? *copy : *original; }
};

// Finds the overlay's kind by dynamic_cast and builds a second overlay of that kind with its
// colours exchanged. The original stays as it is, because the form's plot goes on painting it in
// its own colours. For a kind not tried here `copy` stays null and Painted() falls back to the
// original.
Restyled RestyledOf(const toolkit::Overlay& overlay) {
    Restyled restyled{&overlay, nullptr, {}};
    if (const auto* figures = dynamic_cast<const toolkit::FiguresOverlay*>(&overlay)) {
        toolkit::FiguresOverlay::Figures shown = figures->Shown();
        for (toolkit::FiguresOverlay::Line& line : shown.Lines) {
            line.colour = PresentationColourFor(line.colour);
        }
        for (toolkit::FiguresOverlay::Ring& ring : shown.Rings) {
            ring.colour = PresentationColourFor(ring.colour);
        }
        for (const toolkit::FiguresOverlay::Cross& cross : shown.Crosses) {
            restyled.diamonds.push_back({cross.x, cross.y, cross.half});
        }
        // The crosses have just become diamonds; left in the copy they would be painted as well,
        // and counted in what it covers.
        shown.Crosses.clear();
        auto copy = std::make_unique<toolkit::FiguresOverlay>();
        copy->SetFigures(std::move(shown));
        restyled.copy = std::move(copy);
    } else if (const auto* discs = dynamic_cast<const toolkit::DiscsOverlay*>(&overlay)) {
        std::vector<toolkit::DiscsOverlay::Disc> shown = discs->Discs();
        for (toolkit::DiscsOverlay::Disc& disc : shown) {
            disc.colour = PresentationColourFor(disc.colour);
        }
        auto copy = std::make_unique<toolkit::DiscsOverlay>(discs->Radius());
        copy->SetDiscs(std::move(shown));
        restyled.copy = std::move(copy);
    } else if (const auto* arrows = dynamic_cast<const toolkit::ArrowsOverlay*>(&overlay)) {
        std::vector<toolkit::ArrowsOverlay::Arrow> shown = arrows->Arrows();
        for (toolkit::ArrowsOverlay::Arrow& arrow : shown) {
            arrow.colour = PresentationColourFor(arrow.colour);
        }
        auto copy = std::make_unique<toolkit::ArrowsOverlay>();
        copy->SetArrows(std::move(shown));
        restyled.copy = std::move(copy);
    }
    return restyled;
}

// The axes the frame drew: the longest vertical and the longest horizontal line before the
// sweep, in twips.
struct Axes {
    std::optional<QLineF> vertical;
    std::optional<QLineF> horizontal;
};

Axes AxesOf(const toolkit::DrawingRecord& record) {
    Axes axes;
    const std::size_t end = record.LatestMark(SurfaceMark::SweepStart).value_or(record.CallCount());
    for (const toolkit::DrawingRecord::Call& call : record.Calls().first(end)) {
        if (call.kind != toolkit::DrawingRecord::Kind::Line ||
            (call.x1 != call.x2 && call.y1 != call.y2)) {
            continue;
        }
        const QLineF line(call.x1, call.y1, call.x2, call.y2);
        std::optional<QLineF>& axis = call.x1 == call.x2 ? axes.vertical : axes.horizontal;
        if (!axis || line.length() > axis->length()) {
            axis = line;
        }
    }
    return axes;
}

} // namespace

// Takes the largest zoom at which the drawing fits both the width left by the strip and the full
// height. With 15 twips to a pixel, a screen of 1920 by 1080 and a strip of 640 allow 1280 * 15 /
// 6000 = 3.2 across and 1080 * 15 / 5000 = 3.24 down, so the zoom is 3.2. The plot is then 1280
// pixels wide, centred in the height, and the strip gets the other 640. A strip wider than the
// screen would give a negative zoom, which is held at 0.
PresentationLayout LayOutPresentation(QSize screen, int strip) {
    const double zoom =
        std::max(0.0, std::min((screen.width() - strip) * toolkit::kTwipsPerPixel / kDrawingWidth,
                               screen.height() * toolkit::kTwipsPerPixel / kDrawingHeight));
    const QSize plot(toolkit::TwipsToPixels(static_cast<int>(kDrawingWidth), zoom),
                     toolkit::TwipsToPixels(static_cast<int>(kDrawingHeight), zoom));
    const int top = (screen.height() - plot.height()) / 2;
    return {QRect(QPoint(0, top), plot),
            QRect(plot.width(), 0, screen.width() - plot.width(), screen.height()), zoom};
}

// Grows with the height but does not shrink below kGraphsZoom: 2160 lines give 3, while 768 lines
// still give 1.5. Where the graphs then find no room, LayOut hides them.
double PresentationGraphsZoom(int height) {
    return std::max(kGraphsZoom, kGraphsZoom * height / kScreenLines);
}

namespace presentation {

// The view's window, in full screen while shown; closed, the view goes back to the form.
class Window : public QWidget {
public:
    // As a child of the form it is destroyed with it, while Qt::Window makes it a window of its
    // own rather than a part of the form's surface.
    Window(PresentationView& view, QWidget& form)
        : QWidget(&form, Qt::Window)
        , view(view) {
        setObjectName(QStringLiteral("PresentationWindow"));
        setWindowTitle(QString::fromUtf8("Vista de presentación"));
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Qt::white);
        colours.setColor(QPalette::WindowText, Qt::black);
        setPalette(colours);
        setAutoFillBackground(true);
    }

    // Called after each resize. MakeWindow sets it last but for the focus and the widget beside,
    // when the plot, strip and graphs that LayOut needs exist; until then it is empty, hence the
    // test before the call.
    std::function<void()> resized;

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore(); // hidden, kept for the next showing
        // Leave does the hiding, and also returns the lent actions, the event filter and the
        // focus, so closing the window ends the view just as the menu entry does.
        view.Leave();
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (resized) {
            resized();
        }
    }

private:
    PresentationView& view;
};

// The legend: each projectile's colour and line, and the earlier presses' dashed lines.
class Legend : public QWidget {
public:
    explicit Legend(QWidget* parent)
        : QWidget(parent) {
        setObjectName(QStringLiteral("PresentationLegend"));
    }

    // A third row changes the size hint, so the layout must be told as well as the painting;
    // nothing happens when the state is the same.
    void SetEarlier(bool shown) {
        if (shown != earlier) {
            earlier = shown;
            updateGeometry();
            update();
        }
    }
    // The names it shows, in order.
    QStringList Names() const {
        // The order matters to paintEvent, which takes the first two rows for projectiles 1 and 2
        // and the third for the earlier presses.
        QStringList names{QStringLiteral("Proyectil 1"), QStringLiteral("Proyectil 2")};
        if (earlier) {
            names << QStringLiteral("Disparos anteriores");
        }
        return names;
    }

    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        int widest = 0;
        for (const QString& name : Names()) {
            widest = std::max(widest, metrics.horizontalAdvance(name));
        }
        // Everything follows from the font's height. At a height of 40 the sample line is 60 wide,
        // the gap after it 20 and a row 50 high, so two names need a height of 100 and three need
        // 150.
        return {Sample() + metrics.height() / 2 + widest, static_cast<int>(Names().size()) * Row()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QFontMetrics metrics(font());
        const double thickness = std::max(3.0, metrics.height() / 8.0);
        const QStringList names = Names();
        for (int row = 0; row < names.size(); ++row) {
            const double middle = row * Row() + Row() / 2.0;
            const auto line = [&painter, thickness](double y, double from, double to, Rgb colour,
                                                    bool dashed) {
                QPen pen(Colour(colour), thickness, Qt::SolidLine, Qt::FlatCap);
                if (dashed) {
                    // Qt counts a dash pattern in pen widths, so the dash and gap are divided by
                    // the path's width: 4 / 1.25 = 3.2 and 2.5 / 1.25 = 2. The sample thus has the
                    // proportions of the plot's dashed paths at whatever thickness the legend
                    // draws.
                    pen.setDashPattern({kDash / kPathWidth, kGap / kPathWidth});
                }
                painter.setPen(pen);
                painter.drawLine(QPointF(from, y), QPointF(to, y));
            };
            if (row < 2) {
                line(middle, 0, Sample(), PresentationColourOf(row + 1), false);
            } else {
                // Both projectiles share the row for earlier presses. Their lines lie one
                // thickness above and below the middle, which leaves a gap of one thickness
                // between them.
                line(middle - thickness, 0, Sample(), PresentationColourOf(1), true);
                line(middle + thickness, 0, Sample(), PresentationColourOf(2), true);
            }
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QRectF(Sample() + metrics.height() / 2.0, row * Row(),
                                    width() - Sample() - metrics.height() / 2.0, Row()),
                             Qt::AlignLeft | Qt::AlignVCenter, names[row]);
        }
    }

private:
    int Sample() const { return 3 * QFontMetrics(font()).height() / 2; }
    int Row() const { return QFontMetrics(font()).height() * 5 / 4; }

    bool earlier = false;
};

// A graph of the window "Gráficas del movimiento" drawn again from its box's kept calls at a zoom
// of its own, with the box's overlays.
class Graph : public QWidget {
public:
    Graph(toolkit::PictureBox& graphBox, QWidget* parent)
        : QWidget(parent)
        , box(&graphBox) {
        setObjectName(QStringLiteral("Presentation") + graphBox.objectName());
        setAccessibleName(graphBox.accessibleName());
        // Qt no longer clears the background before painting, so paintEvent has to fill the whole
        // widget itself, also when the box is gone.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Sized to the box's drawing area at `factor`.
    void SetZoom(double factor) {
        // The box may be zoomed itself, so its size is first brought back to twips and then scaled
        // by this graph's zoom. A box 600 pixels wide at zoom 1.5 stands for 400 pixels at zoom 1,
        // and is 800 wide here at a zoom of 2.
        zoom = factor;
        if (box) {
            const toolkit::DrawingGeometry at = box->Geometry();
            const QSizeF twips = QSizeF(at.Size()) * (toolkit::kTwipsPerPixel / at.Zoom());
            setFixedSize((twips * (zoom / toolkit::kTwipsPerPixel)).toSize());
        }
        update();
    }
    void Changed() {
        if (box && accessibleDescription() != box->accessibleDescription()) {
            setAccessibleDescription(box->accessibleDescription());
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        if (!box) {
            painter.fillRect(rect(), Qt::white);
            return;
        }
        const toolkit::DrawingGeometry geometry(zoom, devicePixelRatioF(), size());
        // The image is kept between paintings and brought up to the calls the box shows now; the
        // overlays are painted over it each time and do not enter it.
        image.Update(box->Record(), box->ShownCallCount(), geometry,
                     toolkit::ZoomedFont(toolkit::FormFont(), zoom));
        painter.drawImage(QPoint(0, 0), image.Image());
        for (const toolkit::Overlay* overlay : box->ShownOverlays()) {
            painter.save();
            painter.setClipRect(rect(), Qt::IntersectClip);
            overlay->Paint(painter, geometry);
            painter.restore();
        }
    }

private:
    QPointer<toolkit::PictureBox> box; // gone with its window
    double zoom = 1;
    toolkit::DrawingImage image;
};

// The four graphs against time, two by two; none while the graphs window is closed.
class Graphs : public QWidget {
public:
    explicit Graphs(QWidget* parent)
        : QWidget(parent)
        , grid(new QGridLayout(this)) {
        setObjectName(QStringLiteral("PresentationGraphs"));
        setAccessibleName(QStringLiteral("Gráficas del movimiento"));
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    bool IsEmpty() const { return shown.empty(); }
    // Those of `boxes`, in order; none for none.
    void SetBoxes(const QList<toolkit::PictureBox*>& boxes) {
        // Deleting a child widget also takes it out of the grid, so the new graphs start again
        // from the first cell.
        for (Graph* graph : shown) {
            delete graph;
        }
        shown.clear();
        for (toolkit::PictureBox* box : boxes) {
            auto* graph = new Graph(*box, this);
            // Fills the cells row by row: graphs 0 and 1 go in the first row, 2 and 3 in the
            // second.
            const int n = static_cast<int>(shown.size());
            grid->addWidget(graph, n / 2, n % 2);
            shown.push_back(graph);
        }
        // A new Graph starts at zoom 1 and without a fixed size; this gives it the zoom that the
        // last layout chose.
        SetZoom(zoom);
    }
    void SetZoom(double factor) {
        zoom = factor;
        for (Graph* graph : shown) {
            graph->SetZoom(zoom);
        }
    }
    void SetSpacing(int pixels) { grid->setSpacing(pixels); }
    void Changed() {
        for (Graph* graph : shown) {
            graph->Changed();
        }
    }

private:
    QGridLayout* grid;
    std::vector<Graph*> shown;
    double zoom = 1;
};

// Beside the plot: the legend, the readouts of the last press in large type, the graphs against
// time, and a widget given to stand beside the plot.
class Strip : public QWidget {
public:
    explicit Strip(QWidget* parent)
        : QWidget(parent)
        , legend(new Legend(this)) {
        setObjectName(QStringLiteral("PresentationStrip"));
        // The column's order is relied on elsewhere: the legend is item 0, the readouts item 1,
        // PutGraphs inserts at 2, and the last item is either the stretch or the widget that
        // SetBeside was given.
        auto* column = new QVBoxLayout(this);
        column->addWidget(legend);
        grid = new QGridLayout;
        column->addLayout(grid);
        column->addStretch(1);
        beside = column;
        // The projectiles' numbers over their columns, then each row's label over its values.
        for (int projectile = 1; projectile <= 2; ++projectile) {
            auto* number = new QLabel(QString::number(projectile), this);
            number->setObjectName(QStringLiteral("PresentationNumber%1").arg(projectile));
            number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QPalette colours = number->palette();
            colours.setColor(QPalette::WindowText, Colour(PresentationColourOf(projectile)));
            number->setPalette(colours);
            grid->addWidget(number, 0, projectile);
        }
        const char* const rows[] = {"Posición Horizontal Final", "Posición Vertical Final",
                                    "Ángulo Final", "Rapidez Final"};
        for (std::size_t row = 0; row < labels.size(); ++row) {
            auto* label = new QLabel(QString::fromUtf8(rows[row]), this);
            label->setObjectName(QStringLiteral("PresentationLabel%1").arg(row + 1));
            labels[row] = label;
            for (std::size_t projectile = 0; projectile < 2; ++projectile) {
                // The two projectiles of a row are neighbours: row 2, projectile 1 (both from 0)
                // is value 5, named PresentationText17. SetReadouts expects its eight texts in
                // this same order.
                const std::size_t n = 2 * row + projectile;
                auto* value = new QLabel(this);
                value->setObjectName(QStringLiteral("PresentationText%1").arg(12 + n));
                value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                value->setTextInteractionFlags(Qt::NoTextInteraction);
                values[n] = value;
            }
        }
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 1);
        grid->setColumnMinimumWidth(0, 0);
        PlaceReadouts();
    }

    // Each row's label over its values, or, `beside` them, on their line: shorter, wider.
    void SetLabelsBeside(bool beside) {
        // Here `beside` is the parameter and hides the member of the same name, which is the
        // strip's column layout.
        if (beside != labelsBeside) {
            labelsBeside = beside;
            PlaceReadouts();
        }
    }

    // The type, `pixels` high, of every text of the strip; the numbers bold.
    void SetType(int pixels) {
        // The spacing follows the type: at 32 pixels the margins and the gaps are 16, and the
        // graphs stand 8 apart.
        const int pad = pixels / 2;
        setContentsMargins(pad, pad, pad, pad);
        beside->setSpacing(pad);
        legend->setFont(TypeOf(pixels));
        if (graphs) {
            graphs->SetSpacing(pad / 2);
        }
        // Only labels that are direct children are set, so those deeper inside the graphs or a
        // widget put beside the plot keep their own type. The numbers are told from the rest by
        // their object names, which the constructor gives them.
        for (QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            label->setFont(TypeOf(
                pixels, label->objectName().startsWith(QLatin1String("PresentationNumber"))));
        }
        grid->setColumnMinimumWidth(0, pad);
    }
    void SetReadouts(const std::array<QString, 8>& texts) {
        for (std::size_t n = 0; n < texts.size(); ++n) {
            values[n]->setText(texts[n]);
        }
    }
    void SetEarlier(bool shown) { legend->SetEarlier(shown); }
    // Puts the graphs under the readouts, shown or hidden, above a widget beside the plot.
    void PutGraphs(Graphs* shown) {
        graphs = shown;
        // Index 2 comes after the legend and the readouts, and before the stretch or a widget
        // already held.
        beside->insertWidget(2, graphs);
    }
    // The size that it needs, its children as they are shown or hidden now.
    QSize Needs() const {
        // The layout remembers its sizes; without this, graphs or labels that LayOut has just
        // shown, hidden or moved might still be counted as they were.
        beside->invalidate();
        return minimumSizeHint();
    }
    // Puts `widget` under the readouts, taking the room left; null for none.
    void SetBeside(QWidget* widget) {
        // The layout lets go of the old widget, but it stays a visible child of the strip;
        // PresentationView::SetBeside hides it and takes it away.
        if (held) {
            beside->removeWidget(held);
        }
        held = widget;
        // With nothing held the last item is the stretch, which would compete with the new widget
        // for the room left. removeItem hands the item to its caller, so it is deleted here. When
        // a widget has just been removed the last item is no spacer and stays.
        QLayoutItem* stretch = beside->itemAt(beside->count() - 1);
        if (stretch && stretch->spacerItem()) {
            beside->removeItem(stretch);
            delete stretch;
        }
        if (widget) {
            widget->setParent(this);
            beside->addWidget(widget, 1);
            // setParent hides a widget even if it was visible before, so it must be shown again.
            widget->show();
        } else {
            beside->addStretch(1);
        }
    }

private:
    void PlaceReadouts() {
        for (int row = 0; row < static_cast<int>(labels.size()); ++row) {
            QLabel* label = labels[static_cast<std::size_t>(row)];
            grid->removeWidget(label);
            if (labelsBeside) {
                grid->addWidget(label, 1 + row, 0);
            } else {
                grid->addWidget(label, 1 + 2 * row, 0, 1, 3);
            }
            for (int projectile = 0; projectile < 2; ++projectile) {
                QLabel* value = values[static_cast<std::size_t>(2 * row + projectile)];
                grid->removeWidget(value);
                grid->addWidget(value, labelsBeside ? 1 + row : 2 + 2 * row, 1 + projectile);
            }
        }
    }

    Legend* legend;
    QVBoxLayout* beside;
    QGridLayout* grid;
    std::array<QLabel*, 4> labels{};
    std::array<QLabel*, 8> values{};
    bool labelsBeside = false;
    Graphs* graphs = nullptr;
    QWidget* held = nullptr;
};

// The plot drawn again at the view's size from the form's plot's kept calls, with the form's
// plot's overlays over it, restyled (RestyledOf).
class Plot : public QWidget {
public:
    Plot(PresentationView& view, toolkit::PictureBox& box, QWidget* parent)
        : QWidget(parent)
        , view(view)
        , box(box) {
        setObjectName(QStringLiteral("PresentationPlot"));
        setAccessibleName(QString::fromUtf8("Gráfica"));
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void SetZoom(double factor) {
        if (factor != zoom) {
            zoom = factor;
            update();
        }
    }
    toolkit::DrawingGeometry Geometry() const { return {zoom, devicePixelRatioF(), size()}; }

    // Asks to repaint the pixels that the form's plot's changes since the last painting reach,
    // and tells screen readers what the form's plot tells them it shows.
    void Changed() {
        // Works out the least to repaint. A drawing that starts anew needs the whole widget; one
        // that has only grown needs the pixels of the calls since the last painting; the overlays
        // are added in both cases.
        if (accessibleDescription() != box.accessibleDescription()) {
            setAccessibleDescription(box.accessibleDescription());
        }
        const toolkit::DrawingGeometry geometry = Geometry();
        const toolkit::DrawingRecord& record = box.Record();
        const std::size_t count = box.ShownCallCount();
        QRegion dirty;
        const std::size_t rendered = drawing.Rendered();
        if (drawing.StartsAnew(record, count, geometry, TextFont())) {
            dirty = rect();
        } else if (count > rendered) {
            // The points are painted larger than the record drew them, so each rectangle is
            // widened by the point size and a pixel more. At zoom 3.2 a point is 1.25 * 3.2 = 4
            // pixels, which makes the margin 5.
            const int margin = static_cast<int>(std::ceil(PointStyle().size)) + 1;
            for (const QRect& pixels : record.PixelsOf(rendered, count, geometry)) {
                dirty += pixels.adjusted(-margin, -margin, margin, margin);
            }
        }
        const QRegion now = OverlaysCover(geometry);
        // Both the old and the new places of the overlays are needed: the old ones to restore the
        // drawing beneath, the new ones to paint there. `covered` moves on at once, since the old
        // places are now part of the requested region.
        dirty |= now | covered;
        covered = now;
        if (!dirty.isEmpty()) {
            update(dirty);
        }
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const toolkit::DrawingGeometry geometry = Geometry();
        const toolkit::DrawingRecord& record = box.Record();
        const std::size_t count = box.ShownCallCount();
        const QFont font = TextFont();
        // Must be asked before Update, which brings the image up to the record. The axes are kept
        // in twips, so they hold for any zoom and are looked up again only when the drawing starts
        // anew.
        if (drawing.StartsAnew(record, count, geometry, font)) {
            axes = AxesOf(record);
        }
        const toolkit::DrawingRecord::PointStyle style = PointStyle();
        drawing.Update(record, count, geometry, font, &style);
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), drawing.Image());
        PaintTitles(painter, geometry);
        QRegion covers;
        for (const toolkit::Overlay* overlay : box.ShownOverlays()) {
            // Each overlay's diamonds are painted right after it, so that a later overlay still
            // lies over them as it lies over the rest of its figures.
            const Restyled restyled = RestyledOf(*overlay);
            painter.save();
            painter.setClipRect(rect(), Qt::IntersectClip);
            restyled.Painted().Paint(painter, geometry);
            painter.restore();
            PaintDiamonds(painter, geometry, restyled.diamonds);
            covers += CoverOf(restyled, geometry);
        }
        // Remembers what this painting has covered, for the next Changed to clear.
        covered = covers & rect();
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Qt marks the keys of the numeric pad with a modifier of their own; without it they count
        // as plain keys, so the pad's arrows work too.
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if ((event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
            (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
            ShowMenu(mapToGlobal(QPoint(0, 0)));
            return;
        }
        if (modifiers != Qt::NoModifier) {
            QWidget::keyPressEvent(event);
            return;
        }
        switch (event->key()) {
        case Qt::Key_Escape:
            view.Escape();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Space: {
            // The aids take these keys on the form's plot, where they would reach them.
            QKeyEvent forwarded(event->type(), event->key(), event->modifiers(), event->text(),
                                event->isAutoRepeat());
            // sendEvent returns once the box has dealt with the key, so the Refresh after it
            // already sees the result and need not wait for the form's plot to repaint.
            QCoreApplication::sendEvent(&box, &forwarded);
            view.Refresh();
            return;
        }
        default:
            QWidget::keyPressEvent(event);
        }
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        // A menu asked for by other means than the mouse opens at the plot's top left corner, as
        // it does for the keys in keyPressEvent.
        ShowMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                             : mapToGlobal(QPoint(0, 0)));
        event->accept();
    }

private:
    // Points a class sees: thick, their colours the presentation's, the earlier presses' dashed.
    toolkit::DrawingRecord::PointStyle PointStyle() const {
        // Points are recognised by the colour the form's plot drew them in. The faded colours of
        // earlier presses turn into the same full colours as the latest, so only the dashes tell
        // them apart. At zoom 3.2 a point is 4 pixels, a dash 12.8, a gap 8, and points more than
        // 12.8 apart are not joined; at low zooms the size stays at 3.
        const TrajectoryColours& own = kTrajectoryColours;
        const TrajectoryColours& faded = kFadedTrajectoryColours;
        return {.size = std::max(3.0, kPathWidth * zoom),
                .colours = {{own.Projectile1, PresentationColourOf(1)},
                            {own.Projectile2, PresentationColourOf(2)},
                            {faded.Projectile1, PresentationColourOf(1), true},
                            {faded.Projectile2, PresentationColourOf(2), true}},
                .dash = kDash * zoom,
                .gap = kGap * zoom,
                .join = kJoin * zoom};
    }
    // The record's texts at the view's size.
    QFont TextFont() const { return toolkit::ZoomedFont(toolkit::FormFont(), zoom); }

    // "x" at the right end of the horizontal axis, "y" above the top of the vertical one.
    void PaintTitles(QPainter& painter, const toolkit::DrawingGeometry& geometry) const {
        QFont font = TextFont();
        font.setItalic(true);
        painter.setFont(font);
        painter.setPen(Colour(box.Record().Foreground()));
        const QFontMetrics metrics(font);
        // The axes are in twips and the painter works in pixels. With 15 twips to a pixel and a
        // zoom of 3, an axis ending at 4500 twips ends at pixel 900.
        const double scale = geometry.Zoom() / toolkit::kTwipsPerPixel;
        if (axes.horizontal) {
            const QPointF end(std::max(axes.horizontal->x1(), axes.horizontal->x2()) * scale,
                              axes.horizontal->y1() * scale);
            painter.drawText(QRectF(end.x() + metrics.averageCharWidth(),
                                    end.y() - metrics.height() / 2.0, 2 * metrics.height(),
                                    metrics.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("x"));
        }
        if (axes.vertical) {
            const QPointF end(axes.vertical->x1() * scale,
                              std::min(axes.vertical->y1(), axes.vertical->y2()) * scale);
            // The text's box is one line high and starts 1.75 lines above the axis's top, which
            // leaves three quarters of a line between them; it is two lines wide, so that the
            // letter is centred on the axis.
            painter.drawText(QRectF(end.x() - metrics.height(), end.y() - metrics.height() * 1.75,
                                    2 * metrics.height(), metrics.height()),
                             Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("y"));
        }
    }
    static void PaintDiamonds(QPainter& painter, const toolkit::DrawingGeometry& geometry,
                              const std::vector<Diamond>& diamonds) {
        if (diamonds.empty()) {
            return;
        }
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Colour(kPresentationColours.Halo), geometry.Length(kHaloWidth),
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Colour(kPresentationColours.Mark));
        for (const Diamond& diamond : diamonds) {
            painter.drawPolygon(DiamondAt(diamond, geometry));
        }
        painter.restore();
    }
    // What an overlay, restyled, paints over.
    static QRegion CoverOf(const Restyled& restyled, const toolkit::DrawingGeometry& geometry) {
        // The restyled copy no longer holds the crosses, so the diamonds' rectangles are added
        // here. paintEvent and OverlaysCover both use this, which keeps the area asked for equal
        // to the area painted.
        QRegion covers = restyled.Painted().Covers(geometry);
        for (const Diamond& diamond : restyled.diamonds) {
            covers += DiamondCovers(diamond, geometry);
        }
        return covers;
    }
    QRegion OverlaysCover(const toolkit::DrawingGeometry& geometry) const {
        QRegion covers;
        for (const toolkit::Overlay* overlay : box.ShownOverlays()) {
            covers += CoverOf(RestyledOf(*overlay), geometry);
        }
        return covers & rect();
    }
    void ShowMenu(const QPoint& at) {
        // The actions are those lent by Show; with none of them an empty menu would open.
        if (actions().isEmpty()) {
            return;
        }
        if (!menu) {
            menu = new QMenu(this);
        }
        menu->setFont(TypeOf(TypePixels(screen() ? screen()->geometry().height() : 1080)));
        // The menu is made once and filled anew each time, so it follows the actions the plot has
        // now. It has to be a member, because popup returns while the menu is still open.
        menu->clear();
        menu->addActions(actions());
        menu->popup(at);
    }

    PresentationView& view;
    toolkit::PictureBox& box;
    double zoom = 1;
    toolkit::DrawingImage drawing; // the form's plot's record, its points restyled
    Axes axes;
    QRegion covered; // by the overlays, as last painted or asked to paint
    QMenu* menu = nullptr;
};

} // namespace presentation

PresentationView::PresentationView(toolkit::PictureBox& pictureBox, FlightReplay& flightReplay,
                                   const toolkit::LocaleNumberFormat& numberFormat,
                                   QWidget& mainForm, MotionGraphsAid& graphsAid)
    : QObject(&mainForm)
    , box(pictureBox)
    , replay(flightReplay)
    , format(numberFormat)
    , form(mainForm)
    , motionGraphs(graphsAid) {
    setObjectName(QStringLiteral("PresentationView"));
    action = MakeAction(form, {.Name = "MenuPresentation",
                               .Text = QString::fromUtf8("Vista de presentación"),
                               .Keys = {QKeySequence(Qt::Key_F5)},
                               .Checkable = true});
    action->setEnabled(false); // until a press draws
    // A click has already turned the check mark over when this runs; Show and Leave set it again
    // to match what really happened.
    connect(action, &QAction::triggered, this, [this] { IsShown() ? Leave() : Show(); });
    connect(&motionGraphs, &MotionGraphsAid::WindowChanged, this,
            &PresentationView::GraphsWindowChanged);
}

PresentationView::~PresentationView() = default;

void PresentationView::Drawn(const PressAnalysis& drawn) {
    // Only the address is kept, and Show reads through it later, so the analysis must live until
    // the next one is handed over.
    press = &drawn;
    action->setEnabled(true);
    // There is no strip before the first showing; Show fills in the readouts itself, so presses
    // drawn earlier are not lost.
    if (strip) {
        strip->SetReadouts(ReadoutTexts(drawn.Readouts(), format));
        strip->SetEarlier(!drawn.Earlier().empty());
    }
    Refresh();
}

void PresentationView::Refused() {
    Refresh();
}

void PresentationView::TimeMoved(const SharedTime& /*now*/) {
    Refresh();
}

bool PresentationView::IsShown() const {
    return window && window->isVisible();
}

void PresentationView::MakeWindow() {
    // The order matters: GraphsWindowChanged returns at once while `graphs` is null, so it is
    // called after the graphs exist, to pick up a graphs window that is already open. The window
    // is not shown yet, so that call lays nothing out.
    window = new presentation::Window(*this, form);
    plot = new presentation::Plot(*this, box, window);
    strip = new presentation::Strip(window);
    graphs = new presentation::Graphs(strip);
    strip->PutGraphs(graphs);
    GraphsWindowChanged();
    window->resized = [this] {
        LayOut();
    };
    window->setFocusProxy(plot);
    // A widget given before the window existed has been waiting in `beside`.
    if (beside) {
        strip->SetBeside(beside);
    }
}

void PresentationView::Show() {
    if (IsShown() || !press) {
        // Puts the check mark back when there is no press to show or the view is shown already.
        action->setChecked(IsShown());
        return;
    }
    if (!window) {
        MakeWindow();
    }
    QScreen* screen = form.screen();
    strip->SetReadouts(ReadoutTexts(press->Readouts(), format));
    strip->SetEarlier(!press->Earlier().empty());
    // The list is kept so that Leave takes back just these actions, even if the box has gained or
    // lost some meanwhile.
    lent = PlotActions();
    plot->addActions(lent);
    for (QAction* entry : lent) {
        // The plot is named as the receiver so that Leave can find these connections and cut them;
        // otherwise each showing would add another Refresh to every action.
        connect(entry, &QAction::triggered, plot, [this] { Refresh(); });
    }
    window->setScreen(screen);
    window->setGeometry(screen->geometry());
    // Laid out before it is shown, so that the first painting already has its sizes; a resize on
    // going full screen lays it out again.
    LayOut();
    window->showFullScreen();
    window->raise();
    window->activateWindow();
    plot->setFocus(Qt::OtherFocusReason);
    action->setChecked(true);
    box.installEventFilter(this);
}

void PresentationView::Leave() {
    // Comes before the test, so the mark is cleared even when the view is not shown.
    action->setChecked(false);
    if (!IsShown()) {
        return;
    }
    box.removeEventFilter(this);
    for (QAction* entry : lent) {
        plot->removeAction(entry);
        // Cuts only the connections made to the plot in Show; whatever else listens to the action
        // stays connected.
        disconnect(entry, &QAction::triggered, plot, nullptr);
    }
    lent.clear();
    window->hide();
    form.activateWindow();
    box.setFocus(Qt::OtherFocusReason);
}

void PresentationView::SetBeside(QWidget* widget) {
    // A widget that gives way to another, or to none, is hidden and left without a parent, so from
    // then on the strip's destruction no longer takes it along.
    if (beside && beside != widget) {
        beside->hide();
        if (strip) {
            strip->SetBeside(nullptr);
        }
        beside->setParent(nullptr);
    }
    beside = widget;
    if (strip && widget) {
        strip->SetBeside(widget);
    }
}

void PresentationView::GraphsWindowChanged() {
    if (!graphs) {
        return; // the view's window, when made, asks
    }
    MotionGraphs* shown = motionGraphs.Window();
    // A closed graphs window gives an empty list, which removes the graphs from the strip.
    graphs->SetBoxes(shown ? shown->Graphs() : QList<toolkit::PictureBox*>());
    if (shown) {
        // With `graphs` as the context the connection ends when either side is destroyed.
        connect(shown, &MotionGraphs::GraphsChanged, graphs, [this] { graphs->Changed(); });
    }
    if (IsShown()) {
        LayOut();
        // The graphs window, opened, comes in front: the view stays in front of it.
        window->raise();
        window->activateWindow();
        plot->setFocus(Qt::OtherFocusReason);
    }
}

void PresentationView::Escape() {
    // Asks the form's plot whether something there wants Escape. A key event starts out accepted,
    // so it is ignored first, and being accepted afterwards means that someone claimed it. Only
    // then is the real key press sent. Otherwise Escape stops a running replay, and with none
    // running it leaves the view: one press takes one step.
    QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
    shortcut.ignore();
    QCoreApplication::sendEvent(&box, &shortcut);
    if (shortcut.isAccepted()) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &key);
        Refresh();
    } else if (replay.IsRunning()) {
        replay.Stop();
    } else {
        Leave();
    }
}

bool PresentationView::eventFilter(QObject* /*watched*/, QEvent* event) {
    // What the form's plot repaints may have changed in the view too.
    if (event->type() == QEvent::Paint) {
        Refresh();
    }
    return false;
}

void PresentationView::Refresh() {
    if (IsShown()) {
        plot->Changed();
    }
}

void PresentationView::LayOut() {
    if (!window) {
        return;
    }
    const QSize room = window->size();
    // The type and the graphs' zoom come first, because the sizes the strip asks for below depend
    // on them.
    strip->SetType(TypePixels(room.height()));
    graphs->SetZoom(PresentationGraphsZoom(room.height()));
    // Also brings back graphs that an earlier layout hid for want of room, so each layout tries
    // them anew.
    graphs->setVisible(!graphs->IsEmpty());
    // The graphs widen the strip: the readouts' labels go beside their values to leave them height.
    strip->SetLabelsBeside(!graphs->IsEmpty());
    if (!graphs->IsEmpty()) {
        const QSize needs = strip->Needs();
        // The graphs stay only if the strip fits the height and leaves the plot at least half the
        // width. In a room 1920 wide a strip of 900 leaves 1020 and passes; one of 1000 leaves
        // 920, less than 960, and the graphs are hidden.
        if (needs.height() > room.height() || room.width() - needs.width() < room.width() / 2) {
            graphs->hide(); // no room for them to be read
            strip->SetLabelsBeside(false);
        }
    }
    // The strip's width is asked for again, since hiding the graphs and moving the labels has
    // changed it.
    const PresentationLayout layout = LayOutPresentation(room, strip->Needs().width());
    plot->SetZoom(layout.Zoom);
    plot->setGeometry(layout.Plot);
    strip->setGeometry(layout.Strip);
}

QList<QAction*> PresentationView::PlotActions() const {
    QList<QAction*> entries;
    for (QAction* entry : box.actions()) {
        // Takes the entries without a shortcut and those whose keys work only on the widget that
        // has the focus; once lent, the latter answer on the view's plot too. Entries whose
        // shortcuts reach further are left out.
        if (entry->shortcuts().isEmpty() || entry->shortcutContext() == Qt::WidgetShortcut) {
            entries << entry;
        }
    }
    return entries;
}

} // namespace quiravel::ui
