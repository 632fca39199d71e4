#pragma once

#include "toolkit/fonts.h"
#include "toolkit/zoom.h"

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;

namespace quiravel::toolkit {

// A top-level window laid out in twips: a caption, a client area of a given size, a sizable border
// with a close box and no minimize or maximize button. Resizing it moves and stretches nothing.
//
// Its first showing after it was made places it on its screen (PlaceInArea); later showings leave
// it where it was. Show and QWidget::show do the same: the placing happens when the window is
// shown, whichever call shows it. Hide keeps every control's value. Closing it with its close box
// raises Form_Unload.
//
// The form is drawn at a factor, its zoom: the controls placed with Place stand at their twips
// times the factor, the fonts are the factor's multiple of their size at 100 %, and the client area
// follows. In a window the factor is the program's zoom (toolkit::Zoom). A shown window keeps its
// centre where it can and stays inside its screen's available area. While the form is loaded the
// program's zoom counts it: it goes to no step at which the window, frame included, would not fit
// the available area of its screen.
//
// Full screen, the window covers its screen and the form has a factor of its own: at first the
// largest whole number of sixteenths (so that twips times it stay exact) at which its client area
// fits the screen, its top, and from there down the program's steps below the top. The client area
// stands in the middle of the screen, on the form's background. Leaving full screen gives the
// window back the program's zoom and the size and place it had; other forms stay as they are.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString& caption, int widthTwips, int heightTwips);

    void Show();
    void Hide();

    // Whether the form has been closed with its close box. An unloaded form is gone for the
    // program even while it waits to be destroyed; showing it again needs a newly made one.
    bool IsUnloaded() const { return unloaded; }

    // Sets a control's rectangle in twips of the client area, now and at every zoom.
    void Place(QWidget* control, const QRect& twips);
    // Gives a control a font of its own, as it is at 100 %. Other controls take the form's.
    void SetControlFont(QWidget* control, const QFont& font);
    // Shows a picture in a label at its natural size times the zoom.
    void SetPicture(QLabel* label, const QPixmap& picture);

    // The factor the form is drawn at: the program's zoom, or its own in full screen.
    double ZoomFactor() const { return zoom; }

    bool IsFullScreen() const { return fullScreen; }
    // Puts the window in full screen on its screen, or takes it out; nothing for a form not shown
    // on a screen yet.
    void SetFullScreen(bool on);

    // The form's zoom steps: the program's zoom in a window (see toolkit::Zoom), the form's own
    // factor in full screen. Whether ZoomIn or ZoomOut would change it now; ZoomOut's step down,
    // ZoomIn's up, and back to 100 % (in full screen, the lowest of its steps).
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    void ZoomIn();
    void ZoomOut();
    void ResetZoom();

signals:
    // The window has come to a screen: shown (by Show or show; not shown again by the window
    // system, as after a minimize), or gone to another screen. The zoom has come down by then to
    // what the screens hold; what it can do may have changed.
    void ArrivedOnScreen();
    // The factor the form is drawn at has changed, to `factor`; the form is laid out at it.
    void ZoomChanged(double factor);
    // The window has gone into full screen, or come out of it.
    void FullScreenChanged(bool fullScreen);

protected:
    // The Unload event: the user closed the form with its close box. The form closes afterwards.
    virtual void Form_Unload() {}

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Follows the program's zoom, in a window.
    void ApplyZoom(double factor);
    // Lays the form out at `factor`, and says so when the factor changes.
    void SetFactor(double factor);
    // Every control, font and picture at the factor, the controls from the client area's origin.
    void LayOut();
    void PlaceControls();
    // Where the client area at `factor` starts in full screen: in the middle of `area`, to a pixel
    // up and left.
    QPoint CentredIn(QSize area, double factor) const;
    // Sets the form's own factor in full screen.
    void SetFullScreenFactor(double factor);
    // Follows where the window is now: its anchor, when the user moved it or it was framed since
    // it was placed.
    void FollowWindow(const QMargins& margins);
    // Gives the window back the client geometry it had before full screen, or, when the program's
    // zoom has changed meanwhile, its size now around its anchor.
    void RestoreWindow();
    // Whether the window, frame included, fits the available area of its screen at a zoom.
    bool FitsItsScreenAt(double factor) const;
    QSize ClientSizeAt(double factor) const;
    QMargins FrameMargins() const;
    // Gives the window a client area of `client` around its anchor, moved into its screen's
    // available area.
    void PlaceWindow(QSize client);

    struct Placed {
        QPointer<QWidget> control;
        QRect twips;
    };
    struct OwnFont {
        QPointer<QWidget> control;
        QFont font; // at 100 %
    };
    struct Picture {
        QPointer<QLabel> label;
        QPixmap picture; // at its natural size
    };

    const QSize clientTwips;
    const QFont formFont; // at 100 %
    std::vector<Placed> placed;
    std::vector<OwnFont> fonts;
    std::vector<Picture> pictures;
    // The factor the form is laid out at: the program's zoom, or its own in full screen.
    double zoom;
    // Where the client area's layout starts in the widget: (0, 0) in a window.
    QPoint origin;
    bool fullScreen = false;
    // In full screen: the largest factor, at which the client area fits the screen.
    double fullScreenTop = 1;
    // Before full screen: the client geometry, and the frame, which a full-screen window lacks.
    QRect windowedGeometry;
    QMargins windowedMargins;
    bool shownBefore = false;
    bool unloaded = false;
    // Where the window's centre belongs, in screen coordinates: the middle of the available area
    // at the first showing, or where the user moved the window to.
    std::optional<QPointF> anchor;
    QRect placedGeometry;   // the client geometry last set by PlaceWindow
    QMargins placedMargins; // and the frame it was placed with
    // The zoom counts the form from its making until it is unloaded or destroyed.
    Zoom::Registration registration;
};

// The form a control is in, or null.
const Form* FormOf(const QWidget* control);
// The factor a control is drawn at: its form's (Form::ZoomFactor), or the program's zoom for a
// control in no form.
double ZoomFactorOf(const QWidget* control);
// Connects `slot` of `receiver` to the changes of that factor: its form's Form::ZoomChanged, or
// Zoom::Changed for a control in no form.
template <typename Receiver, typename Slot>
QMetaObject::Connection ConnectZoomChanged(const QWidget* control, const Receiver* receiver,
                                           Slot slot) {
    if (const Form* form = FormOf(control)) {
        return QObject::connect(form, &Form::ZoomChanged, receiver, slot);
    }
    return QObject::connect(&Zoom::Instance(), &Zoom::Changed, receiver, slot);
}

// Where a window with a frame of `frame` goes in a screen's available `area`, as a frame
// rectangle: centred on `centre` (rounded down) and moved into the area; a window larger than the
// area, either way, at the area's top-left corner, so that its title bar and close box stay in
// reach.
QRect PlaceInArea(QSize frame, QPointF centre, const QRect& area);

// Ends the program at once: every window is hidden, no Unload is raised, and the event loop
// returns exit status 0.
void EndProgram();

} // namespace quiravel::toolkit
