#include "toolkit/picture_box.h"

#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/overlay.h"
#include "toolkit/picture_box_accessible.h"
#include "toolkit/shared_style.h"
#include "toolkit/tool_tip.h"
#include "toolkit/zoom.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace quiravel::toolkit {

namespace {

// The border is one pixel of the drawing, to the nearest device-independent pixel.
int BorderWidth(double zoom) {
    return static_cast<int>(std::lround(zoom));
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(BorderWidth(ZoomFactorOf(this)));
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    record.SetColours(palette().color(backgroundRole()), palette().color(foregroundRole()));
    // The border and the image cover the whole widget: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true); // a shown tooltip follows the cursor
    InstallPictureBoxAccessible();
    // Drawn at its form's zoom, which its form tells of; outside a form, at the program's.
    ConnectZoomChanged(this, this, &PictureBox::ZoomChanged);
}

PictureBox::~PictureBox() {
    for (Overlay* overlay : overlays) {
        overlay->box = nullptr;
        overlay->covered = QRegion();
    }
}

void PictureBox::Clear() {
    record.Clear();
    shownLimit = SIZE_MAX;
    // Blanked at once rather than when next painted: measured, a press (bench/) is up to a third
    // faster so.
    if (!shown.Image().isNull()) {
        EnsureDrawing();
    }
    update(contentsRect());
}

void PictureBox::Line(float x1, float y1, float x2, float y2, Rgb colour) {
    RequestPaint();
    record.Line(x1, y1, x2, y2, colour);
}

void PictureBox::MoveTo(float x, float y) {
    record.MoveTo(x, y);
}

void PictureBox::PrintText(const std::string& text) {
    RequestPaint();
    record.PrintText(text);
}

void PictureBox::Mark(SurfaceMark mark) {
    record.Mark(mark);
}

void PictureBox::ShowFirstCalls(std::size_t count) {
    const std::size_t before = ShownCount();
    shownLimit = count;
    if (ShownCount() < shown.Rendered()) {
        update(contentsRect()); // rendered anew when painted
    } else if (ShownCount() > before) {
        RequestPaintOf(before, ShownCount());
    }
}

void PictureBox::ShowAllCalls() {
    ShowFirstCalls(SIZE_MAX);
}

void PictureBox::RequestPaintOf(std::size_t first, std::size_t last) {
    RequestPaintOf(record.PixelsOf(first, last, Geometry()));
}

void PictureBox::RequestPaintOf(const QRegion& inDrawing) {
    if (!inDrawing.isEmpty()) {
        update(inDrawing.translated(contentsRect().topLeft()) & contentsRect());
    }
}

DrawingGeometry PictureBox::Geometry() const {
    return {ZoomFactorOf(this), devicePixelRatioF(), contentsRect().size()};
}

void PictureBox::AddOverlay(Overlay& overlay, const Overlay* under) {
    if (overlay.box == this) {
        return;
    }
    if (overlay.box) {
        overlay.box->RemoveOverlay(overlay);
    }
    overlays.insert(std::find(overlays.begin(), overlays.end(), under), &overlay);
    overlay.box = this;
    OverlayChanged(overlay);
}

void PictureBox::RemoveOverlay(Overlay& overlay) {
    if (overlay.box != this) {
        return;
    }
    overlays.erase(std::find(overlays.begin(), overlays.end(), &overlay));
    RequestPaintOf(overlay.covered);
    overlay.covered = QRegion();
    overlay.box = nullptr;
}

const Overlay* PictureBox::OverlayNamed(const QString& name) const {
    const auto named =
        std::find_if(overlays.begin(), overlays.end(),
                     [&name](const Overlay* overlay) { return overlay->Name() == name; });
    return named == overlays.end() ? nullptr : *named;
}

QList<const Overlay*> PictureBox::ShownOverlays() const {
    QList<const Overlay*> shownOverlays;
    for (const Overlay* overlay : overlays) {
        if (overlay->IsShown()) {
            shownOverlays << overlay;
        }
    }
    return shownOverlays;
}

void PictureBox::OverlayChanged(Overlay& overlay) {
    const QRegion before = overlay.covered;
    overlay.covered = overlay.IsShown() ? overlay.Covers(Geometry()) : QRegion();
    RequestPaintOf(before | overlay.covered);
}

void PictureBox::PaintOverlays(QPainter& painter, const DrawingGeometry& geometry,
                               const QRegion& region, const QList<const Overlay*>* painted) const {
    for (const Overlay* overlay : overlays) {
        if (!overlay->IsShown() || (painted && !painted->contains(overlay))) {
            continue;
        }
        const QRegion covers = painted ? overlay->Covers(geometry) : overlay->covered;
        if (!region.intersects(covers)) {
            continue;
        }
        painter.save();
        painter.setClipRect(QRect(QPoint(0, 0), geometry.Size()), Qt::IntersectClip);
        overlay->Paint(painter, geometry);
        painter.restore();
    }
}

const QImage& PictureBox::Drawing() {
    EnsureDrawing();
    return shown.Image();
}

QImage PictureBox::WholeDrawing() {
    if (ShownCount() == record.CallCount()) {
        return Drawing();
    }
    return record.Rendered(Geometry(), font());
}

QImage PictureBox::WholeDrawingWith(const QList<const Overlay*>& painted) {
    QImage image = WholeDrawing();
    const DrawingGeometry geometry = Geometry();
    QPainter painter(&image);
    PaintOverlays(painter, geometry, QRect(QPoint(0, 0), geometry.Size()), &painted);
    return image;
}

void PictureBox::SetDescription(const QString& description) {
    SetDescription(description, description);
}

void PictureBox::SetDescription(const QString& description, const QString& spoken) {
    if (description != accessibleDescription()) {
        setAccessibleDescription(description); // sends QAccessible::DescriptionChanged
        Announce(spoken);
    }
}

void PictureBox::Announce(const QString& text) {
    toolkit::Announce(*this, text);
}

QPointF PictureBox::TwipsAt(QPointF position) const {
    return Geometry().TwipsAt(position - QPointF(contentsRect().topLeft()));
}

bool PictureBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTipSource) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Ignored when there is no text, as by any widget without a tooltip.
        event->setAccepted(ShowToolTip(help->pos(), help->globalPos()));
        return true;
    }
    return QFrame::event(event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (toolTipShown && QToolTip::isVisible()) {
        ShowToolTip(event->position(), event->globalPosition().toPoint());
    }
    QFrame::mouseMoveEvent(event);
}

