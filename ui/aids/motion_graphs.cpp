/*
 * Draws four graphs of a press's motion against time, with a table of results below, and moves one
 * shared time over all four. ShowPress takes in a press, builds its graphs and marks, and draws;
 * until it has run there is nothing to step over or copy. Mouse and key events on the graph boxes
 * arrive through eventFilter, and those that move the time end in MoveTo, which shows it and
 * signals it, while SetSharedTime shows a time from outside without that signal. The keys' place
 * is a projectile and, while the time sits on one of its marks, that mark's index.
 */
#include "ui/aids/motion_graphs.h"

#include "model/extents.h"
#include "model/flight_data.h"
#include "toolkit/fonts.h"
#include "toolkit/picture_box.h"
#include "ui/aids/flight_data_copy.h"
#include "ui/aids/motion_graphs_texts.h"
#include "ui/aids/plot_copy.h"
#include "ui/aids/plot_probe.h"
#include "ui/forms/zoom_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTableWidget>

#include <algorithm>

namespace quiravel::ui {

namespace {

// The layout in twips: the four graphs in two rows, the table under them. The client area is
// whole pixels at every zoom step (multiples of 60 twips).
constexpr int kMargin = 120;
constexpr int kGraphWidth = 4020;
constexpr int kGraphHeight = 2500;
constexpr int kTableHeight = 3220;
// The client area is 8400 by 8700 twips: 2 * 4020 + 3 * 120 across and 2 * 2500 + 3220 + 4 * 120
// down. Both divide by 60 (140 and 145), which a change to any size above must keep.
constexpr int kClientWidth = 2 * kGraphWidth + 3 * kMargin;
constexpr int kClientHeight = 2 * kGraphHeight + kTableHeight + 4 * kMargin;
// A picture box draws inside a border of a pixel.
constexpr auto kDrawingWidth = static_cast<float>(kGraphWidth - 2 * kTwipsPerSurfacePixel);
constexpr auto kDrawingHeight = static_cast<float>(kGraphHeight - 2 * kTwipsPerSurfacePixel);

// In the order of kTimeQuantities, as the constructor reads both with the same index.
const char* const kBoxNames[] = {"GraphX", "GraphY", "GraphVx", "GraphVy"};

std::array<ProjectileLaunch, 2> LaunchesOf(const SimulationInput& input) {
    return {input.Projectile1, input.Projectile2};
}

} // namespace

MotionGraphs::MotionGraphs(QWidget* parent, const toolkit::LocaleNumberFormat& numberFormat)
    : toolkit::Form(QStringLiteral("Gráficas del movimiento"), kClientWidth, kClientHeight)
    , format(numberFormat) {
    // Given a parent alone, setParent would make this a child drawn inside it; Qt::Window keeps it
    // a window of its own.
    if (parent) {
        setParent(parent, windowFlags() | Qt::Window);
    }
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        Graph& graph = graphs[i];
        graph.quantity = kTimeQuantities[i];
        graph.box = new toolkit::PictureBox(this);
        graph.box->setObjectName(QString::fromLatin1(kBoxNames[i]));
        graph.box->setAccessibleName(GraphName(graph.quantity));
        graph.box->installEventFilter(this);
        graph.overlay = std::make_unique<toolkit::FiguresOverlay>();
        graph.box->AddOverlay(*graph.overlay);
        // Filled row by row: graph 2 has column 0 and row 1, so it sits at x = 120 and y = 120 +
        // 2620 = 2740.
        const int column = static_cast<int>(i % 2);
        const int row = static_cast<int>(i / 2);
        Place(graph.box, {kMargin + column * (kGraphWidth + kMargin),
                          kMargin + row * (kGraphHeight + kMargin), kGraphWidth, kGraphHeight});
    }
    table = new QTableWidget(this);
    table->setObjectName(QStringLiteral("Results"));
    table->setAccessibleName(QStringLiteral("Resultados"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    Place(table, {kMargin, kMargin + 2 * (kGraphHeight + kMargin), kClientWidth - 2 * kMargin,
                  kTableHeight});
    connect(this, &toolkit::Form::ZoomChanged, table, [this] {
        table->resizeColumnsToContents();
        table->resizeRowsToContents();
    });

    auto* copy = new QAction(QStringLiteral("Copiar gráficas"), this);
    copy->setObjectName(QStringLiteral("CopyGraphs"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(copy, &QAction::triggered, this, &MotionGraphs::CopyGraphs);
    auto* copyData = new QAction(QStringLiteral("Copiar datos"), this);
    copyData->setObjectName(QStringLiteral("CopyData"));
    copyData->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(copyData, &QAction::triggered, this, &MotionGraphs::CopyData);
    addAction(copy);
    addAction(copyData);
    const QList<QAction*> zoomActions = AddZoomActions(*this);
    for (Graph& graph : graphs) {
        graph.box->addAction(copy);
        graph.box->addAction(copyData);
        graph.box->addActions(zoomActions);
    }
    // Gives each graph its description for the time before a press.
    ShowSharedTime();
}

MotionGraphs::~MotionGraphs() = default;

// Shot 0 is the press itself, 1 and up the earlier ones. The old mark is dropped because it is an
// index into the lists refilled here, and DrawGraphs comes before ShowSharedTime, whose figures
// are placed with the maps it makes.
void MotionGraphs::ShowPress(const PressAnalysis& shown) {
    analysis = &shown;
    press = TimeGraphsOf(shown, 0);
    earlier.clear();
    for (int shot = 1; shot <= static_cast<int>(shown.Earlier().size()); ++shot) {
        earlier.push_back(TimeGraphsOf(shown, shot));
    }
    for (std::size_t p = 0; p < marks.size(); ++p) {
        const FlightMarks& all = shown.Marks(0, static_cast<int>(p) + 1);
        marks[p].clear();
        // The keys step over this filtered copy, so `mark` is an index into it and not into the
        // press's own list.
        for (const std::size_t i : WalkedMarks(all)) {
            marks[p].push_back(all[i]);
        }
    }
    sharedTime.reset();
    projectile = 0;
    mark.reset();
    DrawGraphs();
    FillTable();
    ShowSharedTime();
}

void MotionGraphs::SetSharedTime(std::optional<double> t, int onProjectile) {
    sharedTime = t;
    if (onProjectile == 1 || onProjectile == 2) {
        projectile = static_cast<std::size_t>(onProjectile - 1);
    }
    // A time from outside need not be on a mark, so the next arrow searches from the time itself.
    mark.reset();
    ShowSharedTime();
}

QList<toolkit::PictureBox*> MotionGraphs::Graphs() const {
    QList<toolkit::PictureBox*> boxes;
    for (const Graph& graph : graphs) {
        boxes << graph.box;
    }
    return boxes;
}

// Needs a press. One time axis serves all four graphs and covers the earlier presses too: a press
// from 0 to 4 over an earlier one from 0 to 6 gives RoundTicks 0 and 6. The value axis is each
// graph's own, and its map is kept for the mouse and the shared time's figures.
void MotionGraphs::DrawGraphs() {
    double start = press->Start;
    double end = press->End;
    std::vector<const TimeGraphs*> all{&*press};
    for (const TimeGraphs& e : earlier) {
        start = std::min(start, e.Start);
        end = std::max(end, e.End);
        all.push_back(&e);
    }
    const AxisTicks time = RoundTicks(start, end);
    const QFontMetricsF metrics(toolkit::FormFont());
    // Font metrics are in pixels, the drawing in twips.
    const auto lineHeight = static_cast<float>(metrics.height() * kTwipsPerSurfacePixel);
    const TextWidth width = [&metrics](const std::string& text) {
        return static_cast<float>(metrics.horizontalAdvance(QString::fromStdString(text)) *
                                  kTwipsPerSurfacePixel);
    };
    for (Graph& graph : graphs) {
        const ValueRange range = RangeOf(all, graph.quantity);
        graph.map = MapOf(kDrawingWidth, kDrawingHeight, time, RoundTicks(range.Lo, range.Hi),
                          lineHeight, width, axisFormat);
        DrawGraph(*graph.box, graph.map, graph.quantity, *press, earlier, lineHeight, width,
                  axisFormat);
    }
}

// A graph ends in one of three states: no press, a press without a time, or both, and only the
// last shows the overlay. GraphsChanged goes out in all three.
void MotionGraphs::ShowSharedTime() {
    // Both projectiles at the shared time, the same on every graph.
    std::array<std::optional<FlightState>, 2> states;
    if (press && sharedTime) {
        const SimulationInput& input = analysis->Input();
        const std::array<ProjectileLaunch, 2> launches = LaunchesOf(input);
        for (std::size_t p = 0; p < launches.size(); ++p) {
            states[p] = StateOfAt(launches[p], input.FinalTime, *sharedTime);
        }
    }
    for (Graph& graph : graphs) {
        const QString name = GraphName(graph.quantity);
        if (!press) {
            graph.overlay->SetShown(false);
            graph.box->SetDescription(name + QStringLiteral(": aún no hay disparo."));
            continue;
        }
        const QString shape = GraphShape(graph.quantity, *press, analysis->Input(), format);
        if (!sharedTime) {
            graph.overlay->SetShown(false);
            graph.box->SetDescription(name + QStringLiteral(": ") + shape);
            continue;
        }
        const double t = *sharedTime;
        graph.overlay->SetFigures(
            SharedTimeFigures(graph.map, graph.quantity, states, t,
                              SharedTimeNote(graph.quantity, states, t, format)));
        graph.overlay->SetShown(true);
        QString values = SharedTimeValues(graph.quantity, states, t, format);
        if (values.isEmpty()) {
            values = QStringLiteral("t %1, ningún proyectil en vuelo").arg(format.Text(t));
        }
        // Spoken at every move, as the keyboard's probe is: no colon or semicolon to be read out.
        const QString spoken = name + QStringLiteral(", ") + values;
        graph.box->SetDescription(spoken + QStringLiteral(". ") + shape, spoken);
    }
    emit GraphsChanged();
}

void MotionGraphs::FillTable() {
    const TextTable cells = ResultsTable(*press, format);
    table->clear();
    table->setColumnCount(static_cast<int>(cells.front().size()));
    // Row 0 of the cells is the header, so the table has one row fewer and row 1 of the cells goes
    // to its row 0.
    table->setRowCount(static_cast<int>(cells.size()) - 1);
    table->setHorizontalHeaderLabels(cells.front());
    for (int row = 1; row < cells.size(); ++row) {
        for (int column = 0; column < cells[row].size(); ++column) {
            table->setItem(row - 1, column, new QTableWidgetItem(cells[row][column]));
        }
    }
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

// Leaves `mark` alone: the callers set or clear it first. The time is stored and shown before the
// signal, so a receiver that asks for SharedTime gets the new one.
void MotionGraphs::MoveTo(std::optional<double> t) {
    sharedTime = t;
    ShowSharedTime();
    emit SharedTimeMoved(t);
}

void MotionGraphs::StepTo(std::size_t toProjectile, std::size_t toMark) {
    // The place is set before the time moves, because a receiver of SharedTimeMoved may ask for
    // Projectile, as MotionGraphsAid does.
    projectile = toProjectile;
    mark = toMark;
    MoveTo(marks[toProjectile][toMark].State.T);
}

// True means the key was used and goes no further; false lets the box have it. G comes before the
// check for a press, so it closes an empty window too.
bool MotionGraphs::GraphKey(int key) {
    if (key == Qt::Key_G) {
        close();
        return true;
    }
    if (!press) {
        return false;
    }
    const FlightMarks& own = marks[projectile];
    const std::size_t last = own.size() - 1;
    switch (key) {
    case Qt::Key_Home:
        StepTo(projectile, 0);
        return true;
    case Qt::Key_End:
        StepTo(projectile, last);
        return true;
    case Qt::Key_Right:
        // On a mark the step goes by index, so marks that share a time are each reached: with
        // times 0, 1.2, 1.2 and 2.4, index 1 leads to 2, where a search for a later time would
        // skip to 3.
        if (mark) {
            StepTo(projectile, std::min(*mark + 1, last));
        } else if (sharedTime) {
            // Off a mark, the first one strictly later, which relies on marks in order of time: t
            // = 1 among 0, 1.2 and 2.4 gives index 1.
            const auto after =
                std::find_if(own.begin(), own.end(),
                             [t = *sharedTime](const FlightMark& m) { return m.State.T > t; });
            StepTo(projectile,
                   after == own.end() ? last : static_cast<std::size_t>(after - own.begin()));
        } else {
            StepTo(projectile, 0);
        }
        return true;
    case Qt::Key_Left:
        if (mark) {
            StepTo(projectile, *mark == 0 ? 0 : *mark - 1);
        } else if (sharedTime) {
            // Searched from the back: t = 2 among 0, 1.2 and 2.4 stops at 1.2, where rend - before
            // is 2, so the index is 1.
            const auto before =
                std::find_if(own.rbegin(), own.rend(),
                             [t = *sharedTime](const FlightMark& m) { return m.State.T < t; });
            StepTo(projectile,
                   before == own.rend() ? 0 : static_cast<std::size_t>(own.rend() - before) - 1);
        } else {
            StepTo(projectile, last);
        }
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const std::size_t other = key == Qt::Key_Down ? 1 : 0;
        // Already on a mark of that projectile, the key is used up without a move. Off a mark, as
        // after the mouse, it goes to the nearest one even on the same projectile.
        if (other == projectile && mark) {
            return true;
        }
        std::optional<MarkKind> kind;
        if (mark) {
            kind = own[*mark].Kind;
        }
        // With no time shown, the search is made from the press's start.
        const std::optional<std::size_t> nearest =
            NearestMarkInTime(marks[other], sharedTime.value_or(press->Start), kind);
        if (nearest) {
            StepTo(other, *nearest);
        }
        return true;
    }
    case Qt::Key_Escape:
        // With nothing to clear, Esc is passed on.
        if (!sharedTime) {
            return false;
        }
        mark.reset();
        MoveTo(std::nullopt);
        return true;
    default:
        return false;
    }
}

bool MotionGraphs::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find_if(graphs.begin(), graphs.end(),
                                    [watched](const Graph& g) { return g.box == watched; });
    if (found == graphs.end()) {
        return toolkit::Form::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseMove && press) {
        const auto* move = static_cast<QMouseEvent*>(event);
        const double t = found->map.TimeAt(found->box->TwipsAt(move->position()).x());
        // The axis can reach past the press where an earlier one lasted longer: the cursor at 5.2
        // over a press from 0 to 4 gives 4.
        const double held = std::clamp(t, press->Start, press->End);
        // A mouse move that leaves the time as it is, such as one straight up or down, keeps the
        // mark and sends no signal.
        if (held != sharedTime) {
            mark.reset();
            MoveTo(held);
        }
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys of the number pad carry KeypadModifier and count as plain ones; combinations with
        // Ctrl, Shift or Alt pass on.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            return GraphKey(key->key());
        }
    }
    return false;
}

void MotionGraphs::Form_Unload() {
    emit Closed();
}

void MotionGraphs::CopyGraphs() const {
    if (!press) {
        return;
    }
    const double ratio = devicePixelRatioF();
    // Sized in device pixels: a window of 560 by 580 at ratio 1.5 gives 840 by 870. With the ratio
    // set on the image, the painting below keeps to the window's own coordinates.
    QImage picture((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    // A new QImage holds no defined pixels, and the graphs leave gaps between them.
    picture.fill(palette().color(QPalette::Window));
    {
        // In a block of its own, so that painting has ended before the image goes to the
        // clipboard.
        QPainter painter(&picture);
        for (const Graph& graph : graphs) {
            const QImage drawing = graph.box->WholeDrawingWith({graph.overlay.get()});
            // The box's place plus the inset of its contents, so the drawing lands inside the
            // border as it does on screen.
            painter.drawImage(graph.box->geometry().topLeft() + graph.box->contentsRect().topLeft(),
                              drawing);
        }
    }
    QApplication::clipboard()->setMimeData(PlotMimeData(picture, ResultsTable(*press, format)));
}

void MotionGraphs::CopyData() const {
    if (!analysis) {
        return;
    }
    // The data are read from the press at the time of copying, so it must still exist then.
    QApplication::clipboard()->setMimeData(
        TableMimeData(FlightDataTable(analysis->Data(), format)));
}

} // namespace quiravel::ui