void PictureBox::leaveEvent(QEvent* event) {
    HideToolTip();
    QFrame::leaveEvent(event);
}

bool PictureBox::ShowToolTip(QPointF position, QPoint globalPosition) {
    const QPoint pixel(static_cast<int>(std::floor(position.x())),
                       static_cast<int>(std::floor(position.y())));
    QString text;
    if (contentsRect().contains(pixel)) {
        const QPointF twips = TwipsAt(position);
        text = toolTipSource(twips.x(), twips.y());
    }
    if (text.isEmpty()) {
        HideToolTip();
        return false;
    }
    ZoomToolTips(ZoomFactorOf(this));
    QToolTip::showText(globalPosition, text, this);
    toolTipShown = true;
    return true;
}

void PictureBox::HideToolTip() {
    if (toolTipShown) {
        QToolTip::hideText();
        toolTipShown = false;
    }
}

void PictureBox::paintEvent(QPaintEvent* event) {
    EnsureDrawing();
    QPainter painter(this);
    const QPoint origin = contentsRect().topLeft();
    painter.drawImage(origin, shown.Image());
    if (!overlays.empty()) {
        // What the overlays cover follows the geometry, which Qt tells of no change of.
        const DrawingGeometry geometry = Geometry();
        if (geometry != overlayGeometry) {
            for (Overlay* overlay : overlays) {
                overlay->covered = overlay->IsShown() ? overlay->Covers(geometry) : QRegion();
            }
            overlayGeometry = geometry;
        }
        painter.save();
        painter.translate(origin);
        PaintOverlays(painter, geometry, event->region().translated(-origin), nullptr);
        painter.restore();
    }
    // Drawing asks to repaint the contents only; the border is painted when it is exposed, and
    // a change of focus repaints the whole widget.
    if (contentsRect().contains(event->rect())) {
        return;
    }
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    if ((frame.state & QStyle::State_HasFocus) &&
        (frame.state & QStyle::State_KeyboardFocusChange)) {
        // The style draws a plain border in the widget's foreground colour.
        frame.palette.setColor(foregroundRole(), frame.palette.color(QPalette::Highlight));
    }
    if (!DrawPlainBorder(painter, frame)) {
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
    }
}

// Fusion draws a plain box as a rectangle outlined with a pen of one pixel for each pixel of the
// line width (qDrawPlainRect). Where a pixel is a device pixel, the same pixels are four fills,
// which cost a tenth as much; elsewhere, or in another style, the style draws the border.
bool PictureBox::DrawPlainBorder(QPainter& painter, const QStyleOptionFrame& frame) const {
    const QColor colour = frame.palette.color(foregroundRole());
    const QRect& r = frame.rect;
    const int line = frame.lineWidth;
    const QTransform& device = painter.deviceTransform();
    if (!IsFusion(*style()) || frame.frameShape != QFrame::Box ||
        (frame.state & (QStyle::State_Sunken | QStyle::State_Raised)) || colour.alpha() != 255 ||
        line < 1 || r.width() <= 2 * line || r.height() <= 2 * line ||
        painter.device()->devicePixelRatio() != 1 || device.type() > QTransform::TxTranslate ||
        device.dx() != std::floor(device.dx()) || device.dy() != std::floor(device.dy())) {
        return false;
    }
    painter.fillRect(QRect(r.left(), r.top(), r.width(), line), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - line + 1, r.width(), line), colour);
    painter.fillRect(QRect(r.left(), r.top() + line, line, r.height() - 2 * line), colour);
    painter.fillRect(QRect(r.right() - line + 1, r.top() + line, line, r.height() - 2 * line),
                     colour);
    return true;
}

void PictureBox::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        record.SetColours(palette().color(backgroundRole()), palette().color(foregroundRole()));
        update();
    } else if (event->type() == QEvent::FontChange) {
        update(); // rendered again in the new font when painted
    }
}

void PictureBox::ZoomChanged(double zoom) {
    setLineWidth(BorderWidth(zoom));
    update(); // the image is rendered again at the new zoom when it is painted
}

// Brings the image up to date: made anew (and every call rendered again) when the drawing area,
// the zoom, the pixel ratio, the font or the colours have changed, since Qt raises no event for a
// change of pixel ratio; otherwise only the calls made since the last rendering are added.
void PictureBox::EnsureDrawing() {
    shown.Update(record, ShownCount(), Geometry(), font());
}

// A right click opens the menu where it is made; the keyboard opens it at the drawing's corner.
void PictureBox::contextMenuEvent(QContextMenuEvent* event) {
    const bool fromKeyboard = event->reason() != QContextMenuEvent::Mouse;
    ShowContextMenu(fromKeyboard ? mapToGlobal(contentsRect().topLeft()) : event->globalPos(),
                    fromKeyboard);
    event->accept();
}

// Qt turns neither the Menu key nor Shift+F10 into a context menu event on every platform.
// Where it does turn the Menu key into one, the menu is open by the time the key arrives.
void PictureBox::keyPressEvent(QKeyEvent* event) {
    const bool menuKey = (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier) ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (!menuKey) {
        QFrame::keyPressEvent(event);
        return;
    }
    if (!menu || !menu->isVisible()) {
        ShowContextMenu(mapToGlobal(contentsRect().topLeft()), true);
    }
    event->accept();
}

void PictureBox::ShowContextMenu(const QPoint& globalPosition, bool fromKeyboard) {
    if (actions().isEmpty()) {
        return;
    }
    if (!menu) {
        menu = new QMenu(this);
        menu->setToolTipsVisible(true); // of the entries that have one of their own
    }
    menu->setAccessibleName(menuName);
    // A menu is a window of its own, which takes no font from the form: its usual one, zoomed;
    // and so is each of its submenus.
    const QFont font = ZoomedFont(QApplication::font(menu), ZoomFactorOf(this));
    menu->setFont(font);
    menu->clear(); // removes the actions from the menu only: they belong to others
    menu->addActions(actions());
    for (const QAction* action : actions()) {
        if (QMenu* submenu = QMenu::menuInAction(action)) {
            submenu->setFont(font);
        }
    }
    // Said as it opens: a screen reader reads the entry that takes the focus, not a popup's name.
    if (!menuName.isEmpty()) {
        AnnounceInWindow(*this, menuName);
    }
    menu->popup(globalPosition);
    if (fromKeyboard) {
        const QList<QAction*> entries = menu->actions();
        const auto first = std::find_if(entries.begin(), entries.end(), [](const QAction* action) {
            return !action->isSeparator() && action->isEnabled() && action->isVisible();
        });
        if (first != entries.end()) {
            menu->setActiveAction(*first);
        }
    }
}

} // namespace quiravel::toolkit
